#pragma once

#include <QString>

namespace kodrix {

// The stored form of a librarian's password: the password's Windows-1250 bytes XOR-ed with
// a key made of the login ID and a fixed text; results below 33 are moved up by 199 so that
// no control character is stored. At most 12 characters. The same password gives different
// texts under different IDs. Stored as the Windows-1250 reading of the result bytes.
QString scramblePassword(const QString &loginId, const QString &password);

// Every character of the password is in the Windows-1250 code page. The scramble turns any
// other character into "?", so such a password would let in every other text of the same
// length with "?" or another foreign character in those places: it is refused when set and
// at login (msg::kPasswordCharacters says which characters can be used).
bool passwordFitsCodePage(const QString &password);

} // namespace kodrix
