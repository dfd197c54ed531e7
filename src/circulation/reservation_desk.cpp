#include "reservation_desk.h"

#include "vocabulary.h"

#include "dialogs.h"
#include "schema_tables.h"
#include "search_text.h"
#include "text_cut.h"

#include <algorithm>
#include <iterator>

namespace kodrix::circulation {

namespace {

// How the list is read in an order: the column the typed letters filter (none where the order
// takes no letters), and the end of the statement.
struct ListShape {
    const char *letters;
    const char *rest;
};

const ListShape &shapeOf(ReservationOrder order) {
    static const ListShape shapes[] = {
        {nullptr, " order by elojegyz.datum desc, elojegyz.id desc"},
        {"elojegyz.szerzo",
         " order by elojegyz.szerzo collate HU_HU_ICU, elojegyz.cim collate HU_HU_ICU"},
        {"elojegyz.cim", " order by elojegyz.cim collate HU_HU_ICU"},
        {"olvaso.nev", " order by olvaso.nev collate HU_HU_ICU, elojegyz.szerzo collate HU_HU_ICU"},
        {nullptr, " and elojegyz.vissza='1' order by elojegyz.cim collate HU_HU_ICU"},
        {nullptr, " order by elojegyz.id desc"}};
    return shapes[std::clamp(int(order), 0, int(std::size(shapes)) - 1)];
}

QString listQuery(ReservationOrder order, bool withLetters) {
    QString sql = QStringLiteral(
        "select olvaso.nev, olvaso.vonalkod, elojegyz.szerzo, elojegyz.cim, elojegyz.doktipus, "
        "elojegyz.kotet, elojegyz.datum, elojegyz.vissza, elojegyz.id from elojegyz, olvaso "
        "where olvaso.id=elojegyz.olvid");
    const ListShape &shape = shapeOf(order);
    if (withLetters && shape.letters)
        sql += QStringLiteral(" and lower(%1) like :p").arg(QLatin1String(shape.letters));
    return sql + QLatin1String(shape.rest);
}

bool takesLetters(ReservationOrder order) {
    return shapeOf(order).letters != nullptr;
}

QVariant orNull(const QString &text, int width) {
    const QString t = db::cutText(text.trimmed(), width);
    return t.isEmpty() ? QVariant() : QVariant(t);
}

} // namespace

const QStringList &reservationOrderChoices() {
    static const QStringList choices = {QStringLiteral("Dátum"), QStringLiteral("Szerző"),
                                        QStringLiteral("Főcím"), QStringLiteral("Olvasó"),
                                        QStringLiteral("Bentvan")};
    return choices;
}

const QStringList &reservationTypes() {
    return vocab::reservationTypes();
}

QString ReservationDesk::initialPattern(const QString &letters) {
    const QString typed = db::huLower(letters.trimmed()).left(2);
    return typed.isEmpty() ? QString() : typed + QLatin1Char('%');
}

void ReservationDesk::list(ReservationOrder order, const QString &letters) {
    order_ = order;
    letters_ = letters;
    const QString pattern = takesLetters(order) ? initialPattern(letters) : QString();
    db::Params params;
    if (!pattern.isEmpty()) params.insert(QStringLiteral("p"), pattern);
    rows_ = ctx_.db.select(listQuery(order, !pattern.isEmpty()), params);
}

std::optional<ReservationReader> ReservationDesk::readerOf(const db::Row &row) const {
    ReservationReader r;
    r.id = row.toLongLong(QStringLiteral("id"));
    r.vonalkod = row.text(QStringLiteral("vonalkod")).trimmed();
    r.nev = row.text(QStringLiteral("nev")).trimmed();
    QStringList address;
    for (const char *column : {"allvaros", "allcim"}) {
        const QString part = row.text(QString::fromLatin1(column)).trimmed();
        if (!part.isEmpty()) address << part;
    }
    r.lakcim = address.isEmpty() ? kNoAddress : address.join(QStringLiteral(", "));
    r.megj = row.text(QStringLiteral("megj")).simplified();
    r.email = row.text(QStringLiteral("email")).trimmed();
    return r;
}

std::optional<db::Row> ReservationDesk::readerByBarcode(const QString &barcode) {
    if (!db::fitsColumn(QStringLiteral("olvaso"), QStringLiteral("vonalkod"), barcode.trimmed()))
        return std::nullopt;
    const db::Rows rows = ctx_.db.select(QStringLiteral("Select * from olvaso where vonalkod=:v;"),
                                         {{QStringLiteral("v"), barcode.trimmed()}});
    if (rows.size() != 1) return std::nullopt;
    return rows.front();
}

std::optional<ReservationReader> ReservationDesk::findReader(const QString &barcode,
                                                             const QString &name) {
    db::Rows rows;
    // A text longer than its column is nobody's barcode or name.
    if (!barcode.trimmed().isEmpty()) {
        if (db::fitsColumn(QStringLiteral("olvaso"), QStringLiteral("vonalkod"), barcode.trimmed()))
            rows = ctx_.db.select(QStringLiteral("Select * from olvaso where vonalkod=:v;"),
                                  {{QStringLiteral("v"), barcode.trimmed()}});
    } else if (!name.trimmed().isEmpty() &&
               db::fitsColumn(QStringLiteral("olvaso"), QStringLiteral("nev"), name.trimmed())) {
        rows = ctx_.db.select(QStringLiteral("Select * from olvaso where nev=:n;"),
                              {{QStringLiteral("n"), name.trimmed()}});
    }
    reader_.reset();
    if (barcode.trimmed().isEmpty() && name.trimmed().isEmpty()) return std::nullopt;
    if (rows.empty()) {
        ctx_.dialogs.message(QStringLiteral("Az olvasó nem található az adatbázisban!"));
        return std::nullopt;
    }
    if (rows.size() > 1) {
        ctx_.dialogs.message(
            barcode.trimmed().isEmpty()
                ? QStringLiteral("Több ilyen nevű olvasó van, keresse a vonalkódja szerint!")
                : QStringLiteral("Több olvasónak ez a vonalkódja!"));
        return std::nullopt;
    }
    reader_ = readerOf(rows.front());
    return reader_;
}

ReservationForm ReservationDesk::startNew() {
    newMode_ = true;
    loadedId_ = 0;
    ReservationForm form;
    form.doktipus = vocab::kBook;
    return form;
}

bool ReservationDesk::fillFromCopy(const QString &barcode, ReservationForm &form) {
    if (barcode.trimmed().isEmpty()) return false;
    const auto row = ctx_.db.selectFirst(
        QStringLiteral("select szerzo,fc,ac,kotszam from konyv,kpld where kpld.vonalkod=:v and "
                       "konyv.id=kpld.id;"),
        {{QStringLiteral("v"), barcode.trimmed()}});
    if (!row) {
        ctx_.dialogs.message(QStringLiteral("A dokumentum nem található az adatbázisban!"));
        return false;
    }
    const auto fill = [&](QString &field, const char *column) {
        const QString value = row->text(QString::fromLatin1(column)).trimmed();
        if (!value.isEmpty()) field = value;
    };
    fill(form.szerzo, "szerzo");
    fill(form.cim, "fc");
    fill(form.alcim, "ac");
    fill(form.kotet, "kotszam");
    return true;
}

bool ReservationDesk::fillFromTitle(ReservationForm &form) {
    if (form.cim.trimmed().isEmpty()) return false;
    const auto row = ctx_.db.selectFirst(QStringLiteral("select szerzo,ac from konyv where fc=:f;"),
                                         {{QStringLiteral("f"), form.cim.trimmed()}});
    if (!row) return false;
    if (const QString a = row->text(QStringLiteral("szerzo")).trimmed(); !a.isEmpty())
        form.szerzo = a;
    if (const QString s = row->text(QStringLiteral("ac")).trimmed(); !s.isEmpty()) form.alcim = s;
    return true;
}

QString ReservationDesk::titleEntered(const QString &title) {
    // Loans keep their title without its first apostrophe: "%" in its place matches both.
    QString start = db::cutText(title.trimmed(), 63);
    const int apostrophe = start.indexOf(QLatin1Char('\''));
    if (apostrophe >= 0) start.replace(apostrophe, 1, QLatin1Char('%'));
    const auto loan =
        ctx_.db.selectFirst(QStringLiteral("select first 1 id from kolcson where cim like :p;"),
                            {{QStringLiteral("p"), start + QLatin1Char('%')}});
    mark_ = loan ? QStringLiteral("0") : QStringLiteral("1");
    markTitle_ = title.trimmed();
    marked_ = true;
    return mark_;
}

bool ReservationDesk::save(const ReservationForm &form, const QString &readerBarcode) {
    if (form.cim.trimmed().isEmpty() || readerBarcode.trimmed().isEmpty()) {
        ctx_.dialogs.message(kNeedTitleAndReader);
        return false;
    }
    // The reservation is the reader's whose barcode stands in the field now.
    const auto who = readerByBarcode(readerBarcode);
    if (!who) {
        ctx_.dialogs.message(kNeedTitleAndReader);
        return false;
    }
    reader_ = readerOf(*who);
    // A title filled in by a command, not typed, has not been checked yet.
    if (!marked_ || markTitle_ != form.cim.trimmed()) titleEntered(form.cim);

    const bool insert = newMode_ || loadedId_ <= 0;
    const qint64 id = insert ? ctx_.db.nextId(QStringLiteral("elojegyz")) : loadedId_;
    db::Params p = {{QStringLiteral("id"), id},
                    {QStringLiteral("olvid"), reader_->id},
                    {QStringLiteral("szerzo"), orNull(form.szerzo, 200)},
                    {QStringLiteral("cim"), orNull(form.cim, 250)},
                    {QStringLiteral("alcim"), orNull(form.alcim, 250)},
                    {QStringLiteral("kotet"), orNull(form.kotet, 100)},
                    {QStringLiteral("doktipus"), orNull(form.doktipus, 20)},
                    {QStringLiteral("megj"), orNull(form.megj, 500)},
                    {QStringLiteral("vissza"), mark_}};
    if (insert) {
        // The date of recording places the reservation in the queue of its title; editing
        // it later keeps its place.
        p.insert(QStringLiteral("datum"), ctx_.today);
        ctx_.db.exec(
            QStringLiteral(
                "insert into elojegyz (id,olvid,szerzo,cim,alcim,kotet,doktipus,megj,datum,"
                "vissza) values (:id,:olvid,:szerzo,:cim,:alcim,:kotet,:doktipus,:megj,"
                ":datum,:vissza)"),
            p);
    } else {
        ctx_.db.exec(
            QStringLiteral(
                "update elojegyz set olvid=:olvid, szerzo=:szerzo, cim=:cim, alcim=:alcim, "
                "kotet=:kotet, doktipus=:doktipus, megj=:megj, vissza=:vissza where id=:id"),
            p);
    }
    newMode_ = false;
    loadedId_ = id;
    list(ReservationOrder::Newest);
    return true;
}

std::optional<ReservationDesk::Loaded> ReservationDesk::select(int row) {
    if (row < 0 || row >= int(rows_.size())) return std::nullopt;
    const db::Row &listed = rows_[size_t(row)];
    const auto r =
        ctx_.db.selectFirst(QStringLiteral("select * from elojegyz where id=:id;"),
                            {{QStringLiteral("id"), listed.value(QStringLiteral("id"))}});
    if (!r) return std::nullopt;
    Loaded loaded;
    loaded.form.szerzo = r->text(QStringLiteral("szerzo"));
    loaded.form.cim = r->text(QStringLiteral("cim"));
    loaded.form.alcim = r->text(QStringLiteral("alcim"));
    loaded.form.kotet = r->text(QStringLiteral("kotet"));
    loaded.form.doktipus = r->text(QStringLiteral("doktipus"));
    loaded.form.megj = r->text(QStringLiteral("megj"));
    loaded.readerBarcode = listed.text(QStringLiteral("vonalkod")).trimmed();
    newMode_ = false;
    loadedId_ = r->toLongLong(QStringLiteral("id"));
    // Editing keeps what the reservation knows of the title until the title is changed.
    mark_ = r->text(QStringLiteral("vissza")).trimmed() == QLatin1String("1") ? QStringLiteral("1")
                                                                              : QStringLiteral("0");
    markTitle_ = loaded.form.cim.trimmed();
    marked_ = true;
    const auto who = readerByBarcode(loaded.readerBarcode);
    reader_ = who ? readerOf(*who) : std::nullopt;
    return loaded;
}

bool ReservationDesk::remove() {
    if (loadedId_ <= 0) return false;
    ctx_.db.exec(QStringLiteral("delete from elojegyz where id=:id"),
                 {{QStringLiteral("id"), loadedId_}});
    loadedId_ = 0;
    newMode_ = false;
    list(order_, letters_);
    return true;
}

} // namespace kodrix::circulation
