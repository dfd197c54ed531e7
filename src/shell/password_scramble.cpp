#include "password_scramble.h"

#include "text_file.h"

namespace kodrix {

namespace {
constexpr int kMaxLength = 12;
const QString kFixedKey = QStringLiteral("K8w=)(#éóp");
} // namespace

const QString kPasswordCharactersMessage = QStringLiteral(
    "Érvénytelen jelszó!\nA jelszóban csak ezek használhatók: az angol ábécé kis- és nagybetűi, "
    "a magyar ékezetes betűk (á, é, í, ó, ö, ő, ú, ü, ű és nagybetűik), más közép-európai ékezetes "
    "betűk (például ä, č, ł, ř, š, ž), számjegyek, szóköz és írásjelek. Cirill és görög betű, "
    "emodzsi vagy más jel nem használható.");

bool passwordFitsCodePage(const QString &password) {
    return fromWin1250(toWin1250(password)) == password;
}

QString scramblePassword(const QString &loginId, const QString &password) {
    const QByteArray key = toWin1250(loginId + kFixedKey).left(kMaxLength);
    const QByteArray plain = toWin1250(password).left(kMaxLength);
    QByteArray out;
    for (int i = 0; i < plain.size(); ++i) {
        const int k = i < key.size() ? uchar(key.at(i)) : 0;
        int c = k ^ uchar(plain.at(i));
        if (c < 33) c += 199;
        out.append(char(c));
    }
    return fromWin1250(out);
}

} // namespace kodrix
