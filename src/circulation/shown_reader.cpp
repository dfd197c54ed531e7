/*
 * Keeps the circulation window's current reader row and signals the pages when it changes. load
 * and clear reset the fee and loan-limit texts, while update keeps them. takeStored merges columns
 * without any signal.
 */
#include "shown_reader.h"

namespace kodrix::circulation {

bool ShownReader::isStored() const {
    // Needs a non-null id above zero, so a loaded row without an id, or with id 0, is not stored.
    return loaded_ && !row_.value(QStringLiteral("id")).isNull() && id() > 0;
}

void ShownReader::load(const Record &row) {
    row_ = row;
    loaded_ = true;
    addressLine = circulation::addressLine(row);
    feeText.clear();
    loanLimitText.clear();
    Q_EMIT changed();
}

void ShownReader::update(const Record &row) {
    row_ = row;
    loaded_ = true;
    addressLine = circulation::addressLine(row);
    Q_EMIT changed();
}

void ShownReader::takeStored(const Record &values) {
    // Each key overwrites or adds its column and nothing is emitted, so the pages keep what is
    // being typed.
    for (auto it = values.begin(); it != values.end(); ++it)
        row_.insert(it.key(), it.value());
}

void ShownReader::takeCounted(qint64 id, const Record &values) {
    // Does nothing when no stored reader is shown or the ids differ.
    if (isStored() && this->id() == id) takeStored(values);
}

void ShownReader::clear() {
    row_.clear();
    loaded_ = false;
    addressLine.clear();
    feeText.clear();
    loanLimitText.clear();
    Q_EMIT changed();
}

void ShownReader::announceShown() {
    Q_EMIT shown();
}

// An empty part is dropped with its separator: "1011", "Budapest", "Fő u. 1" give "1011 Budapest,
// Fő u. 1"; with no town, "1011 Fő u. 1".
QString addressLine(const Record &row) {
    QString line;
    const QString code = row.value(QStringLiteral("allirsz")).toString().trimmed();
    const QString town = row.value(QStringLiteral("allvaros")).toString().trimmed();
    if (!code.isEmpty()) line += code + QLatin1Char(' ');
    if (!town.isEmpty()) line += town + QStringLiteral(", ");
    line += row.value(QStringLiteral("allcim")).toString().trimmed();
    return line;
}

} // namespace kodrix::circulation
