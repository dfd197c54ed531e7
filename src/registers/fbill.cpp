/*
 * Builds the function-key window: one labelled line edit per key, starting at F2, and save and
 * close buttons. Every command follows the cycle in run. The typed texts are handed to
 * FunctionKeysDesk with take, the command runs inside guarded with the dialogs, and the desk's
 * view is rendered back into the edits. The desk reads its texts once, at construction, through
 * start. render closes the window when the view says the work is done.
 */
#include "fbill.h"

#include "command_guard.h"
#include "field_text.h"
#include "function_keys.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kodrix {

Tfbill::Tfbill(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), ctx_(context),
      desk_(std::make_unique<FunctionKeysDesk>(context.session, context.dialogs, context.workDir)) {
    setWindowTitle(QStringLiteral("Funkcióbillentyűk"));
    setObjectName(QStringLiteral("Tfbill"));
    auto *form = new QFormLayout;
    // kCount edits are made, and i + 2 names them F2, F3 and so on, so edit i holds the text of
    // key F(i+2).
    for (int i = 0; i < function_keys::kCount; ++i) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("F%1").arg(i + 2));
        auto *label = new QLabel(QStringLiteral("F%1:").arg(i + 2), this);
        label->setBuddy(edit);
        form->addRow(label, edit);
        fields_.append(edit);
    }
    auto *save = new QPushButton(QStringLiteral(" &Mentés"), this);
    auto *close = new QPushButton(QStringLiteral(" Bezár"), this);
    save->setObjectName(QStringLiteral("saveButton"));
    close->setObjectName(QStringLiteral("closeButton"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("A következő funkcióbillentyűknek adhat értékeket:"), this));
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(save, &QPushButton::clicked, this, &Tfbill::save);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    setFocusProxy(fields_.first());

    guarded(ctx_.dialogs, [&] { desk_->start(); });
    render(desk_->view());
}

template <typename F> void Tfbill::run(F &&command) {
    guarded(ctx_.dialogs, [&] {
        desk_->take(typed());
        command();
    });
    // Rendering follows the guarded block in every case, so after a failed save done_ stays false,
    // the window stays open and the typed texts are shown again.
    render(desk_->view());
}

QStringList Tfbill::typed() const {
    QStringList texts;
    for (QLineEdit *f : fields_)
        texts.append(f->text());
    return texts;
}

void Tfbill::render(const FunctionKeysView &v) {
    for (int i = 0; i < fields_.size(); ++i)
        showText(fields_.at(i), v.texts.value(i));
    if (v.close) close();
}

void Tfbill::save() {
    run([&] { desk_->save(); });
}

} // namespace kodrix
