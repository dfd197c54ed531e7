/*
 * Keeps the state of the "Cikkek" page: take() copies the typed input, and the commands read it
 * and change the found list found_ with its cursor at_, the shown article shown_ (0 when none) and
 * the flag isNew_. show() loads one article into the fields and its stamps, and showResult()
 * replaces the hits and shows the first one. Commands that change the stored data reread the
 * subject headings and titles through readLists(), which raises listsRevision_ so the page
 * rebuilds its lists. view() turns the state into what the page shows and which buttons it allows.
 */
#include "article_desk.h"

#include "dialogs.h"
#include "periodicals_messages.h"
#include "value_text.h"

namespace kodrix::periodicals {

namespace {

// Name, a space and the date, trimmed so that a missing name or date leaves no stray space: an
// empty name with a date gives the date alone.
QString stamp(const db::Row &row, const char *who, const char *day) {
    const QString name = row.text(QLatin1String(who));
    const QString date = db::dateText(row.value(QLatin1String(day)));
    return (name + QLatin1Char(' ') + date).trimmed();
}

// The language filled in for a new article.
const QString kLanguage = QStringLiteral("magyar");

} // namespace

// With separator " - ": subjects "A" and heading "B" give "A - B", empty subjects give "B", and an
// empty heading leaves the subjects unchanged.
QString withSubject(const QString &subjects, const QString &heading, const QString &separator) {
    if (heading.isEmpty()) return subjects;
    return subjects.isEmpty() ? heading : subjects + separator + heading;
}

ArticleDesk::ArticleDesk(PeriodicalsContext &ctx)
    : ctx_(ctx), store_(ctx.db), authorities_(ctx.db, QString()) {}

void ArticleDesk::take(const ArticleInput &typed) {
    input_ = typed;
    // Focus is reset so that a command which sets none does not move the focus again.
    focus_ = Focus::None;
}

void ArticleDesk::readLists() {
    subjects_ = authorities_.subjectHeadings();
    periodicalTitles_ = store_.periodicalTitles();
    articleTitles_ = store_.titles();
    ++listsRevision_;
}

void ArticleDesk::enter() {
    readLists();
    // The search field takes the focus only when neither an article nor a new one is on the page.
    if (!isNew_ && !shown_) focus_ = Focus::SearchText;
}

// Clears the fields, the stamps, shown_ and isNew_ first, so an empty id or a failed load leaves
// an empty, disabled form. Null columns become empty texts.
void ArticleDesk::show(std::optional<qint64> id) {
    const auto row = id ? store_.load(*id) : std::nullopt;
    input_.fields.clear();
    stamps_.clear();
    isNew_ = false;
    shown_ = 0;
    if (!row) return;
    shown_ = *id;
    for (const QString &column : articleColumns())
        input_.fields.insert(column, row->isNull(column) ? QString() : row->text(column));
    stamps_ = {{QStringLiteral("id"), row->text(QStringLiteral("id"))},
               {QStringLiteral("catalogued"), stamp(*row, "kvtaros1", "rdatum")},
               {QStringLiteral("modified"), stamp(*row, "kvtaros2", "mdatum")}};
}

void ArticleDesk::showResult(const std::vector<qint64> &ids) {
    found_ = ids;
    // The cursor is 0 on the first hit, or -1 when nothing was found.
    at_ = ids.empty() ? -1 : 0;
    count_ = msg::kHits.arg(ids.size());
    show(ids.empty() ? std::nullopt : std::optional<qint64>(ids.front()));
}

void ArticleDesk::search() {
    showResult(store_.search(input_.by, input_.searchText));
    focus_ = Focus::SearchText;
}

void ArticleDesk::previous() {
    // In key mode the store steps from the shown id, and the article found becomes a one-hit
    // result; with no article shown nothing happens.
    if (input_.by == ArticleStore::SearchBy::Key) {
        if (!shown_) return;
        if (const auto id = store_.step(shown_, -1)) showResult({*id});
        return;
    }
    if (at_ <= 0) return;
    show(found_.at(size_t(--at_)));
}

void ArticleDesk::next() {
    if (input_.by == ArticleStore::SearchBy::Key) {
        if (!shown_) return;
        if (const auto id = store_.step(shown_, +1)) showResult({*id});
        return;
    }
    // With three hits and the cursor at 2, 2 + 1 >= 3, so nothing happens.
    if (at_ < 0 || at_ + 1 >= int(found_.size())) return;
    show(found_.at(size_t(++at_)));
}

void ArticleDesk::newArticle() {
    show(std::nullopt);
    found_.clear();
    at_ = -1;
    // Set after show(), which clears the flag.
    isNew_ = true;
    count_ = msg::kHits.arg(0);
    input_.fields.insert(QStringLiteral("nyelv"), kLanguage);
    input_.fields.insert(QStringLiteral("ujsagcim"), ctx_.shown.title);
    focus_ = Focus::Author;
}

void ArticleDesk::save() {
    // Only a shown or new article can be saved.
    if (!isNew_ && !shown_) return;
    // An empty year is accepted; otherwise it must be a whole number from 1 to 9999, so "0",
    // "10000" or "abc" are refused and the year field takes the focus.
    const QString year = input_.fields.value(QStringLiteral("ev")).toString().trimmed();
    bool ok = year.isEmpty();
    if (!ok) {
        const int n = year.toInt(&ok);
        ok = ok && n > 0 && n <= 9999;
    }
    if (!ok) {
        ctx_.dialogs.message(msg::kBadArticleYear);
        focus_ = Focus::Year;
        return;
    }
    // A new article is saved with id 0; the returned id is loaded again so the stamps show what
    // the store wrote.
    const qint64 id = store_.save(isNew_ ? 0 : shown_, input_.fields, ctx_.librarian, ctx_.today);
    show(id);
    // An article that is not the one under the cursor, such as a new one, becomes the only hit.
    if (found_.empty() || at_ < 0 || found_.at(size_t(at_)) != id) {
        found_ = {id};
        at_ = 0;
        count_ = msg::kHits.arg(1);
    }
    readLists();
    focus_ = Focus::NewArticle;
}

void ArticleDesk::remove() {
    if (!shown_) return;
    if (!ctx_.dialogs.confirmDelete()) return;
    store_.remove(shown_);
    std::erase(found_, shown_);
    // Hits {5, 7, 9} with 9 deleted at cursor 2 leave {5, 7}, and the cursor moves to 1, showing
    // 7; deleting the last hit leaves -1 and an empty page.
    at_ = std::min(at_, int(found_.size()) - 1);
    count_ = msg::kHits.arg(found_.size());
    show(at_ >= 0 ? std::optional<qint64>(found_.at(size_t(at_))) : std::nullopt);
    readLists();
    focus_ = Focus::SearchText;
}

void ArticleDesk::pick(const QString &separator) {
    // Needs an editable article and a heading that is not blank; the heading is added to the end
    // of the "tszo" field.
    if (!isNew_ && !shown_) return;
    const QString heading = input_.subject.trimmed();
    if (heading.isEmpty()) return;
    input_.fields.insert(
        QStringLiteral("tszo"),
        withSubject(input_.fields.value(QStringLiteral("tszo")).toString(), heading, separator));
    focus_ = Focus::Subjects;
}

void ArticleDesk::pickDash() {
    pick(QStringLiteral(" - "));
}

void ArticleDesk::pickHash() {
    pick(QStringLiteral("#"));
}

void ArticleDesk::addSubject() {
    // The focus moves to the subject chooser even when nothing is added; the headings are read
    // again only when the store added one.
    focus_ = Focus::Subjects;
    if (input_.subject.trimmed().isEmpty()) return;
    if (authorities_.addSubject(input_.subject)) {
        subjects_ = authorities_.subjectHeadings();
        ++listsRevision_;
    }
}

ArticleView ArticleDesk::view() const {
    ArticleView v;
    v.fields = input_.fields;
    v.id = stamps_.value(QStringLiteral("id")).toString();
    v.catalogued = stamps_.value(QStringLiteral("catalogued")).toString();
    v.modified = stamps_.value(QStringLiteral("modified")).toString();
    v.periodical = ctx_.shown.title;
    v.count = count_;
    v.subjects = subjects_;
    v.periodicalTitles = periodicalTitles_;
    v.articleTitles = articleTitles_;
    v.listsRevision = listsRevision_;
    v.formEnabled = isNew_ || shown_;
    const bool stepping = input_.by == ArticleStore::SearchBy::Key;
    // In key mode both steps are allowed whenever an article is shown; in list mode they follow
    // the cursor inside found_.
    v.commands.previous = stepping ? shown_ > 0 : at_ > 0;
    v.commands.next = stepping ? shown_ > 0 : at_ >= 0 && at_ + 1 < int(found_.size());
    v.commands.save = v.formEnabled;
    // Only a stored article can be deleted, not a new one.
    v.commands.remove = shown_ > 0;
    v.focus = focus_;
    return v;
}

} // namespace kodrix::periodicals
