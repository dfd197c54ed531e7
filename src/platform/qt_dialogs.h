#pragma once

#include "dialogs.h"

class QWidget;

namespace kodrix {

// The extension a save dialog adds to a name typed without one: the chosen file type's first
// ("Rich Text File (*.rtf)" -> "rtf"), so that the file is listed again under that type.
QString filterSuffix(const QString &filter);

// The real boxes, parented to a window (the main window).
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget *parent = nullptr) : parent_(parent) {}
    void setParent(QWidget *parent) { parent_ = parent; }

    void message(const QString &text) override;
    void error(const QString &text) override;
    bool confirmDelete(const QString &question) override;
    Answer ask(const QString &text, bool withCancel) override;
    bool confirmWith(const QString &text, const QString &accept, const QString &reject) override;
    int choose(const QString &caption, const QString &prompt, const QStringList &items) override;
    QString openFileName(const QString &caption, const QString &dir,
                         const QString &filter) override;
    QString saveFileName(const QString &caption, const QString &dir,
                         const QString &filter) override;

private:
    QWidget *parent_;
};

} // namespace kodrix
