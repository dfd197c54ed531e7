#pragma once

#include <QString>

// What the catalogue search ("Keresés") says in message boxes.
namespace kodrix::msg {

// A search refused before it runs.
inline const QString kSearchTooShort = QStringLiteral("Kérem adjon meg pontosabb adatot!");
inline const QString kYearDigits =
    QStringLiteral("A kiadási évet négy számjeggyel adja meg, például: 1990");

// The periodical search ("Keresés: Időszaki kiadványok").
inline const QString kPeriodicalSearchAdvice = QStringLiteral(
    "Az egyes számok megtekintéséhez kattintson felül a \"Lapadatok\" vagy a \"Cardex\" oldalra!");

} // namespace kodrix::msg
