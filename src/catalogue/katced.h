#pragma once

#include "app_context.h"
#include "card_desk.h"
#include "module_window.h"

#include <QTextCharFormat>
#include <functional>
#include <memory>

class QSpinBox;
class QSlider;
class QTextEdit;

namespace kodrix {

// The catalogue-card editor: a small rich-text editor for a card, any RTF or text file. The
// window shows what CardDesk says and hands it its commands; the formatting tools work on the
// editor directly.
class Tkatced : public ModuleWindow {
    Q_OBJECT
public:
    static inline const QString kCaption =
        QStringLiteral("Katalógus cédula szerkesztése, nyomtatása");

    explicit Tkatced(AppContext &context, QWidget *parent = nullptr);
    ~Tkatced() override;

    // Fills the editor with card lines; the fresh card counts as unmodified.
    void appendLines(const QStringList &lines);
    // The editor the search and cataloguing windows write a card into.
    QTextEdit *editor() const { return editor_; }
    QString fileName() const;
    bool isModified() const;

public Q_SLOTS:
    void newDocument();
    void openDocument();
    bool save();
    bool saveAs();
    void print();
    void printerSetup();
    void countCharacters();
    void cutToCardWidth();
    void chooseFont();

private:
    template <typename F> void run(F &&command);
    void render(const CardView &view);
    void setCharFormat(const std::function<void(QTextCharFormat &)> &change);

    AppContext &ctx_;
    QTextEdit *editor_;
    QSpinBox *size_;
    QSlider *indent_;
    std::unique_ptr<CardDesk> desk_;
};

} // namespace kodrix
