#pragma once

#include <QStringList>

namespace kodrix {

// The eight document types of the stock, in the order the lists, closings and choices give them.
inline const QStringList &stockDocumentTypes() {
    static const QStringList t = {"Könyv",        "AV",      "Multimédia", "Hangzó",
                                  "Szakdolgozat", "E-könyv", "Periodika",  "Régi könyv"};
    return t;
}

} // namespace kodrix
