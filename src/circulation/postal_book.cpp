/*
 * Keeps the postakonyv table of mailed items. A list editor loads and saves its rows, while direct
 * statements empty the table and insert a reader's row. Parcel labels are built as text lines from
 * the library's settings address and the reader's permanent address, then turned into a plain-text
 * report. The list prints as a landscape grid over the editor's rows. save() and clear() read the
 * list again afterwards, so the editor matches the table.
 */
#include "postal_book.h"

#include "dialogs.h"
#include "grid_print.h"
#include "library_settings.h"
#include "list_model.h"
#include "text_print.h"

namespace kodrix::circulation {

namespace {

using db::ListColumn;

// The editor's columns are key, name, settlement, postal code and weight; only the key is declared
// an integer, and the rest use the default kind.
QList<ListColumn> postalColumns() {
    return {{QStringLiteral("id"), QStringLiteral("Sorszám"), ListColumn::Kind::Integer},
            {QStringLiteral("nev"), QStringLiteral("Név")},
            {QStringLiteral("telepules"), QStringLiteral("Település")},
            {QStringLiteral("irszam"), QStringLiteral("Ir. szám")},
            {QStringLiteral("suly"), QStringLiteral("Súly")}};
}

// A missing column and a null value both give an empty text; surrounding spaces are dropped, so a
// value of only spaces counts as empty.
QString textOf(const Record &row, const char *column) {
    return row.value(QString::fromLatin1(column)).toString().trimmed();
}

const QString kBlind = QStringLiteral("Vakok részére \"hangoskönyv\"");

} // namespace

PostalBook::PostalBook(db::Database &db, Dialogs &dialogs)
    : db_(db), dialogs_(dialogs), list_(db, QStringLiteral("postakonyv"), postalColumns(),
                                        QStringLiteral("Select * from postakonyv order by id;")) {}

void PostalBook::load() {
    list_.load();
}

void PostalBook::save() {
    list_.saveAll(true);
    // Rows added from the lending page meanwhile show too.
    list_.load();
}

bool PostalBook::clear() {
    // When there is nothing to delete, no question is asked, but the list is still read again so
    // it matches the empty table.
    if (db_.scalar(QStringLiteral("select count(*) from postakonyv")).toInt() == 0) {
        list_.load();
        return false;
    }
    if (!dialogs_.confirmDelete()) return false;
    // Deletes straight in the table and then reads the list again; the editor's own rows are not
    // saved first.
    db_.exec(QStringLiteral("delete from postakonyv"));
    list_.load();
    return true;
}

qint64 PostalBook::addReader(const Record &reader) {
    const qint64 id = db_.nextId(QStringLiteral("postakonyv"));
    // Empty texts are stored as NULL; the weight (suly) is not written, so it is left to be typed
    // on the book page.
    const auto orNull = [](const QString &text) {
        return text.isEmpty() ? QVariant() : QVariant(text);
    };
    db_.exec(QStringLiteral("insert into postakonyv (id,nev,irszam,telepules) "
                            "values (:id,:nev,:irszam,:telepules);"),
             {{QStringLiteral("id"), id},
              {QStringLiteral("nev"), orNull(textOf(reader, "nev"))},
              {QStringLiteral("irszam"), orNull(textOf(reader, "allirsz"))},
              {QStringLiteral("telepules"), orNull(textOf(reader, "allvaros"))}});
    return id;
}

LabelSender PostalBook::sender() {
    const LibraryAddress library = LibrarySettings(db_).address();
    LabelSender s;
    s.name = library.kvtnev.trimmed();
    s.settlement = library.telepules.trimmed();
    s.address = library.kvtcim.trimmed();
    s.postalCode = library.irszam.trimmed();
    return s;
}

std::vector<LabelLine> PostalBook::labelLines(const LabelSender &library, const Record &reader) {
    std::vector<LabelLine> out;
    // Plain lines are ordinary size; only the two "Ajánlott!" lines are pushed as large.
    const auto line = [&](const QString &text) { out.push_back({text, false}); };
    const auto blanks = [&](int count) {
        for (int i = 0; i < count; ++i)
            line(QStringLiteral(" "));
    };
    // A line that only prints when its value exists.
    const auto present = [&](int indent, const QString &value) {
        // For example, present(37, "Kiss Anna") adds the name after 37 spaces, while an empty
        // value adds no line at all, so the label gets shorter instead of showing a gap.
        if (!value.isEmpty()) line(QString(indent, QLatin1Char(' ')) + value);
    };
    const QString name = textOf(reader, "nev");
    const QString settlement = textOf(reader, "allvaros");
    const QString street = textOf(reader, "allcim");
    const QString code = textOf(reader, "allirsz");

    // To the reader.
    line(QStringLiteral("  Feladó:"));
    present(2, library.name);
    // The library's settlement, address and postal code always print, even when empty, unlike its
    // name.
    line(QStringLiteral("  ") + library.settlement);
    line(QStringLiteral("  ") + library.address);
    line(QStringLiteral("  ") + library.postalCode);
    blanks(6);
    // The addressee block is indented 37 columns, and the row of 67 underscores below separates
    // the two labels.
    present(37, name);
    blanks(1);
    present(37, settlement);
    present(37, street);
    blanks(1);
    present(37, code);
    blanks(2);
    out.push_back({QStringLiteral("     Ajánlott!"), true});
    blanks(1);
    line(QStringLiteral("  ") + kBlind);
    blanks(1);
    line(QString(67, QLatin1Char('_')));
    blanks(2);

    // Back to the library.
    line(QStringLiteral("  Feladó:"));
    // On the return label the reader is the sender, with his name at 3 columns and the rest at 2,
    // and the library is the addressee at 46.
    present(3, name);
    present(2, settlement);
    present(2, street);
    present(2, code);
    blanks(6);
    present(46, library.name);
    blanks(1);
    present(46, library.settlement);
    present(46, library.address);
    blanks(2);
    present(46, library.postalCode);
    blanks(2);
    // Unlike the first label, these two closing lines have no indent.
    out.push_back({QStringLiteral("Ajánlott!"), true});
    blanks(1);
    line(kBlind);
    return out;
}

report::BandReport PostalBook::labels(const Record &reader) {
    report::TextPrint text;
    text.title = QStringLiteral("Csomagcimke");
    text.pointSize = 10;
    for (const LabelLine &l : labelLines(sender(), reader)) {
        text.lines << l.text;
        // Each text line gets a matching size entry, 12 for large lines and 0 for the others, so
        // lines and lineSizes stay the same length.
        text.lineSizes.push_back(l.large ? 12 : 0);
    }
    return report::textReport(text);
}

report::BandReport PostalBook::listReport() {
    // The grid prints from a model over the list editor, so it shows what the editor holds rather
    // than reading the table again.
    ListModel shown(list_);
    report::GridPrint options;
    options.title = QStringLiteral("Postakönyv");
    options.orientation = report::Orientation::Landscape;
    return report::gridReport(shown, options);
}

} // namespace kodrix::circulation
