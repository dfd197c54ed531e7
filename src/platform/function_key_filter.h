#pragma once

#include <QObject>
#include <QStringList>

class QWidget;

namespace kodrix {

// Makes F2 to F12 in a window append their texts to the focused entry field and put the
// caret at its end. The texts are read each time a key is pressed, so the window follows the
// session's texts.
class FunctionKeyFilter : public QObject {
    Q_OBJECT
public:
    // texts: the session's function-key texts, F2 first; must outlive the window.
    static void install(QWidget *window, const QStringList &texts);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FunctionKeyFilter(QWidget *window, const QStringList &texts);
    QWidget *window_;
    const QStringList &texts_;
};

} // namespace kodrix
