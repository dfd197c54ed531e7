#include "app_messages.h"
#include "catalogue_index.h"
#include "database.h"
#include "dates.h"
#include "fomenu.h"
#include "instance_marker.h"
#include "options.h"
#include "qt_dialogs.h"
#include "startup.h"
#include "termination.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

#include <cstdio>

using namespace kodrix;

int main(int argc, char **argv) {
    blockTerminationSignals();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const Options options = parseOptions(arguments);
    switch (options.outcome) {
    case Options::Outcome::Help:
    case Options::Outcome::Version:
        std::fputs(options.text.toLocal8Bit().constData(), stdout);
        return 0;
    case Options::Outcome::Error:
        std::fputs(options.text.toLocal8Bit().constData(), stderr);
        return 2;
    case Options::Outcome::Run:
        break;
    }

    QApplication app(argc, argv);
    quitOnTerminationSignals();
    QApplication::setApplicationName(QStringLiteral("kodrix"));
    QApplication::setApplicationVersion(QStringLiteral(KODRIX_VERSION));
    QApplication::setApplicationDisplayName(Tfomenu::kApplicationTitle);
    QApplication::setWindowIcon(applicationIcon());
    QTranslator qtHungarian;
    if (qtHungarian.load(QLocale(QLocale::Hungarian), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtHungarian);
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));

    QtDialogs dialogs;
    Folders folders;
    if (!prepareFolders(options, dialogs, folders)) return 1;

    // A second start is told that the program runs already, and goes on.
    InstanceMarker marker;
    if (!marker.registerMarker()) dialogs.message(msg::kAlreadyRunning);
    // A termination signal during start-up ends the program at the next step.
    if (terminationRequested()) return 0;

    db::Database database;
    QString startNote;
    if (!openDatabase(database, options, folders, dialogs, &startNote)) return 1;
    if (terminationRequested()) return 0;

    db::SystemClock clock;
    Tfomenu mainWindow(database, dialogs, clock, folders.data, folders.work);
    dialogs.setParent(&mainWindow);
    // The catalogue is read into the search index on a thread of its own; the window is
    // usable at once, and searches run on the database until the index is ready.
    auto index = std::make_shared<CatalogueIndex>();
    index->buildInBackground(database.connectionSpec());
    registerModules(mainWindow, index);
    if (!startNote.isEmpty()) mainWindow.setStatusText(startNote);
    // Without a window manager "maximised" means nothing: the window takes the screen itself.
    if (const QScreen *screen = mainWindow.screen())
        mainWindow.setGeometry(screen->availableGeometry());
    mainWindow.showMaximized();
    if (terminationRequested()) return 0;
    return app.exec();
}
