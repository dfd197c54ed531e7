#include "postal_page.h"

#include "circulation_context.h"
#include "command_guard.h"
#include "list_model.h"
#include "postal_book.h"
#include "ui_postal_page.h"

#include <QHeaderView>

namespace kodrix::circulation {

PostalPage::PostalPage(AppContext &app, CirculationContext &ctx, ShownReader &reader,
                       QWidget *parent)
    : CirculationPage(app, ctx, reader, parent), ui(std::make_unique<Ui::PostalPage>()),
      logic_(std::make_unique<PostalBook>(ctx.db, ctx.dialogs)) {
    ui->setupUi(this);
    model_ = new ListModel(logic_->list(), this);
    ui->postalGrid->setModel(model_);
    ui->postalGrid->setColumnWidth(1, 260);
    ui->postalGrid->setColumnWidth(2, 180);
    connect(ui->saveButton, &QPushButton::clicked, this, &PostalPage::save);
    connect(ui->clearButton, &QPushButton::clicked, this, &PostalPage::clearBook);
}

PostalPage::~PostalPage() = default;

void PostalPage::enter() {
    // Edits not saved yet stay on the page; saving reads the book again.
    if (logic_->list().hasPendingRows()) return;
    guarded(ctx_.dialogs, [&] { logic_->load(); });
    model_->reload();
}

void PostalPage::save() {
    guarded(ctx_.dialogs, [&] { logic_->save(); });
    model_->reload();
}

void PostalPage::clearBook() {
    guarded(ctx_.dialogs, [&] { logic_->clear(); });
    model_->reload();
}

} // namespace kodrix::circulation
