/*
 * Works on the selejtj table one discard list at a time. It lists a list's items into a grid
 * editor, finds copies in konyv and kpld by inventory number or barcode, adds them as items,
 * removes items or whole lists, stores grid corrections, runs the discard, closes a list, and
 * writes it to a text file or a printout. number_ and order_ hold the listed list. reload() reads
 * the grid again and works out closed_ from its rows, and most changing calls end with it. found_
 * and shown_ hold the copies of the last find, and shownAdded_ stops the shown copy being added
 * twice. showingHits_ marks that the grid holds search hits from any list rather than one list.
 */
#include "discard_list.h"

#include "dialogs.h"
#include "library_settings.h"
#include "money.h"
#include "platform_messages.h"
#include "search_text.h"
#include "stock_messages.h"
#include "text_cut.h"
#include "text_file.h"
#include "value_text.h"
#include "vocabulary.h"

#include <QDir>

namespace kodrix {

namespace {

using Kind = db::ListColumn::Kind;

// The grid's columns, each with its name, header and kind. Columns of Integer kind are checked by
// saveCorrections before anything is stored; the others are taken as text.
const QList<db::ListColumn> kColumns = {
    {QStringLiteral("sorszam"), QStringLiteral("Sorszám"), Kind::Integer},
    {QStringLiteral("lbetu"), QStringLiteral("Lelt.betű")},
    {QStringLiteral("lszam"), QStringLiteral("Lelt. szám"), Kind::Integer},
    {QStringLiteral("lszam2"), QStringLiteral("lszám2"), Kind::Integer},
    {QStringLiteral("szerzo"), QStringLiteral("Szerző")},
    {QStringLiteral("cim"), QStringLiteral("Cím")},
    {QStringLiteral("db"), QStringLiteral("db"), Kind::Integer},
    {QStringLiteral("ar"), QStringLiteral("Ár")},
    {QStringLiteral("pnem"), QStringLiteral("P.nem")},
    {QStringLiteral("szakj"), QStringLiteral("Szakj.")},
    {QStringLiteral("raktj"), QStringLiteral("Rakt.")},
    {QStringLiteral("kotszam"), QStringLiteral("Kötet")},
    {QStringLiteral("torles"), QStringLiteral("Törlés oka")},
    {QStringLiteral("kat"), QStringLiteral("Kat.")},
    {QStringLiteral("jegyzek"), QStringLiteral("Jegyzék")},
    {QStringLiteral("doktipus"), QStringLiteral("Dok. típus")},
    {QStringLiteral("doboz"), QStringLiteral("Doboz")},
};

// writeTextFile puts this name in the work directory on every save.
const QString kFileName = QStringLiteral("selejtjegyzék.txt");

// The text ends in "where ", so each caller appends its own condition and order.
const QString kCopyColumns = QStringLiteral(
    "select konyv.id, konyv.doktipus, kpld.sorszam, konyv.szerzo, konyv.fc, konyv.szakj, "
    "konyv.raktj, konyv.ar, konyv.pnem, kpld.lbetu, kpld.lszam, kpld.lszam2, kpld.lhely, "
    "kpld.kotszam, kpld.kat from konyv join kpld on kpld.id=konyv.id where ");

// An empty field stores NULL (bound as an invalid value).
QVariant textOrNull(const QString &text) {
    // Only blank or whitespace-only text becomes NULL; any other text is stored untrimmed.
    // Example: "  " gives NULL, " Kiss " is stored with its spaces.
    return text.trimmed().isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

DiscardCopy DiscardCopy::fromRow(const db::Row &row) {
    DiscardCopy c;
    c.readCopy(row);
    c.pnem = row.text(QStringLiteral("pnem"));
    // The copy's category word is turned into the item's short code here.
    c.kat = DiscardList::itemCategory(row.text(QStringLiteral("kat")));
    return c;
}

const QStringList &DiscardList::documentTypes() {
    return vocab::documentTypes();
}

const QStringList &DiscardList::reasons() {
    static const QStringList r = {"Elhasználódás", "Elavulás", "Fölös példány", "Elveszett",
                                  "Vis major"};
    return r;
}

const QStringList &DiscardList::orderNames() {
    static const QStringList n = {"Leltári szám", "Szerző", "Főcím", "Sorszám"};
    return n;
}

const QStringList &DiscardList::criterionNames() {
    static const QStringList n = {"Szerző", "Cím", "Leltári szám"};
    return n;
}

const QString &DiscardList::helpText() {
    static const QString t = QStringLiteral(
        "Selejtjegyzékre a következőképpen tehet könyvet:\n"
        "1. Aja meg a selejtjegyzék számát, majd nyomja meg a Lista gombot\n"
        "(Ha nem ad meg sorszámot, a program a teljes jegyzéket listázza -\n"
        "Ha még nem létezik a jegyzék, a program automatikusan létrehozza.)\n"
        "2. Válasssza ki a dokumentum típust, majd leltári szám alapján keresse ki a "
        "dokumentumot\n"
        "3. Nyomja meg a Selejtjegyzékre tesz gombot.\n"
        "A további dokumentumok selejtezéséhez már nem kell a selejttjegyzéket újra "
        "kiválasztania.\n"
        "Egy jegyzéken csak egy fajta dokumentum szerepelhet!");
    return t;
}

// Example: "Ifjúsági " is trimmed and gives "i". Any unlisted value gives an empty code, which add
// stores as NULL.
QString DiscardList::itemCategory(const QString &copyCategory) {
    const QString c = copyCategory.trimmed();
    if (c == QStringLiteral("Ifjúsági")) return QStringLiteral("i");
    if (c == QStringLiteral("Nemzetiségi")) return QStringLiteral("n");
    if (c == QLatin1String("Helyismeret")) return QStringLiteral("h");
    return QString();
}

DiscardList::DiscardList(db::Database &db, Dialogs &dialogs)
    : db_(db), dialogs_(dialogs), editor_(db, QStringLiteral("selejtj"), kColumns, QString()) {}

QString DiscardList::lastListNumber() {
    // The number comes from the row with the highest id, so it is the list of the item stored
    // last, not the largest list number. It is empty when there are no items.
    const auto row =
        db_.selectFirst(QStringLiteral("select first 1 jegyzek from selejtj order by id desc"));
    return row ? row->text(QStringLiteral("jegyzek")) : QString();
}

void DiscardList::select(const QString &where, const QString &order, const db::Params &params) {
    // where and order are pasted into the SQL text, and only params are bound. Callers therefore
    // pass fixed text and bind typed values.
    editor_.setSelect(QStringLiteral("select * from selejtj where ") + where +
                          QStringLiteral(" order by ") + order,
                      params);
    editor_.load();
}

bool DiscardList::list(const QString &number, Order order) {
    // A blank number is refused with a message; the number is kept trimmed.
    if (number.trimmed().isEmpty()) {
        dialogs_.message(msg::kNeedsListNumber);
        return false;
    }
    number_ = number.trimmed();
    order_ = order;
    reload();
    return true;
}

void DiscardList::reload() {
    // With no list chosen, the grid is simply emptied.
    if (number_.isEmpty()) {
        editor_.clear();
        return;
    }
    QString order;
    switch (order_) {
    case Order::Author:
        order = QStringLiteral("szerzo collate HU_HU_ICU, id");
        break;
    case Order::Title:
        order = QStringLiteral("cim collate HU_HU_ICU, id");
        break;
    case Order::Number:
        // Items with no number sort after the numbered ones.
        order = DiscardRun::itemNumberExpression() + QStringLiteral(" nulls last, id");
        break;
    case Order::InventoryNumber:
        // The inventory letters sort in descending order, then the numbers within each letter
        // ascend.
        order = QStringLiteral("lbetu collate HU_HU_ICU desc, lszam, id");
        break;
    }
    // The grid now holds this list again, not search hits.
    showingHits_ = false;
    select(QStringLiteral("jegyzek=:jegyzek"), order, {{QStringLiteral("jegyzek"), number_}});
    // A list is closed once any of its items is.
    closed_ = false;
    // A list with no items counts as open.
    for (int r = 0; r < editor_.rowCount(); ++r)
        if (editor_.value(r, QStringLiteral("lezart")).toString().trimmed() == QLatin1String("i"))
            closed_ = true;
}

DiscardList::Totals DiscardList::totals() {
    Totals t;
    // With no list chosen, both totals stay zero and no query is run.
    if (number_.isEmpty()) return t;
    const auto row = db_.selectFirst(
        QStringLiteral(
            "select sum(db) as darab, sum(ar) as ertek from selejtj where jegyzek=:jegyzek"),
        {{QStringLiteral("jegyzek"), number_}});
    if (row) {
        t.pieces = row->toLongLong(QStringLiteral("darab"));
        t.value = row->toDouble(QStringLiteral("ertek"));
    }
    return t;
}

QString DiscardList::piecesText(qint64 pieces) {
    return QString::number(pieces) + QStringLiteral(" db");
}

QString DiscardList::valueText(double value) {
    // A zero or negative value is shown as "0 Ft".
    return (value > 0 ? db::listAmountText(value) : QStringLiteral("0")) + QStringLiteral(" Ft");
}

int DiscardList::find(const QString &documentType, const QString &inventoryNumber,
                      const QString &barcode) {
    if (number_.isEmpty()) {
        dialogs_.message(msg::kNeedsListNumber);
        return -1;
    }
    // The previous hits are dropped first, so a failed find leaves no copy shown.
    clearShownCopy();
    db::Rows rows;
    const bool byNumber = !inventoryNumber.trimmed().isEmpty();
    if (byNumber) {
        // A number that typedNumber cannot read leaves rows empty, which gives the
        // no-such-inventory-number message.
        if (const auto n = db::typedNumber(inventoryNumber))
            rows = db_.select(
                kCopyColumns + QStringLiteral("kpld.lszam=:lszam and "
                                              "konyv.doktipus=:doktipus "
                                              "order by kpld.sorszam"),
                {{QStringLiteral("lszam"), *n}, {QStringLiteral("doktipus"), documentType}});
    } else if (!barcode.trimmed().isEmpty()) {
        rows = db_.select(kCopyColumns + QStringLiteral("kpld.vonalkod=:vonalkod and "
                                                        "konyv.doktipus=:doktipus "
                                                        "order by kpld.sorszam"),
                          {{QStringLiteral("vonalkod"), barcode.trimmed()},
                           {QStringLiteral("doktipus"), documentType}});
    }
    if (rows.empty()) {
        // The barcode message is shown only when the barcode alone was filled in; a number search,
        // or neither field filled, gives the inventory-number message.
        dialogs_.message(byNumber || barcode.trimmed().isEmpty() ? msg::kNoSuchInventoryNumber
                                                                 : msg::kNoSuchBarcode);
        return 0;
    }
    for (const db::Row &row : rows)
        found_.push_back(DiscardCopy::fromRow(row));
    shown_ = 0;
    const DiscardCopy &first = found_.front();
    // The warning looks only at the first copy found, and it matches by document type and number,
    // without the inventory letter.
    if (first.lszam) {
        const auto listed = db_.selectFirst(
            QStringLiteral("select first 1 jegyzek from selejtj where doktipus=:doktipus and "
                           "lszam=:lszam order by id"),
            {{QStringLiteral("doktipus"), documentType}, {QStringLiteral("lszam"), *first.lszam}});
        if (listed)
            dialogs_.message(
                msg::kAlreadyDiscardedFound.arg(listed->text(QStringLiteral("jegyzek"))));
    }
    return int(found_.size());
}

const DiscardCopy *DiscardList::shownCopy() const {
    // shownCopy is null when nothing was found (shown_ is -1) or when shown_ is past the end of
    // found_.
    return shown_ >= 0 && shown_ < int(found_.size()) ? &found_[size_t(shown_)] : nullptr;
}

bool DiscardList::hasNextCopy() const {
    return shown_ >= 0 && shown_ + 1 < int(found_.size());
}

bool DiscardList::nextCopy() {
    if (!hasNextCopy()) return false;
    ++shown_;
    // Moving to the next copy allows that copy to be added.
    shownAdded_ = false;
    return true;
}

void DiscardList::clearShownCopy() {
    found_.clear();
    shown_ = -1;
    shownAdded_ = false;
}

bool DiscardList::canAdd() const {
    return !number_.isEmpty() && !closed_ && shownCopy() && !shownAdded_;
}

bool DiscardList::add(const DiscardItemInput &input) {
    const DiscardCopy *copy = shownCopy();
    if (number_.isEmpty() || !copy) {
        dialogs_.message(msg::kNeedsDiscardListNumber);
        return false;
    }
    // A closed list or a copy already added is refused without a message.
    if (closed_ || shownAdded_) return false;
    const auto pieces = db::typedNumber(input.pieces);
    // Pieces must be a whole number above zero: "0", "-2" and unreadable text are all refused.
    if (!pieces || *pieces <= 0) {
        dialogs_.message(msg::kBadPieces);
        return false;
    }

    // A copy already on a list is worth a warning, but a list may carry it again.
    db::Params same = {{QStringLiteral("doktipus"), copy->doktipus}};
    QString where = QStringLiteral("doktipus=:doktipus and ");
    // The same copy is looked for by document type and inventory number, plus the letter when one
    // is set. A copy without an inventory number is matched by its copy key instead. A match only
    // warns; the add goes on.
    if (copy->lszam) {
        where += QStringLiteral("lszam=:lszam");
        same.insert(QStringLiteral("lszam"), *copy->lszam);
        if (!copy->lbetu.trimmed().isEmpty()) {
            where += QStringLiteral(" and lbetu=:lbetu");
            same.insert(QStringLiteral("lbetu"), copy->lbetu);
        }
    } else {
        where += QStringLiteral("kpld=:kpld");
        same.insert(QStringLiteral("kpld"), copy->copyKey);
    }
    if (const auto listed =
            db_.selectFirst(QStringLiteral("select first 1 jegyzek from selejtj where ") + where +
                                QStringLiteral(" order by id"),
                            same))
        dialogs_.message(msg::kAlreadyDiscardedAdded.arg(listed->text(QStringLiteral("jegyzek"))));
    // A lent copy goes on a list only when the librarian says so; the discard run leaves it.
    if (const auto reader = DiscardRun(db_).borrowerOf(copy->copyKey);
        reader && dialogs_.ask(msg::kCopyOnLoanQuestion.arg(*reader)) != Dialogs::Answer::Yes)
        return false;

    // The next id, the list's highest item number and the insert all happen inside one
    // transaction.
    db::Transaction tx(db_);
    const qint64 id = db_.nextId(QStringLiteral("selejtj"));
    // Example: when the list's items are numbered 1 to 7, top is 7 and the new item gets "8". For
    // a list with no items, std::max makes the first item 1.
    const qint64 top =
        db_.scalar(QStringLiteral("select max(") + DiscardRun::itemNumberExpression() +
                       QStringLiteral(") from selejtj where jegyzek=:jegyzek"),
                   {{QStringLiteral("jegyzek"), number_}})
            .toLongLong();
    db_.exec(QStringLiteral(
                 "insert into selejtj (id, jegyzek, sorszam, doktipus, lbetu, lszam, lszam2, kpld, "
                 "szerzo, cim, db, ar, pnem, szakj, raktj, lhely, kotszam, torles, kat, doboz) "
                 "values (:id, :jegyzek, :sorszam, :doktipus, :lbetu, :lszam, :lszam2, :kpld, "
                 ":szerzo, :cim, :db, :ar, :pnem, :szakj, :raktj, :lhely, :kotszam, :torles, "
                 ":kat, :doboz)"),
             {{QStringLiteral("id"), id},
              {QStringLiteral("jegyzek"), number_},
              {QStringLiteral("sorszam"), QString::number(std::max<qint64>(top, 0) + 1)},
              {QStringLiteral("doktipus"), copy->doktipus},
              {QStringLiteral("lbetu"), textOrNull(copy->lbetu)},
              {QStringLiteral("lszam"), copy->lszam ? QVariant(*copy->lszam) : QVariant()},
              {QStringLiteral("lszam2"), copy->lszam2 > 0 ? QVariant(copy->lszam2) : QVariant()},
              {QStringLiteral("kpld"), copy->copyKey},
              {QStringLiteral("szerzo"), textOrNull(copy->szerzo)},
              {QStringLiteral("cim"), textOrNull(copy->fc)},
              {QStringLiteral("db"), *pieces},
              {QStringLiteral("ar"), copy->ar > 0 ? QVariant(copy->ar) : QVariant()},
              {QStringLiteral("pnem"), textOrNull(copy->pnem)},
              {QStringLiteral("szakj"), textOrNull(copy->szakj)},
              {QStringLiteral("raktj"), textOrNull(copy->raktj)},
              {QStringLiteral("lhely"), textOrNull(copy->lhely)},
              {QStringLiteral("kotszam"), textOrNull(copy->kotszam)},
              {QStringLiteral("torles"), textOrNull(input.reason)},
              {QStringLiteral("kat"), textOrNull(db::cutText(input.category.trimmed(), 30))},
              {QStringLiteral("doboz"), textOrNull(db::cutText(input.box.trimmed(), 20))}});
    tx.commit();
    // Marked only after the commit, so a second press cannot add the same shown copy. reload then
    // shows the new row.
    shownAdded_ = true;
    reload();
    return true;
}

bool DiscardList::removeItem(int row) {
    if (number_.isEmpty() || showingHits_) {
        dialogs_.message(msg::kChooseList);
        return false;
    }
    // On a closed list, or for a row outside the grid, nothing is removed.
    if (closed_ || row < 0 || row >= editor_.rowCount()) return false;
    editor_.removeRow(row);
    return true;
}

bool DiscardList::removeList() {
    if (number_.isEmpty()) {
        dialogs_.message(msg::kChooseList);
        return false;
    }
    // A closed list cannot be deleted, and an open one is deleted only after the librarian
    // confirms.
    if (closed_ || !dialogs_.confirmDelete(msg::kDeleteListQuestion)) return false;
    db_.exec(QStringLiteral("delete from selejtj where jegyzek=:jegyzek"),
             {{QStringLiteral("jegyzek"), number_}});
    // number_ stays set, so the grid shows the same list number with no items.
    reload();
    return true;
}

void DiscardList::saveCorrections() {
    if (number_.isEmpty() || showingHits_ || closed_) return;
    // Every typed value is checked before anything is stored.
    for (int r = 0; r < editor_.rowCount(); ++r) {
        // Only changed or new rows are checked.
        if (!editor_.isDirty(r) && !editor_.isNew(r)) continue;
        for (const db::ListColumn &c : editor_.columns()) {
            const QString text = editor_.value(r, c.name).toString().trimmed();
            if (text.isEmpty()) continue;
            if (c.kind == Kind::Integer) {
                const QString problem = db::integerProblem(c, text);
                // The first bad integer throws, before anything has been stored.
                if (!problem.isEmpty()) throw db::DbError(problem);
            }
        }
        const QVariant price = editor_.value(r, QStringLiteral("ar"));
        const QString priceText = price.toString().trimmed();
        // A blank price is stored as NULL. A typed text price is parsed into an amount; a price
        // that is not text, as read from the database, is left as it is. Example: the text "1200"
        // is parsed before it is stored.
        if (priceText.isEmpty()) {
            editor_.setValue(r, QStringLiteral("ar"), QVariant());
        } else if (price.typeId() == QMetaType::QString) {
            const auto amount = db::parseAmount(priceText);
            if (!amount) throw db::DbError(msg::kPriceColumnNeedsAmount.arg(priceText));
            editor_.setValue(r, QStringLiteral("ar"), *amount);
        }
    }
    try {
        db::Transaction tx(db_);
        editor_.saveAll(false);
        tx.commit();
    } catch (...) {
        // Nothing was stored: the grid shows the list as it is stored.
        reload();
        throw;
    }
    reload();
}

DiscardRun::Result DiscardList::discard() {
    if (number_.isEmpty()) {
        dialogs_.message(msg::kChooseList);
        return {};
    }
    if (closed_) return {};
    DiscardRun::Result result = DiscardRun(db_).run(number_);
    // Items the run could not change are listed in one message; the result is returned even so.
    if (!result.problems.isEmpty())
        dialogs_.message(msg::kItemsNotChanged.arg(result.problems.join(QLatin1Char('\n'))));
    return result;
}

bool DiscardList::close() {
    if (number_.isEmpty()) {
        dialogs_.message(msg::kChooseList);
        return false;
    }
    if (closed_) return false;
    const QStringList pending = DiscardRun(db_).pending(number_);
    if (!pending.isEmpty()) {
        // At most ten pending items are shown. Example: with 13 pending, the question lists 10
        // items and a line for the 3 more.
        constexpr int kShown = 10;
        QStringList shown = pending.mid(0, kShown);
        if (pending.size() > kShown) shown.append(msg::kMoreItems.arg(pending.size() - kShown));
        const QString question = msg::kCloseListQuestion.arg(QString::number(pending.size()),
                                                             shown.join(QLatin1Char('\n')));
        if (dialogs_.ask(question) != Dialogs::Answer::Yes) return false;
    }
    db_.exec(QStringLiteral("update selejtj set lezart='i' where jegyzek=:jegyzek"),
             {{QStringLiteral("jegyzek"), number_}});
    reload();
    // Set after reload as well, although every row of the list now carries lezart 'i'.
    closed_ = true;
    return true;
}

std::optional<QString> DiscardList::searchDiscarded(Criterion criterion, const QString &value) {
    // The search is a case-insensitive prefix match: "Kiss" becomes the pattern "kiss%", with the
    // value cut to 29 characters before the '%' is added.
    const QString pattern = db::cutText(value.toLower(), 29) + QLatin1Char('%');
    switch (criterion) {
    case Criterion::Author:
        select(QStringLiteral("lower(szerzo) like :minta"),
               QStringLiteral("szerzo collate HU_HU_ICU, lszam, id"),
               {{QStringLiteral("minta"), pattern}});
        break;
    case Criterion::Title:
        select(QStringLiteral("lower(cim) like :minta"),
               QStringLiteral("cim collate HU_HU_ICU, lszam, id"),
               {{QStringLiteral("minta"), pattern}});
        break;
    case Criterion::InventoryNumber: {
        const auto n = db::typedNumber(value);
        if (!n) {
            dialogs_.message(msg::kOnlyNumber);
            return std::nullopt;
        }
        select(QStringLiteral("lszam=:lszam"), QStringLiteral("lszam, id"),
               {{QStringLiteral("lszam"), *n}});
        break;
    }
    }
    // The grid now holds hits from any list, so removeItem and saveCorrections refuse until a list
    // is listed again. A list number is given back only when there is exactly one hit.
    showingHits_ = true;
    if (editor_.rowCount() == 1) return editor_.value(0, QStringLiteral("jegyzek")).toString();
    return std::nullopt;
}

DiscardItems DiscardList::items() const {
    // Each grid row is turned into a map of named values for the text file and the printout.
    DiscardItems out;
    out.reserve(size_t(editor_.rowCount()));
    for (int r = 0; r < editor_.rowCount(); ++r) {
        QVariantMap item;
        for (const char *c :
             {"sorszam", "lbetu", "lszam", "lszam2", "szerzo", "cim", "db", "ar", "pnem", "szakj",
              "raktj", "lhely", "kotszam", "torles", "kat", "jegyzek", "doktipus", "doboz"})
            item.insert(QLatin1String(c), editor_.value(r, QLatin1String(c)));
        out.push_back(item);
    }
    return out;
}

bool DiscardList::writeTextFile(const QString &workDir, const QString &documentType) {
    const QString path = QDir(workDir).filePath(kFileName);
    QString error;
    if (!writeWin1250File(path, discardTextLines(items(), number_, documentType), LineEnd::CrLf,
                          &error)) {
        dialogs_.error(msg::kFileNotWritable.arg(path, error));
        return false;
    }
    dialogs_.message(msg::kDataInFile.arg(QDir::toNativeSeparators(path)));
    return true;
}

report::BandReport DiscardList::printout(const QDate &today,
                                         const std::function<void(int)> &progress) {
    DiscardPrintHeading heading;
    heading.listNumber = number_;
    heading.today = today;
    // The printout heading's library name and place come from the library settings.
    const LibraryAddress library = LibrarySettings(db_).address();
    heading.libraryName = library.kvtnev;
    heading.place = library.telepules;
    return discardPrintout(items(), heading, progress);
}

} // namespace kodrix
