/*
 * Shows the "Cikkek" page: a generated form whose article fields sit in a RecordForm, with a
 * search chooser, the article title list and subject buttons. Each slot hands one ArticleDesk
 * command to run(). take() gathers the widgets into an ArticleInput for the desk, and render()
 * writes the desk's ArticleView back into them. The lists are rebuilt only when their revision
 * changes; the fields, stamps, buttons and focus are set on every render().
 */
#include "article_page.h"

#include "article_desk.h"
#include "field_text.h"
#include "length_limit.h"
#include "library_lists.h"
#include "record_form.h"
#include "schema_tables.h"
#include "ui_article_page.h"
#include "vocabulary.h"

#include <QLineEdit>

namespace kodrix::periodicals {

ArticlePage::ArticlePage(AppContext &app, PeriodicalsContext &ctx, QWidget *parent)
    : PeriodicalsPage(app, ctx, parent), ui(std::make_unique<Ui::ArticlePage>()),
      desk_(std::make_unique<ArticleDesk>(ctx)),
      titles_(new TextRowModel(textColumns({QStringLiteral("Cikk címe")}), this)) {
    ui->setupUi(this);
    // take() converts the chosen index straight into SearchBy, so these items must keep that
    // enum's order.
    ui->searchBy->addItems(
        {QStringLiteral("Cikk címe"), QStringLiteral("Szerző"), QStringLiteral("Sorszám")});
    ui->nyelv->addItems(QStringList{QString()} + vocab::periodicalLanguages());
    // The location names come from the database, so reading them runs under guarded; an empty
    // first item allows no location.
    guarded(ctx.dialogs,
            [&] { ui->lhely->addItems(QStringList{QString()} + locationNames(ctx.db)); });
    ui->articleList->setModel(titles_);
    form_ = new RecordForm(ui->articleFields, articleColumns(), this);
    for (const QString &column : articleColumns())
        limitLength(form_->field(column), db::columnWidth(QStringLiteral("cikk"), column));
    // The annotation is limited to 512 characters and the subject chooser to the width of the
    // "targyszo" column.
    limitLength(ui->annotacio, 512);
    limitLength(ui->subject,
                db::columnWidth(QStringLiteral("targyszo"), QStringLiteral("targyszo")));

    connect(ui->searchButton, &QPushButton::clicked, this, &ArticlePage::search);
    connect(ui->searchText, &QLineEdit::returnPressed, this, &ArticlePage::search);
    connect(ui->previousButton, &QPushButton::clicked, this, &ArticlePage::previous);
    connect(ui->nextButton, &QPushButton::clicked, this, &ArticlePage::next);
    connect(ui->newButton, &QPushButton::clicked, this, &ArticlePage::newArticle);
    connect(ui->saveButton, &QPushButton::clicked, this, &ArticlePage::save);
    connect(ui->deleteButton, &QPushButton::clicked, this, &ArticlePage::remove);
    connect(ui->pickDashButton, &QPushButton::clicked, this, &ArticlePage::pickDash);
    connect(ui->pickHashButton, &QPushButton::clicked, this, &ArticlePage::pickHash);
    connect(ui->addSubjectButton, &QPushButton::clicked, this, &ArticlePage::addSubject);
    // The first render fills the page from the desk's initial state.
    render();
    setFocusProxy(ui->searchText);
}

ArticlePage::~ArticlePage() = default;

void ArticlePage::take() {
    ArticleInput in;
    // A chooser with nothing selected gives -1, which is raised to 0.
    in.by = ArticleStore::SearchBy(std::max(0, ui->searchBy->currentIndex()));
    in.searchText = ui->searchText->text();
    in.fields = form_->texts();
    in.subject = ui->subject->currentText();
    desk_->take(in);
}

void ArticlePage::render() {
    const ArticleView v = desk_->view();
    if (v.listsRevision != shownLists_) {
        shownLists_ = v.listsRevision;
        // The typed subject is kept before the items are replaced and set back after, so
        // rebuilding the list does not erase it.
        const QString subject = ui->subject->currentText();
        showItems(ui->subject, v.subjects);
        showPick(ui->subject, subject);
        showItems(ui->ujsagcim, QStringList{QString()} + v.periodicalTitles);
        std::vector<QStringList> rows;
        for (const QString &title : v.articleTitles)
            rows.push_back({title});
        titles_->setRows(rows);
    }
    for (const QString &column : articleColumns()) {
        QWidget *field = form_->field(column);
        const QString text = v.fields.value(column).toString();
        // Choosers get their text through showPick, all other fields through showText.
        if (auto *box = qobject_cast<QComboBox *>(field))
            showPick(box, text);
        else
            showText(field, text);
    }
    showValue(ui->id, v.id);
    showValue(ui->catalogued, v.catalogued);
    showValue(ui->modified, v.modified);
    showValue(ui->periodical, v.periodical);
    // The count is empty until a search or a new article sets it, and "0 db" is shown meanwhile.
    ui->countLabel->setText(v.count.isEmpty() ? QStringLiteral("0 db") : v.count);
    ui->articleFields->setEnabled(v.formEnabled);
    // A new article can always be started.
    ui->newButton->setEnabled(true);
    ui->previousButton->setEnabled(v.commands.previous);
    ui->nextButton->setEnabled(v.commands.next);
    ui->saveButton->setEnabled(v.commands.save);
    ui->deleteButton->setEnabled(v.commands.remove);
    switch (v.focus) {
    case ArticleDesk::Focus::None:
        break;
    case ArticleDesk::Focus::SearchText:
        // Selecting the text lets the next typing replace it; the year field is handled the same
        // way.
        ui->searchText->setFocus();
        ui->searchText->selectAll();
        break;
    case ArticleDesk::Focus::Author:
        ui->szerzo->setFocus();
        break;
    case ArticleDesk::Focus::Year:
        ui->ev->setFocus();
        ui->ev->selectAll();
        break;
    case ArticleDesk::Focus::Subjects:
        ui->subject->setFocus();
        break;
    case ArticleDesk::Focus::NewArticle:
        ui->newButton->setFocus();
        break;
    }
}

// Each slot below passes a single desk command to run().
void ArticlePage::enter() {
    run([&] { desk_->enter(); });
}

void ArticlePage::search() {
    run([&] { desk_->search(); });
}

void ArticlePage::previous() {
    run([&] { desk_->previous(); });
}

void ArticlePage::next() {
    run([&] { desk_->next(); });
}

void ArticlePage::newArticle() {
    run([&] { desk_->newArticle(); });
}

void ArticlePage::save() {
    run([&] { desk_->save(); });
}

void ArticlePage::remove() {
    run([&] { desk_->remove(); });
}

void ArticlePage::pickDash() {
    run([&] { desk_->pickDash(); });
}

void ArticlePage::pickHash() {
    run([&] { desk_->pickHash(); });
}

void ArticlePage::addSubject() {
    run([&] { desk_->addSubject(); });
}

} // namespace kodrix::periodicals
