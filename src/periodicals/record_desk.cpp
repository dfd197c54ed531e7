/*
 * Keeps the record page's state apart from its widgets: the fields typed or loaded, the keys found
 * and the position among them, the stamps shown and the focus wanted. Commands read the input
 * taken by take(), call PeriodicalStore, and update the shown periodical in the shared context.
 * view() turns this state into what the form displays and which commands are enabled. After a
 * save, saving rests until pauseOver() is called, and pauses_ counts the saves for the page's
 * timer.
 */
#include "record_desk.h"

#include "dialogs.h"
#include "money.h"
#include "periodicals_messages.h"
#include "value_text.h"

#include <QRegularExpression>

namespace kodrix::periodicals {

namespace {

QString fieldText(const db::Row &row, const QString &column) {
    const QVariant v = row.value(column);
    // The price shows as an amount text and a null register number as empty; any other column
    // shows as its plain text.
    if (column == QLatin1String("elofizar")) return v.isNull() ? QString() : db::amountText(v);
    if (column == QLatin1String("nyilvszam")) return v.isNull() ? QString() : v.toString();
    return v.toString();
}

QString stamp(const db::Row &row, const char *who, const char *day) {
    const QString name = row.text(QLatin1String(who));
    const QString date = db::dateText(row.value(QLatin1String(day)));
    // Trimmed, so a missing name or date leaves no stray space, and when both are missing the text
    // is empty.
    return (name + QLatin1Char(' ') + date).trimmed();
}

} // namespace

RecordDesk::RecordDesk(PeriodicalsContext &ctx) : ctx_(ctx), store_(ctx.db) {}

QStringList RecordDesk::supplierNames() {
    return store_.supplierNames();
}

void RecordDesk::take(const RecordInput &typed) {
    input_ = typed;
    focus_ = Focus::None;
}

void RecordDesk::show(std::optional<qint64> id) {
    // An absent id or an unknown key clears the form and the shown periodical.
    const auto row = id ? store_.load(*id) : std::nullopt;
    input_.fields.clear();
    shownStamps_.clear();
    isNew_ = false;
    if (!row) {
        ctx_.shown = {};
        return;
    }
    for (const QString &column : recordColumns())
        input_.fields.insert(column, fieldText(*row, column));
    shownStamps_ = {{QStringLiteral("id"), row->text(QStringLiteral("id"))},
                    {QStringLiteral("catalogued"), stamp(*row, "kvtaros1", "rdatum")},
                    {QStringLiteral("modified"), stamp(*row, "kvtaros2", "mdatum")}};
    // Every page reads this shown periodical; a register code of 'AB' with number 12 gives 'AB
    // 12'.
    ctx_.shown = {*id, row->text(QStringLiteral("fc")),
                  (row->text(QStringLiteral("nyilvkod")) + QLatin1Char(' ') +
                   row->text(QStringLiteral("nyilvszam")))
                      .trimmed()};
}

void RecordDesk::showResult(const std::vector<qint64> &ids) {
    found_ = ids;
    at_ = ids.empty() ? -1 : 0;
    count_ = msg::kHits.arg(ids.size());
    show(ids.empty() ? std::nullopt : std::optional<qint64>(ids.front()));
}

void RecordDesk::enter() {
    // On entering, a record being typed or a periodical already shown is kept; otherwise leftover
    // fields and any stale search position are cleared.
    if (isNew_ || ctx_.shown.id) return;
    if (!input_.fields.isEmpty() || at_ >= 0) {
        show(std::nullopt);
        found_.clear();
        at_ = -1;
        count_ = msg::kHits.arg(0);
    }
}

void RecordDesk::search() {
    const std::vector<qint64> ids = store_.search(input_.by, input_.searchText);
    // A barcode search with no hit keeps the record shown and only says so; any other search with
    // no hit clears the record.
    if (input_.by == PeriodicalStore::SearchBy::Barcode && ids.empty()) {
        ctx_.dialogs.message(msg::kNoPeriodicalBarcode);
        focus_ = Focus::SearchText;
        return;
    }
    showResult(ids);
    focus_ = Focus::SearchText;
}

void RecordDesk::previous() {
    using By = PeriodicalStore::SearchBy;
    if (input_.by == By::RegisterNumber || input_.by == By::Key) {
        if (!ctx_.shown.id) return;
        // Stepping by key starts from the shown key. Stepping by register number starts from the
        // number in the form, which may be typed and not yet saved.
        const qint64 from = input_.by == By::Key
                                ? ctx_.shown.id
                                : input_.fields.value(QStringLiteral("nyilvszam")).toLongLong();
        if (const auto id = store_.step(input_.by, from, -1)) showResult({*id});
        return;
    }
    // Other search kinds move through the stored hits, and nothing happens at either end.
    if (at_ <= 0) return;
    show(found_.at(size_t(--at_)));
}

void RecordDesk::next() {
    using By = PeriodicalStore::SearchBy;
    if (input_.by == By::RegisterNumber || input_.by == By::Key) {
        if (!ctx_.shown.id) return;
        const qint64 from = input_.by == By::Key
                                ? ctx_.shown.id
                                : input_.fields.value(QStringLiteral("nyilvszam")).toLongLong();
        if (const auto id = store_.step(input_.by, from, +1)) showResult({*id});
        return;
    }
    if (at_ < 0 || at_ + 1 >= int(found_.size())) return;
    show(found_.at(size_t(++at_)));
}

void RecordDesk::newPeriodical() {
    show(std::nullopt);
    found_.clear();
    at_ = -1;
    isNew_ = true;
    input_.fields.insert(QStringLiteral("pnem"), ctx_.currency);
    count_ = msg::kHits.arg(0);
    focus_ = Focus::RegisterCode;
}

void RecordDesk::save() {
    // Saving needs a new record or a shown one, and is refused during the pause after a save.
    if ((!isNew_ && !ctx_.shown.id) || paused_) return;
    // The register number may have only 1 to 9 digits: '12' passes, while '12a' or ten digits are
    // refused; an empty number is allowed.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,9}$"));
    const QString number = input_.fields.value(QStringLiteral("nyilvszam")).toString().trimmed();
    if (!number.isEmpty() && !digits.match(number).hasMatch()) {
        ctx_.dialogs.message(msg::kRegisterAdvice);
        focus_ = Focus::RegisterNumber;
        return;
    }
    const QString price = input_.fields.value(QStringLiteral("elofizar")).toString().trimmed();
    if (!price.isEmpty() && !db::parseAmount(price)) {
        ctx_.dialogs.message(msg::kBadPrice);
        focus_ = Focus::Price;
        return;
    }
    const qint64 id =
        store_.save(isNew_ ? 0 : ctx_.shown.id, input_.fields, ctx_.librarian, ctx_.today);
    show(id);
    found_ = {id};
    at_ = 0;
    count_ = msg::kHits.arg(1);
    paused_ = true;
    ++pauses_;
    // Back to the top of the record: "Mentés" rests for a while.
    focus_ = Focus::RegisterCode;
}

void RecordDesk::pauseOver() {
    paused_ = false;
}

RecordView RecordDesk::view() const {
    RecordView v;
    v.fields = input_.fields;
    v.id = shownStamps_.value(QStringLiteral("id")).toString();
    v.catalogued = shownStamps_.value(QStringLiteral("catalogued")).toString();
    v.modified = shownStamps_.value(QStringLiteral("modified")).toString();
    v.count = count_;
    v.formEnabled = isNew_ || ctx_.shown.id;
    v.pauses = pauses_;
    v.scrollToTop = focus_ == Focus::RegisterCode;
    using By = PeriodicalStore::SearchBy;
    const bool stepping = input_.by == By::RegisterNumber || input_.by == By::Key;
    // Stepping kinds need only a shown periodical, while hit lists need a neighbour: at position 0
    // of 3 hits, next is enabled but previous is not.
    v.commands.previous = stepping ? ctx_.shown.id > 0 : at_ > 0;
    v.commands.next = stepping ? ctx_.shown.id > 0 : at_ >= 0 && at_ + 1 < int(found_.size());
    v.commands.save = v.formEnabled && !paused_;
    v.focus = focus_;
    return v;
}

} // namespace kodrix::periodicals
