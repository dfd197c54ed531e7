/*
 * Shows the postal book page, with a table model over the desk's rows and three buttons wired to
 * desk commands, each run through the page's run() helper. render compares the desk's rows
 * revision with the one last shown and reloads the model only when it changed. It then enables the
 * buttons from the view's commands.
 */
#include "postal_page.h"

#include "list_model.h"
#include "postal_desk.h"
#include "report_preview.h"
#include "ui_postal_page.h"

namespace kodrix::circulation {

PostalPage::PostalPage(AppContext &app, CirculationContext &ctx, ShownReader &reader,
                       QWidget *parent)
    : CirculationPage(app, ctx, reader, parent), ui(std::make_unique<Ui::PostalPage>()),
      desk_(std::make_unique<PostalDesk>(ctx.db, ctx.dialogs)) {
    ui->setupUi(this);
    model_ = new ListModel(desk_->rows(), this);
    ui->postalGrid->setModel(model_);
    // Columns 1 and 2 are name and settlement, which get the widest cells.
    ui->postalGrid->setColumnWidth(1, 260);
    ui->postalGrid->setColumnWidth(2, 180);
    connect(ui->saveButton, &QPushButton::clicked, this, &PostalPage::save);
    connect(ui->printButton, &QPushButton::clicked, this, &PostalPage::print);
    connect(ui->clearButton, &QPushButton::clicked, this, &PostalPage::clearBook);
}

PostalPage::~PostalPage() = default;

void PostalPage::render() {
    render(desk_->view());
}

void PostalPage::render(const PostalView &v) {
    // shownRows_ starts at -1 and the desk's revision at 0, so the first render always reloads.
    if (v.rowsRevision != shownRows_) {
        shownRows_ = v.rowsRevision;
        model_->reload();
    }
    ui->saveButton->setEnabled(v.commands.save);
    ui->clearButton->setEnabled(v.commands.clear);
    ui->printButton->setEnabled(v.commands.print);
}

void PostalPage::enter() {
    run([&] { desk_->enter(); });
}

void PostalPage::save() {
    run([&] { desk_->save(); });
}

void PostalPage::print() {
    run([&] { report::previewReport(desk_->listReport(), ctx_.dialogs, ctx_.workDir, this); });
}

void PostalPage::clearBook() {
    run([&] { desk_->clearBook(); });
}

} // namespace kodrix::circulation
