/*
 * Turns the program's argument list into an Options value. It declares the accepted switches on a
 * QCommandLineParser and builds a Hungarian usage text from Qt's help. It then checks parse
 * errors, stray arguments, help and version in that order, and each of these ends the parse with
 * its outcome and text. Only when none applies are the folder, database and login values copied
 * over, with the outcome left at Run.
 */
#include "options.h"

#include <QCommandLineParser>

namespace kodrix {

Options parseOptions(const QStringList &arguments) {
    Options o;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Kodrix egyfelhasználós integrált könyvtári rendszer"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Ez a súgó."));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("A program verziója."));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QStringLiteral("Az adatmappa (alapértelmezés: $KODRIX_DATA, "
                                                    "különben ~/.local/share/kodrix)."),
                                     QStringLiteral("DIR"));
    const QCommandLineOption workDir(
        QStringLiteral("work-dir"),
        QStringLiteral("A munkamappa a kimeneti fájloknak "
                       "(alapértelmezés: a dokumentumok mappa Kodrix mappája)."),
        QStringLiteral("DIR"));
    const QCommandLineOption database(QStringLiteral("database"),
                                      QStringLiteral("Másik adatbázis: fájl, vagy "
                                                     "gép[/port]:útvonal egy Firebird szerveren."),
                                      QStringLiteral("DB"));
    const QCommandLineOption user(QStringLiteral("user"),
                                  QStringLiteral("Felhasználó az adatbázishoz (SYSDBA)."),
                                  QStringLiteral("NAME"));
    const QCommandLineOption password(QStringLiteral("password"),
                                      QStringLiteral("Jelszó az adatbázishoz."),
                                      QStringLiteral("PASSWORD"));
    const QCommandLineOption demo(
        QStringLiteral("demo"),
        QStringLiteral("Új adatbázis egy bemutató könyvtárral (üres adatmappában)."));
    parser.addOptions({help, version, dataDir, workDir, database, user, password, demo});

    // Qt's usage line names the running file; ours names the program.
    QString usage = parser.helpText().section(QLatin1Char('\n'), 1);
    // Qt's English switch heading is put into Hungarian, and the Hungarian usage line goes in
    // front of what remains of Qt's help.
    usage.replace(QStringLiteral("Options:"), QStringLiteral("Kapcsolók:"));
    usage.prepend(QStringLiteral("Használat: kodrix [kapcsolók]\n"));
    // A failed parse ends as Error. The text names the unknown switches when there are any;
    // otherwise it gives Qt's own error with its missing-value phrase put into Hungarian. The
    // usage follows in either case.
    if (!parser.parse(arguments)) {
        o.outcome = Options::Outcome::Error;
        const QStringList unknown = parser.unknownOptionNames();
        o.text =
            unknown.isEmpty()
                ? QStringLiteral("Hibás parancssor: %1")
                      .arg(QString(parser.errorText())
                               .replace(QStringLiteral("Missing value after"),
                                        QStringLiteral("Hiányzik az érték:")))
                : QStringLiteral("Ismeretlen kapcsoló: %1").arg(unknown.join(QStringLiteral(", ")));
        o.text += QStringLiteral("\n\n") + usage;
        return o;
    }
    // Any word that is not a switch is refused, e.g. "kodrix foo" gives Error naming foo, followed
    // by the usage.
    if (!parser.positionalArguments().isEmpty()) {
        o.outcome = Options::Outcome::Error;
        o.text = QStringLiteral("Ismeretlen argumentum: %1\n\n%2")
                     .arg(parser.positionalArguments().join(QLatin1Char(' ')), usage);
        return o;
    }
    // Help is checked before version, so "--help --version" prints only the usage.
    if (parser.isSet(help)) {
        o.outcome = Options::Outcome::Help;
        o.text = usage;
        return o;
    }
    if (parser.isSet(version)) {
        o.outcome = Options::Outcome::Version;
        o.text = QStringLiteral("kodrix %1\n").arg(QStringLiteral(KODRIX_VERSION));
        return o;
    }
    // A switch not given yields an empty value here, which later code reads as "use the default".
    o.dataDir = parser.value(dataDir);
    o.workDir = parser.value(workDir);
    o.database = parser.value(database);
    // User and password are overwritten only when given, so the struct's defaults stay otherwise.
    if (parser.isSet(user)) o.user = parser.value(user);
    if (parser.isSet(password)) o.password = parser.value(password);
    o.demo = parser.isSet(demo);
    return o;
}

} // namespace kodrix
