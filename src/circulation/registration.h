#pragma once

#include "circulation_context.h"
#include "reader_display.h"
#include "reader_search.h"
#include "shown_reader.h"

#include <optional>

namespace kodrix::circulation {

// The work of the registration page: finding readers, new readers with their checks, saving,
// the yearly and the AV registration, deleting, the card print and the postal-code list.
class Registration {
public:
    Registration(CirculationContext &ctx, ShownReader &reader);

    static const QString &helpText();

    // The pick-lists of the form, in Hungarian order.
    QStringList categories();
    QStringList occupations();
    QStringList workplaces();
    // Readers whose latest registration is not older than one year.
    int registeredCount();

    // Finds readers by a choice of "Keresés szempontja: "; the first one found is shown and
    // his visit recorded. False (with the message) when nobody was found.
    bool find(SearchBy by, const QString &text);
    // Shows the previous or next reader of the search; no visit is recorded.
    bool step(bool forward);
    bool hasResult() const { return search_.count() > 0; }

    // "Ú&j olvasó": a new reader with the defaults becomes the shown one.
    void newReader();
    bool isNewReaderMode() const { return newReaderMode_; }

    // The duplicate warnings of new-reader mode, on leaving the name or the barcode.
    void warnSameName(const QString &name);
    void warnSameBarcode(const QString &barcode);
    // Leaving "E-mail: ": false (after the message) when the address has no at sign.
    bool checkEmail(const QString &email);

    // Postal codes of the permanent (1) and temporary (2) address. Leaving the settlement
    // gives its code when the list knows it; leaving the code of a settlement the list did
    // not know adds it to the list.
    std::optional<QString> settlementLeft(int address, const QString &settlement);
    void postalCodeLeft(int address, const QString &settlement, const QString &code);

    // Leaving "Kategória:": the category's fee (nothing when it gives none) and, for a
    // registered member without a barcode, his automatic one.
    struct CategoryResult {
        std::optional<QString> fee;
        QString barcode;
    };
    CategoryResult categoryLeft(const QString &category, const QString &barcode);
    // The next automatic barcode of registered members: R00001, R00002...
    QString nextMemberBarcode();
    // "Média-tár tag:" ticked or unticked: false (after the message) when the category has
    // no AV right; the box must then be unticked.
    bool avAllowed(const QString &category);

    // " &Mentés": the checks in order, each stopping with its message; then the rules on the
    // AV right and the row is stored. *refused names the field of a refused value.
    bool save(const ReaderForm &form, QString *refused = nullptr);
    // "&Beiratkozás": registers the shown reader for a year from today.
    bool registerForYear(const ReaderForm &form, QString *refused = nullptr);
    // "AV beír": the AV registration from today, then the save. The form receives the new
    // values, also when the save stops.
    bool registerForAv(ReaderForm &form, QString *refused = nullptr);
    // "Törlés": the shown reader with his reservations, after the refusals and the question.
    bool removeReader();

    // " &Nyomtatás": the reader's lines for the card editor.
    QStringList printLines() const;

private:
    bool store(const ReaderForm &form, QString *refused, bool isRegistration);

    CirculationContext &ctx_;
    ShownReader &reader_;
    ReaderDisplay display_;
    ReaderSearch search_;
    bool newReaderMode_ = false;
    bool postalCodeUnknown_[2] = {false, false};
};

} // namespace kodrix::circulation
