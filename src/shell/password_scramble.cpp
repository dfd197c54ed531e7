/*
 * Turns a librarian's password into its stored form and checks that the password survives the
 * Windows-1250 round trip. The scramble works on bytes, one key byte per password byte.
 */
#include "password_scramble.h"

#include "text_file.h"

namespace kodrix {

namespace {
constexpr int kMaxLength = 12;
const QString kFixedKey = QStringLiteral("K8w=)(#éóp");
} // namespace

bool passwordFitsCodePage(const QString &password) {
    return fromWin1250(toWin1250(password)) == password;
}

QString scramblePassword(const QString &loginId, const QString &password) {
    const QByteArray key = toWin1250(loginId + kFixedKey).left(kMaxLength);
    const QByteArray plain = toWin1250(password).left(kMaxLength);
    QByteArray out;
    for (int i = 0; i < plain.size(); ++i) {
        // Past the key's end the key byte is 0, so the password byte is kept as it is.
        const int k = i < key.size() ? uchar(key.at(i)) : 0;
        int c = k ^ uchar(plain.at(i));
        // Equal key and password bytes give 0, which is stored as 199.
        if (c < 33) c += 199;
        out.append(char(c));
    }
    return fromWin1250(out);
}

} // namespace kodrix
