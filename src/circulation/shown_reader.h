#pragma once

#include "reader_record.h"

#include <QObject>

namespace kodrix::circulation {

// The reader the pages of the circulation window share: the row the last search loaded (or
// the new reader being typed), with what showing him worked out for the other pages.
class ShownReader : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool isLoaded() const { return loaded_; }
    // A stored reader, not a new one still being typed.
    bool isStored() const;
    const Record &row() const { return row_; }
    QVariant value(const QString &column) const { return row_.value(column); }
    qint64 id() const { return row_.value(QStringLiteral("id")).toLongLong(); }
    QString barcode() const { return row_.value(QStringLiteral("vonalkod")).toString().trimmed(); }
    // A stored reader with a barcode: lending needs one.
    bool isReady() const { return isStored() && !barcode().isEmpty(); }

    // Set when the reader is shown: the address line, the category's fee and loan limit
    // (empty when the category gives none).
    QString addressLine;
    QString feeText;
    QString loanLimitText;

    // Replaces the row (a search, paging, a new reader) and tells the pages.
    void load(const Record &row);
    // The row as stored again (a save, a registration), same reader.
    void update(const Record &row);
    // Columns the program changed in the stored row behind the pages' back (a reminder
    // counted while the reader is shown): taken into the row quietly, so that typing on the
    // pages goes on and a later save keeps them.
    void takeStored(const Record &values);
    // The same for a reader's row changed by his key: taken only when he is the one shown.
    void takeCounted(qint64 id, const Record &values);
    void clear();
    // Called once the reader's checks have run: the pages add their own part of showing him.
    void announceShown();

Q_SIGNALS:
    void changed();
    void shown();

private:
    Record row_;
    bool loaded_ = false;
};

// The reader's permanent address as one line: postal code, settlement, street.
QString addressLine(const Record &row);

} // namespace kodrix::circulation
