#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace kodrix {

// The function-key file kodrix.ini: eleven lines, the texts of F2 to F12 in order.
namespace function_keys {

constexpr int kCount = 11;

QString filePath(const QString &workDir);
// The eleven texts of the file (a short file gives empty texts at its end); nothing when the
// file cannot be opened.
std::optional<QStringList> read(const QString &path);
// Writes the file anew with exactly eleven lines; a failed write keeps the old file.
bool write(const QString &path, const QStringList &texts, QString *error = nullptr);

} // namespace function_keys

} // namespace kodrix
