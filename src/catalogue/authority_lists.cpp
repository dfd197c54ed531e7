/*
 * Reads and maintains the publisher (kiadok), genre (mufaj), subject heading (targyszo) and author
 * (szerzok) tables. Publishers and genres are kept per document type, using the type given at
 * construction. Subject headings are checked for duplicates across all types, although each new
 * heading records the type. Name lists are sorted with the Hungarian ICU collation. The editor
 * factories only set table and columns; the show methods give each editor its query and defaults,
 * then load it.
 */
#include "authority_lists.h"

#include "library_lists.h"
#include "schema_tables.h"
#include "text_cut.h"

namespace kodrix {

QStringList AuthorityLists::publisherNames() {
    return namesOf(
        db_,
        QStringLiteral("select * from kiadok where doktipus=:t order by kiado collate HU_HU_ICU;"),
        QStringLiteral("kiado"), {{QStringLiteral("t"), type_}});
}

QStringList AuthorityLists::genreNames() {
    return namesOf(
        db_,
        QStringLiteral("select * from mufaj where doktipus=:t order by mufaj collate HU_HU_ICU;"),
        QStringLiteral("mufaj"), {{QStringLiteral("t"), type_}});
}

QStringList AuthorityLists::subjectHeadings() {
    return namesOf(db_,
                   QStringLiteral("select * from targyszo order by targyszo collate HU_HU_ICU;"),
                   QStringLiteral("targyszo"));
}

QStringList AuthorityLists::findPublishers(const QString &text) {
    // Compared as typed (not lower-cased); a text too long for the column finds nothing.
    const int width = db::columnWidth(QStringLiteral("kiadok"), QStringLiteral("kiado"));
    // A text exactly as long as the column is used as the pattern unchanged; any other text is
    // wrapped in '%'. With a width of 100, 98 characters give a 100-character pattern and are
    // searched, while 101 characters give 103 and find nothing.
    const QString pattern =
        db::charCount(text) == width ? text : QLatin1Char('%') + text + QLatin1Char('%');
    if (db::charCount(pattern) > width) return {};
    return namesOf(db_,
                   QStringLiteral("select * from kiadok where kiado like :p and doktipus=:t order "
                                  "by kiado collate HU_HU_ICU;"),
                   QStringLiteral("kiado"),
                   {{QStringLiteral("p"), pattern}, {QStringLiteral("t"), type_}});
}

// Publishers and genres share addOfType, so duplicates are checked within this window's document
// type only.
bool AuthorityLists::addPublisher(const QString &name) {
    return addOfType(QStringLiteral("kiadok"), QStringLiteral("kiado"), name);
}

bool AuthorityLists::addGenre(const QString &name) {
    return addOfType(QStringLiteral("mufaj"), QStringLiteral("mufaj"), name);
}

bool AuthorityLists::addOfType(const QString &table, const QString &column, const QString &name) {
    const QString text = db::cutToColumn(table, column, name);
    // A text of only blanks is rejected, but a non-blank text is checked and stored with its
    // blanks kept.
    if (text.trimmed().isEmpty()) return false;
    const db::Params p = {{QStringLiteral("k"), text}, {QStringLiteral("t"), type_}};
    // Table and column are this file's own names, never typed text.
    if (db_.selectFirst(
            QStringLiteral("select * from %1 where %2=:k and doktipus=:t;").arg(table, column), p))
        return false;
    db::Params row = p;
    // The key comes from the list's own table.
    row.insert(QStringLiteral("id"), db_.nextId(table));
    db_.exec(
        QStringLiteral("insert into %1 (id,doktipus,%2) values (:id,:t,:k)").arg(table, column),
        row);
    return true;
}

// Unlike addOfType, the duplicate check ignores doktipus, so a heading already entered under one
// type is not added again under another.
bool AuthorityLists::addSubject(const QString &heading) {
    // The heading is compared and stored as typed (as much as the column holds), so a heading
    // with an apostrophe is found again and not added twice.
    const QString text =
        db::cutToColumn(QStringLiteral("targyszo"), QStringLiteral("targyszo"), heading);
    if (text.trimmed().isEmpty()) return false;
    if (db_.selectFirst(QStringLiteral("select * from targyszo where targyszo=:s;"),
                        {{QStringLiteral("s"), text}}))
        return false;
    db_.exec(QStringLiteral("insert into targyszo (id,targyszo,doktipus) values (:id,:s,:t)"),
             {{QStringLiteral("id"), db_.nextId(QStringLiteral("targyszo"))},
              {QStringLiteral("s"), text},
              {QStringLiteral("t"), type_}});
    return true;
}

// An empty heading leaves the field as it is. Only the first character is upper-cased. For
// example, "Kert" plus "alma" with separator "; " gives "Kert; Alma".
QString AuthorityLists::appendSubject(const QString &subjects, const QString &heading,
                                      const QString &separator) {
    if (heading.isEmpty()) return subjects;
    QString picked = heading;
    picked[0] = picked.at(0).toUpper();
    return subjects.isEmpty() ? picked : subjects + separator + picked;
}

// The editor's query is not set here; showSubjects sets it before loading.
db::ListEditor AuthorityLists::subjectEditor() {
    return db::ListEditor(
        db_, QStringLiteral("targyszo"),
        {{QStringLiteral("targyszo"), QStringLiteral("Tárgyszó"), db::ListColumn::Kind::Text, 100},
         {QStringLiteral("szinonima"), QStringLiteral("Szinoníma"), db::ListColumn::Kind::Text,
          100}},
        QString());
}

db::ListEditor AuthorityLists::publisherEditor() {
    return db::ListEditor(
        db_, QStringLiteral("kiadok"),
        {{QStringLiteral("kiado"), QStringLiteral("Kiadó"), db::ListColumn::Kind::Text, 100}},
        QString());
}

db::ListEditor AuthorityLists::genreEditor() {
    return db::ListEditor(
        db_, QStringLiteral("mufaj"),
        {{QStringLiteral("mufaj"), QStringLiteral("Műfajok:"), db::ListColumn::Kind::Text, 60}},
        QString());
}

db::ListEditor AuthorityLists::authorEditor() {
    return db::ListEditor(
        db_, QStringLiteral("szerzok"),
        {{QStringLiteral("szerzo"), QStringLiteral("Szerző"), db::ListColumn::Kind::Text, 200},
         {QStringLiteral("testuleti"), QStringLiteral("Testületi"), db::ListColumn::Kind::Text, 1}},
        QString());
}

// sorted defaults to true; listSubjects passes false to get the rows without an order by.
void AuthorityLists::showSubjects(db::ListEditor &subjects, bool sorted) {
    subjects.setSelect(
        sorted ? QStringLiteral("select * from targyszo order by targyszo collate HU_HU_ICU;")
               : QStringLiteral("select * from targyszo;"),
        {});
    subjects.load();
}

// With no type given, the list shows this window's type sorted and registers doktipus=type_ as the
// editor's default. A given type shows that type's publishers unsorted and leaves the defaults
// untouched.
void AuthorityLists::showPublishers(db::ListEditor &publishers, const QString &documentType) {
    if (documentType.isEmpty()) {
        publishers.setSelect(
            QStringLiteral(
                "select * from kiadok where doktipus=:t order by kiado collate HU_HU_ICU;"),
            {{QStringLiteral("t"), type_}});
        publishers.setDefaults({{QStringLiteral("doktipus"), type_}});
    } else {
        publishers.setSelect(QStringLiteral("select * from kiadok where doktipus=:t;"),
                             {{QStringLiteral("t"), documentType}});
    }
    publishers.load();
}

void AuthorityLists::showGenres(db::ListEditor &genres) {
    genres.setSelect(
        QStringLiteral("select * from mufaj where doktipus=:t order by mufaj collate HU_HU_ICU;"),
        {{QStringLiteral("t"), type_}});
    genres.setDefaults({{QStringLiteral("doktipus"), type_}});
    genres.load();
}

// The initial gets a trailing '%', so an empty initial matches every author whose szerzo is not
// null.
void AuthorityLists::showAuthors(db::ListEditor &authors, const QString &initial) {
    authors.setSelect(QStringLiteral("Select * from szerzok where szerzo like :p;"),
                      {{QStringLiteral("p"), initial + QLatin1Char('%')}});
    authors.load();
}

void AuthorityLists::toggleCorporate(db::ListEditor &authors, int row) {
    // Row indexes outside the loaded rows are ignored.
    if (row < 0 || row >= authors.rowCount()) return;
    // Only the exact value "i" counts as corporate. Any other value, empty included, is turned
    // into "i", and "i" is cleared to an empty string.
    const bool corporate =
        authors.value(row, QStringLiteral("testuleti")).toString() == QLatin1String("i");
    authors.setValue(row, QStringLiteral("testuleti"), corporate ? QString() : QStringLiteral("i"));
    authors.saveRow(row, true);
}

} // namespace kodrix
