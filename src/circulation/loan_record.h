#pragma once

#include "copy_text.h"
#include "database.h"
#include "document_key.h"

#include <QDate>
#include <QString>
#include <optional>

namespace kodrix::circulation {

// One current loan (a kolcson row).
struct Loan {
    qint64 id = 0;
    qint64 olvid = 0;
    QString vonalkod;
    int statusz = 0; // renewals so far
    QDate kolcsdatum;
    QDate lejardatum;
    QString doktipus;
    QString szerzo;
    QString cim;
    QString kotet;
    QVariant lszam;
    bool elteve = false;
    QString kvtaros;

    bool isIssue() const;
    bool isOverdue(const QDate &today) const { return lejardatum.isValid() && lejardatum < today; }
    static Loan from(const db::Row &row);
};

// A copy with its record as the document panel shows it.
struct CopyView : db::CopyText {
    QString doktipus;
    QString lszam;
    QString lszam2;
    QString kotszam;
    QString vonalkod;
    QString statusz;
    QString megj;

    static CopyView from(const db::Row &row);
};

} // namespace kodrix::circulation
