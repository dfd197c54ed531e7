#pragma once

#include "reader_record.h"

#include <optional>

namespace kodrix::circulation {

// The choices of "Keresés szempontja: ", in the order of the list.
enum class SearchBy { Barcode, Name, RegNumber, Id, Email };
const QStringList &searchChoices();

// How a page turns typed text into a pattern: the registration page finds a name or an
// e-mail address anywhere in the text, cut to 30 characters.
struct SearchRules {
    bool anywhere = true; // "%text%"; otherwise "text%"
    int patternLength = 30;
    bool exactEmail = false;
};

// Finds readers and steps through what was found. A search keeps the keys of the readers it
// found, in order; a reader's row is read when he is shown, so that a search that finds
// thousands of readers reads only their keys and names.
class ReaderSearch {
public:
    explicit ReaderSearch(db::Database &db, SearchRules rules = {});

    // Runs a search; the first reader found becomes current. Returns how many were found.
    int run(SearchBy by, const QString &text);
    // The pattern a name or e-mail search binds for a text.
    QString pattern(const QString &text) const;

    SearchBy by() const { return by_; }
    int count() const { return int(ids_.size()); }
    int position() const { return position_; }
    std::optional<Record> current();

    // The previous or next reader after `shown`. Under "Nyilv. szám szerint" and "Sorszám
    // szerint" this is the reader whose number is one less or one more; stepping back from a
    // number below 2, or forward from one of 0 or less, moves within the result instead, as
    // any other choice does. Nothing at either end of the result, or when no reader has the
    // number (notFound is then set).
    std::optional<Record> step(bool forward, const Record &shown, bool *notFound = nullptr);

private:
    std::optional<Record> stepInResult(bool forward);

    db::Database &db_;
    SearchRules rules_;
    SearchBy by_ = SearchBy::Barcode;
    std::optional<Record> load(qint64 id);

    QList<qint64> ids_;
    int position_ = -1;
};

} // namespace kodrix::circulation
