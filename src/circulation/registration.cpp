/*
 * Carries out the registration page's work against the database. ReaderSearch finds readers,
 * ReaderDisplay puts a found row into the ShownReader shared with other pages, and store() writes
 * the form back with the AV rules. newReaderMode_ marks the shown row as an unsaved new reader.
 * newReader sets it; find, a shown step, a plain store and removeReader clear it; store inserts
 * with a fresh id only while it is set. postalCodeUnknown_ links the two postal-code handlers.
 * settlementLeft marks a settlement the irszam list lacks, and only then may postalCodeLeft add
 * the typed code for it.
 */
#include "registration.h"

#include "circulation_messages.h"
#include "dates.h"
#include "dialogs.h"
#include "editable_table.h"
#include "mail.h"
#include "reader_dates.h"
#include "reservation_store.h"
#include "schema.h"
#include "schema_tables.h"
#include "visit_log.h"

namespace kodrix::circulation {

namespace {

QStringList listOf(const db::Rows &rows, const QString &column) {
    QStringList out;
    for (const db::Row &r : rows) {
        const QString v = r.text(column);
        // Rows with an empty value are skipped, so a blank row in a list table never becomes an
        // empty pick-list entry.
        if (!v.isEmpty()) out.append(v);
    }
    return out;
}

// One line per reader of the duplicate warnings: key, mother's name, date of birth.
QString duplicateLines(const db::Rows &rows) {
    QString out;
    for (const db::Row &r : rows) {
        out += QLatin1Char('\n');
        // The key is printed only when it is positive.
        if (r.toLongLong(QStringLiteral("id")) > 0)
            out += QStringLiteral("  ") + r.text(QStringLiteral("id"));
        if (!r.text(QStringLiteral("anev")).isEmpty())
            out += QStringLiteral("  ") + r.text(QStringLiteral("anev"));
        const QDate born = r.date(QStringLiteral("szulido"));
        // Invalid dates and dates on or before 1 January 1900 are left out of the line.
        if (born.isValid() && born > QDate(1900, 1, 1))
            out += QStringLiteral("  ") + db::dateText(born);
    }
    return out;
}

// Warns of the readers the statement finds for the value typed for a new reader.
void warnDuplicates(CirculationContext &ctx, const QString &sql, const QString &key,
                    const QString &value, const QString &message) {
    // The value is bound under its column's name. A text too long for it matches nothing;
    // saving says what is too long.
    if (!db::fitsColumn(QStringLiteral("olvaso"), key, value)) return;
    // The value is bound under the name in key, so the statement must use that same name as its
    // parameter, as :nev and :vonalkod do in both callers.
    const db::Rows rows = ctx.db.select(sql, {{key, value}});
    if (rows.empty()) return;
    // A single message lists every matching reader, each on its own line after the message text.
    ctx.dialogs.message(message + duplicateLines(rows));
}

} // namespace

Registration::Registration(CirculationContext &ctx, ShownReader &reader)
    : ctx_(ctx), reader_(reader), display_(ctx, reader), search_(ctx.db) {}

const QString &Registration::helpText() {
    // The static local is built once on the first call, and every call returns a reference to it.
    static const QString text = QStringLiteral(
        "Új olvasó: új olvasó felvitele előtt kell megnyomni a gombot\n"
        "Beiratkozás: Ha új évre iratkozik be az olvasó az olvasó kikeresése után kell megnyomni\n"
        "Mentés: az olvasó adatainak mentése\n"
        "Az olvasónak a kölcsönzéshez vonalkódot kell adni!\n"
        "Ha bejelöli, hogy az olvasó nem kaphat felszólítót, akkor nem jelenik meg a listán.\n"
        "Ha az olvasónak új vonalkódot ad, és van nála könyv, akkor használja alul a Vonalkód "
        "csere funkciót!\n"
        "AV-t kölcsönözhet: a video kölcsönzés külön beiratkozási díjhoz köthető.\n"
        "Beiratkozott olvasók száma: a program minden nap az aktuális állapotot mutatja,\n"
        "a beiratkozás 1 évig érvényes.");
    return text;
}

QStringList Registration::categories() {
    // The HU_HU_ICU collation gives the Hungarian order of the pick-list.
    return listOf(
        ctx_.db.select(QStringLiteral("select * from olvkat order by katnev collate HU_HU_ICU;")),
        QStringLiteral("katnev"));
}

QStringList Registration::occupations() {
    return listOf(
        ctx_.db.select(QStringLiteral("select * from foglalk order by foglalk collate HU_HU_ICU;")),
        QStringLiteral("foglalk"));
}

QStringList Registration::workplaces() {
    return listOf(ctx_.db.select(QStringLiteral(
                      "Select * from munkahely order by munkahely collate HU_HU_ICU;")),
                  QStringLiteral("munkahely"));
}

int Registration::registeredCount() {
    // The count covers readers whose beirdatum is on or after the cutoff. The cutoff is the text
    // oneYearAgo gives for today, parsed back into a date.
    return ctx_.db
        .scalar(QStringLiteral("select count(id) from olvaso where beirdatum>=:d;"),
                {{QStringLiteral("d"), db::parseDateText(oneYearAgo(ctx_.today))}})
        .toInt();
}

bool Registration::find(SearchBy by, const QString &text) {
    newReaderMode_ = false;
    // A run that finds nothing and a search with no current row both take the not-found path.
    const auto row = search_.run(by, text) > 0 ? search_.current() : std::nullopt;
    if (!row) {
        // A failed search clears the shown reader, so the form cannot keep the previous reader
        // under the new search.
        reader_.clear();
        ctx_.dialogs.message(msg::kReaderNotFound);
        return false;
    }
    display_.show(*row);
    // The visit is recorded for the row just shown. step() shows rows without recording visits.
    VisitLog(ctx_.db).record(reader_.row(), ctx_.today);
    return true;
}

bool Registration::step(bool forward) {
    // Without a shown reader or without search results, stepping does nothing and shows no
    // message.
    if (!reader_.isLoaded() || search_.count() == 0) return false;
    bool notFound = false;
    const auto row = search_.step(forward, reader_.row(), &notFound);
    if (!row) {
        // A message is shown only when step reports notFound. A null row without that flag returns
        // false silently.
        if (notFound) ctx_.dialogs.message(msg::kReaderNotFound);
        return false;
    }
    // The mode is cleared only once a row is actually shown, so a failed step keeps an unsaved new
    // reader in new-reader mode.
    newReaderMode_ = false;
    display_.show(*row);
    return true;
}

void Registration::newReader() {
    // Starts from the table's empty row. Both dates get today, the reminder count gets 0, av is a
    // bool and the other flags are i/n texts.
    Record row = db::emptyRow(QStringLiteral("olvaso"));
    row.insert(QStringLiteral("keskod"), 0);
    row.insert(QStringLiteral("beirdatum"), ctx_.today);
    row.insert(QStringLiteral("regdatum"), ctx_.today);
    row.insert(QStringLiteral("fkap"), QStringLiteral("i"));
    row.insert(QStringLiteral("av"), false);
    row.insert(QStringLiteral("fogy"), QStringLiteral("n"));
    row.insert(QStringLiteral("hirlevel"), QStringLiteral("i"));
    newReaderMode_ = true;
    // Both postal-code marks are reset, so a settlement left unknown for an earlier reader cannot
    // make this reader's code get learnt.
    postalCodeUnknown_[0] = postalCodeUnknown_[1] = false;
    reader_.load(row);
}

void Registration::warnSameName(const QString &name) {
    // Blank names and readers already stored get no warning. The trimmed name is matched with
    // like, so it matches the whole name unless it contains like wildcards.
    if (!newReaderMode_ || name.trimmed().isEmpty()) return;
    warnDuplicates(
        ctx_, QStringLiteral("select id,nyilvszam,anev,szulido from olvaso where nev like :nev;"),
        QStringLiteral("nev"), name.trimmed(), msg::kSameNameReaders);
}

void Registration::warnSameBarcode(const QString &barcode) {
    if (!newReaderMode_ || barcode.trimmed().isEmpty()) return;
    warnDuplicates(
        ctx_,
        QStringLiteral(
            "select id,nyilvszam,anev,szulido,vonalkod from olvaso where vonalkod=:vonalkod;"),
        QStringLiteral("vonalkod"), barcode.trimmed(), msg::kSameBarcodeReaders);
}

bool Registration::checkEmail(const QString &email) {
    // A blank address is accepted. Otherwise the trimmed text must pass the well-formed test.
    if (email.trimmed().isEmpty() || mail::isWellFormedAddress(email.trimmed())) return true;
    ctx_.dialogs.message(msg::kBadEmail);
    return false;
}

std::optional<QString> Registration::settlementLeft(int address, const QString &settlement) {
    // Address 2 uses mark 1, and every other number uses mark 0; for example 1 gives 0, 2 gives 1
    // and 3 gives 0.
    bool &unknown = postalCodeUnknown_[address == 2 ? 1 : 0];
    // Each leave resets the mark, so only the latest settlement decides whether a code may be
    // learnt.
    unknown = false;
    // An empty settlement is not looked up: the list must not learn a code without one.
    if (settlement.trimmed().isEmpty()) return std::nullopt;
    // A settlement longer than the list holds is neither found nor learnt.
    if (!db::fitsColumn(QStringLiteral("irszam"), QStringLiteral("helyseg"), settlement.trimmed()))
        return std::nullopt;
    // When the list holds several rows for the settlement, the code comes from whichever row
    // selectFirst returns.
    if (const auto row =
            ctx_.db.selectFirst(QStringLiteral("select * from irszam where helyseg=:h;"),
                                {{QStringLiteral("h"), settlement.trimmed()}}))
        return row->text(QStringLiteral("irszam"));
    // The mark is set only when the lookup ran and found nothing.
    unknown = true;
    return std::nullopt;
}

void Registration::postalCodeLeft(int address, const QString &settlement, const QString &code) {
    bool &unknown = postalCodeUnknown_[address == 2 ? 1 : 0];
    // A code is learnt only after an unknown settlement, and only when both the code and the
    // settlement are non-blank.
    if (!unknown || code.trimmed().isEmpty() || settlement.trimmed().isEmpty()) return;
    // Postal codes are whole numbers; anything else is not learnt.
    bool ok = false;
    // Leading zeros are lost. For example, " 02100 " parses as 2100 and is stored as "2100"; "21a"
    // and "0" are not learnt.
    const int number = code.trimmed().toInt(&ok);
    if (!ok || number <= 0) return;
    ctx_.db.exec(QStringLiteral("insert into irszam (id, helyseg, irszam) values (:id, :h, :i)"),
                 {{QStringLiteral("id"), ctx_.db.nextId(QStringLiteral("irszam"))},
                  {QStringLiteral("h"), settlement.trimmed()},
                  {QStringLiteral("i"), QString::number(number)}});
    // Clearing the mark stops a second leave of the code field from adding a second row.
    unknown = false;
}

Registration::CategoryResult Registration::categoryLeft(const QString &category,
                                                        const QString &barcode) {
    CategoryResult result;
    // An empty category gives neither a fee nor a barcode.
    if (category.isEmpty()) return result;
    if (const auto row =
            ctx_.db.selectFirst(QStringLiteral("Select * from olvkat where katnev=:k;"),
                                {{QStringLiteral("k"), category}})) {
        // A null or negative tagdij gives no fee, so the shown fee stays; tagdij 0 gives "0".
        if (!row->isNull(QStringLiteral("tagdij")) && row->toInt(QStringLiteral("tagdij")) >= 0)
            result.fee = QString::number(row->toInt(QStringLiteral("tagdij")));
    }
    // An automatic barcode is given only to the registered-member category, and only while its
    // barcode is blank.
    if (category == kRegisteredMember && barcode.trimmed().isEmpty())
        result.barcode = nextMemberBarcode();
    return result;
}

QString Registration::nextMemberBarcode() {
    // The max is taken over text. That orders the zero-padded five-digit R barcodes correctly,
    // since "R00010" sorts after "R00009".
    const QString top =
        ctx_.db.scalar(QStringLiteral("Select max(vonalkod) from olvaso where vonalkod like 'R%';"))
            .toString();
    // The five characters after the R are read as the number. For example, top "R00042" gives 42,
    // so the first candidate is R00043; a non-numeric tail reads as 0.
    int number = top.isEmpty() ? 0 : top.mid(1, 5).toInt();
    // A barcode typed by hand may already hold the next number: take the first free one.
    QString barcode;
    do {
        // The number is padded to width 5 with zeros in base 10, so 43 gives "R00043". Numbers
        // above 99999 come out with six digits.
        barcode = QStringLiteral("R%1").arg(++number, 5, 10, QLatin1Char('0'));
    } while (ctx_.db
                 .scalar(QStringLiteral("select count(*) from olvaso where vonalkod=:v"),
                         {{QStringLiteral("v"), barcode}})
                 .toInt() > 0);
    return barcode;
}

bool Registration::avAllowed(const QString &category) {
    // Only the registered-member category is refused; every other category passes without a
    // message.
    if (category != kRegisteredMember) return true;
    ctx_.dialogs.message(msg::kNoAvRight);
    return false;
}

bool Registration::save(const ReaderForm &form, QString *refused) {
    if (!reader_.isLoaded()) return false;
    // Shows the message, names the refused column when a pointer was given, and returns false so
    // each check can return its result.
    const auto refuse = [&](const QString &message, const QString &column) {
        ctx_.dialogs.message(message);
        if (refused) *refused = column;
        return false;
    };
    if (form.value(QStringLiteral("nev")).trimmed().isEmpty())
        return refuse(msg::kNameRequired, QStringLiteral("nev"));
    // Registered members may save without a barcode, since leaving the category can give them an
    // automatic one.
    if (form.value(QStringLiteral("kat")) != kRegisteredMember &&
        form.value(QStringLiteral("vonalkod")).trimmed().isEmpty())
        return refuse(msg::kBarcodeRequired, QStringLiteral("vonalkod"));
    if (form.value(QStringLiteral("szulido")).trimmed().isEmpty())
        return refuse(msg::kBirthDateRequired, QStringLiteral("szulido"));
    // The remaining checks, the form's own value checks and the sex, run in store().
    return store(form, refused, false);
}

bool Registration::registerForYear(const ReaderForm &form, QString *refused) {
    // Yearly registration needs a stored reader, a name and a sex, and refuses silently otherwise.
    // store() skips its own sex check on this path.
    if (!reader_.isStored() || form.value(QStringLiteral("nev")).trimmed().isEmpty() ||
        form.value(QStringLiteral("neme")).isEmpty())
        return false;
    return store(form, refused, true);
}

bool Registration::registerForAv(ReaderForm &form, QString *refused) {
    if (!reader_.isLoaded()) return false;
    if (form.value(QStringLiteral("kat")) == kRegisteredMember) {
        ctx_.dialogs.message(msg::kNoAvRight);
        return false;
    }
    // The form is changed before save runs, so it keeps these values even when save refuses.
    form.insert(QStringLiteral("avbeir"), ctx_.todayText());
    form.insert(QStringLiteral("av"), QStringLiteral("i"));
    return save(form, refused);
}

bool Registration::store(const ReaderForm &form, QString *refused, bool isRegistration) {
    const auto typed = readForm(form, ctx_.today);
    // readForm converts the texts using today's date. A FieldProblem stops the store with its
    // message and its column.
    if (const auto *problem = std::get_if<FieldProblem>(&typed)) {
        ctx_.dialogs.message(problem->message);
        if (refused) *refused = problem->column;
        return false;
    }
    if (!isRegistration && form.value(QStringLiteral("neme")).isEmpty()) {
        ctx_.dialogs.message(msg::kChooseSex);
        if (refused) *refused = QStringLiteral("neme");
        return false;
    }
    // The form values are laid over the shown row, so columns not on the form, such as id and the
    // dates, keep their current values.
    Record row = reader_.row();
    const Record &values = std::get<Record>(typed);
    for (auto it = values.begin(); it != values.end(); ++it)
        row.insert(it.key(), it.value());

    // A yearly registration never inserts, even in new-reader mode.
    const bool isNew = newReaderMode_ && !isRegistration;
    const QString today = ctx_.todayText();
    // The librarian's name is cut to the column's width.
    row.insert(QStringLiteral("kvtaros"),
               ctx_.librarian.left(columnWidth(QStringLiteral("kvtaros"))));
    // On a plain save, a negative reminder count is reset to 0.
    if (!isRegistration && row.value(QStringLiteral("keskod")).toInt() < 0)
        row.insert(QStringLiteral("keskod"), 0);
    if (isRegistration) row.insert(QStringLiteral("beirdatum"), ctx_.today);
    // Registered members have no AV right, whatever their registration or age.
    if (row.value(QStringLiteral("kat")).toString() == kRegisteredMember) {
        row.insert(QStringLiteral("av"), false);
    } else {
        // Only on a plain save: a beirdatum text later than the one-year-ago text turns av on. The
        // comparison is made on texts.
        if (!isRegistration &&
            db::dateText(row.value(QStringLiteral("beirdatum"))).trimmed() > oneYearAgo(ctx_.today))
            row.insert(QStringLiteral("av"), true);
        // A child gets av and an avbeir of today, after the other rule and on both paths.
        if (isChild(row.value(QStringLiteral("szulido")).toDate(), ctx_.today)) {
            row.insert(QStringLiteral("av"), true);
            row.insert(QStringLiteral("avbeir"), today);
        }
    }
    db::EditableTable table(ctx_.db, QStringLiteral("olvaso"));
    if (isNew) {
        // A new reader gets its key from nextId just before the insert; any other reader's row is
        // modified in place.
        row.insert(QStringLiteral("id"), ctx_.db.nextId(QStringLiteral("olvaso")));
        table.insert(row);
    } else {
        table.modify(row);
    }
    // A yearly registration leaves new-reader mode as it was.
    if (!isRegistration) newReaderMode_ = false;
    // The shown reader takes the stored row, so it matches what was written.
    reader_.update(row);
    return true;
}

bool Registration::removeReader() {
    if (!reader_.isLoaded()) return false;
    if (!reader_.isStored()) {
        ctx_.dialogs.message(msg::kOnlyStoredReaders);
        return false;
    }
    const db::Params id = {{QStringLiteral("id"), reader_.id()}};
    // One loan row of the reader is enough to refuse the delete.
    if (ctx_.db.selectFirst(QStringLiteral("select first 1 id from kolcson where olvid=:id"), id)) {
        ctx_.dialogs.message(msg::kReaderHasLoans);
        return false;
    }
    if (!ctx_.dialogs.confirmDelete()) return false;
    // His reservations go with him: nobody could see them any more, yet they would still
    // hold back the returned copies. Loan history and visits stay.
    db::Transaction tx(ctx_.db);
    // The reservations and the reader row are deleted inside one transaction and committed
    // together.
    ReservationStore(ctx_.db).removeOfReader(reader_.id());
    ctx_.db.exec(QStringLiteral("delete from olvaso where id=:id"), id);
    tx.commit();
    newReaderMode_ = false;
    reader_.clear();
    return true;
}

QStringList Registration::printLines() const {
    const Record &r = reader_.row();
    const auto text = [&](const char *column) {
        // Trimmed text of a column of the shown row.
        return r.value(QString::fromLatin1(column)).toString().trimmed();
    };
    QString birth = text("szhely");
    const QDate born = r.value(QStringLiteral("szulido")).toDate();
    // The birth date joins the birthplace only when it is valid and earlier than today.
    if (born.isValid() && born < ctx_.today) birth += QStringLiteral("  ") + db::dateText(born);
    const QStringList candidates = {
        text("nev"), birth, text("anev"), text("allvaros") + QStringLiteral("  ") + text("allcim"),
        QStringLiteral("Beiratkozás dátuma: ") +
            db::dateText(r.value(QStringLiteral("beirdatum"))).trimmed()};
    QStringList lines;
    for (const QString &line : candidates)
        if (!line.trimmed().isEmpty()) lines.append(line);
    return lines;
}

} // namespace kodrix::circulation
