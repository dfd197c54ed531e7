/*
 * Holds the start-up steps main() runs in order. These are the icon, resolving and creating the
 * data and working folders, and opening or creating the database, which also mends interrupted
 * restores and backups. The last step wires each menu command to a factory for its window.
 * Failures are reported through the Dialogs passed in and answered with false, so the caller only
 * decides whether to stop.
 */
#include "startup.h"

#include "allomany.h"
#include "anniversaries_window.h"
#include "app_messages.h"
#include "beiratkozas.h"
#include "catalogue_index.h"
#include "csoplkvgy.h"
#include "desiderata_window.h"
#include "dialogs.h"
#include "expenses_window.h"
#include "fbill.h"
#include "fomenu.h"
#include "hangzo.h"
#include "interlibrary_window.h"
#include "jelszo1.h"
#include "jelszo2.h"
#include "kat_kv.h"
#include "ker_rkv.h"
#include "kereskv.h"
#include "konyvtar.h"
#include "konyvtaros.h"
#include "latogato.h"
#include "leltarkv.h"
#include "library_settings.h"
#include "main_database.h"
#include "marc_export_page.h"
#include "olvstatus.h"
#include "regikv.h"
#include "sample_library.h"
#include "sample_readers.h"
#include "selejtj.h"
#include "statisztika.h"
#include "ujsag.h"
#include "ujsag_kereses.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// The icons are a resource of this static library: it is registered by hand, since nothing
// else would pull it into the program.
static void registerIconResource() {
    Q_INIT_RESOURCE(kodrix);
}

namespace kodrix {

QIcon applicationIcon() {
    // The resource is registered on each call before its files are looked up; without it the
    // ":/kodrix/icons" paths would find nothing.
    registerIconResource();
    QIcon icon;
    // One file per size lets the platform pick the closest, e.g. kodrix-48.png where 48 pixels are
    // wanted.
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/kodrix/icons/kodrix-%1.png").arg(size), QSize(size, size));
    return icon;
}

QString defaultWorkDir() {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // When the platform reports no documents folder, the home folder is used instead, giving
    // "<home>/Kodrix".
    if (documents.isEmpty()) documents = QDir::homePath();
    return QDir(documents).filePath(QStringLiteral("Kodrix"));
}

bool prepareFolders(const Options &options, Dialogs &dialogs, Folders &folders) {
    folders.data = db::resolveDataDir(options.dataDir);
    // A named working folder is made absolute against the current directory, so relative and
    // absolute names both end as absolute paths.
    folders.work =
        QDir(options.workDir.isEmpty() ? defaultWorkDir() : options.workDir).absolutePath();
    for (const QString &dir : {folders.data, folders.work}) {
        // mkpath also succeeds when the folder already exists, so only a folder that cannot be
        // made stops the start. The data folder is tried first, and on its failure the working
        // folder is not tried.
        if (!QDir().mkpath(dir)) {
            dialogs.error(msg::kFolderNotCreated.arg(dir));
            return false;
        }
    }
    // The engine is prepared only after both folders exist.
    db::prepareEmbeddedEngine(folders.data);
    return true;
}

bool openDatabase(db::Database &db, const Options &options, const Folders &folders,
                  Dialogs &dialogs, QString *note) {
    QStringList mended;
    db::ConnectionSpec connection;
    // With no database named, the main database file of the data folder is used.
    connection.database =
        options.database.isEmpty() ? db::mainDatabasePath(folders.data) : options.database;
    connection.user = options.user;
    connection.password = options.password;
    // A local file is made absolute; a server spec such as host:path is left as typed.
    if (!connection.isServer()) connection.database = QDir(connection.database).absolutePath();
    // A demo needs a fresh main database. Naming another database, or a main file that already
    // exists, refuses it before anything is opened.
    if (options.demo && (!options.database.isEmpty() || QFileInfo::exists(connection.database))) {
        dialogs.error(msg::kDemoNeedsNewDatabase.arg(connection.database));
        return false;
    }
    try {
        const bool isMain = options.database.isEmpty();
        // The restore is finished first, since it may put the main file in place and so changes
        // the existence check that follows.
        if (isMain && db::finishInterruptedRestore(connection.database))
            mended.append(msg::kRestoreFinished);
        if (isMain && !QFileInfo::exists(connection.database)) {
            const QStringList kept = db::keptDatabases(connection.database);
            // With no kept databases, a missing main file is simply created. With some, the user
            // must answer Yes; No stops the start after a message.
            if (!kept.isEmpty() &&
                !dialogs.confirmWith(
                    msg::kMainDatabaseMissing.arg(connection.database, kept.join(QLatin1Char('\n')),
                                                  QFileInfo(connection.database).fileName()),
                    QStringLiteral("Igen"), QStringLiteral("Nem"))) {
                dialogs.message(msg::kEmptyLibraryNotCreated);
                return false;
            }
        }
        // Only the main database of the data folder is created by the program itself; the
        // sample library goes into the new file before it takes its name.
        std::function<void(db::Database &)> fillNew;
        // fillNew stays empty unless the demo was asked for, so a normal new database gets nothing
        // beyond what openMainDatabase adds.
        if (options.demo)
            fillNew = [](db::Database &d) {
                SampleLibrary().fill(d);
                circulation::SampleReaders().fill(d);
                circulation::SampleLoans().fill(d);
            };
        db::openMainDatabase(db, connection, isMain, fillNew);
        // A backup lock on a server is only reported, while a local one is ended here and noted
        // for the status line.
        if (connection.isServer()) {
            if (db::isUnderBackupLock(db))
                dialogs.message(msg::kStalledBackupOnServer.arg(connection.database));
        } else if (db::endStalledBackup(db)) {
            mended.append(msg::kStalledBackupEnded);
        }
        // The repairs are joined with spaces into one status text, which is empty when nothing was
        // mended.
        if (note) *note = mended.join(QLatin1Char(' '));
        return true;
    } catch (const db::RefusedDatabase &e) {
        // A refused database is told apart by its reason: a newer version gets its own message,
        // and every other reason gets the damaged-file one.
        if (e.reason() == db::RefusedDatabase::Reason::NewerVersion)
            dialogs.error(msg::kDatabaseTooNew.arg(connection.database, e.text()));
        else
            dialogs.error(msg::kDatabaseDamaged.arg(connection.database, e.text()));
        return false;
    } catch (const db::DbError &e) {
        // An engine error meaning another running program holds the file gets its own message,
        // without the engine text.
        if (db::isDatabaseInUse(e))
            dialogs.error(msg::kDatabaseInUse.arg(connection.database));
        else
            dialogs.error(msg::kDatabaseNotOpened.arg(connection.database, e.text()));
        return false;
    }
}

void registerModules(Tfomenu &mainWindow, std::shared_ptr<CatalogueIndex> index) {
    // Each module adds its commands here as it is built.
    mainWindow.setWindowFactory(cmd::Login,
                                [](AppContext &c) -> QWidget * { return new Tjelszo1(c); });
    mainWindow.setWindowFactory(cmd::PasswordChange,
                                [](AppContext &c) -> QWidget * { return new Tjelszo2(c); });
    mainWindow.setWindowFactory(cmd::Librarians,
                                [](AppContext &c) -> QWidget * { return new Tkonyvtaros(c); });
    mainWindow.setWindowFactory(cmd::LibraryData,
                                [](AppContext &c) -> QWidget * { return new Tkonyvtar(c); });
    mainWindow.setWindowFactory(cmd::ReaderStatuses,
                                [](AppContext &c) -> QWidget * { return new Tolvstatus(c); });
    mainWindow.setWindowFactory(cmd::FunctionKeys,
                                [](AppContext &c) -> QWidget * { return new Tfbill(c); });
    // The wish list is kept where the library data say so; otherwise the command stays disabled.
    mainWindow.setWindowFactory(cmd::Desiderata,
                                [](AppContext &c) -> QWidget * { return new Tdesid(c); });
    // Stays false when the settings cannot be read, so a database error leaves the wish list
    // command disabled rather than stopping the start.
    bool wishList = false;
    try {
        wishList = LibrarySettings(mainWindow.context().db).desiderataEnabled();
    } catch (const db::DbError &) {
    }
    mainWindow.setCommandEnabled(cmd::Desiderata, wishList);
    mainWindow.setWindowFactory(cmd::Anniversaries,
                                [](AppContext &c) -> QWidget * { return new Tevfordulo(c); });
    mainWindow.setWindowFactory(cmd::Expenses,
                                [](AppContext &c) -> QWidget * { return new Tkiadas(c); });
    mainWindow.setWindowFactory(cmd::InterLibraryLoans,
                                [](AppContext &c) -> QWidget * { return new Tkvkozi(c); });
    mainWindow.setWindowFactory(cmd::Circulation,
                                [](AppContext &c) -> QWidget * { return new Tbeiratk(c); });
    mainWindow.setWindowFactory(cmd::InventoryBook,
                                [](AppContext &c) -> QWidget * { return new Tleltkv(c); });
    mainWindow.setWindowFactory(cmd::GroupRegisters,
                                [](AppContext &c) -> QWidget * { return new Tcslkv(c); });
    mainWindow.setWindowFactory(cmd::DiscardLists,
                                [](AppContext &c) -> QWidget * { return new Tselejtjegyzek(c); });
    mainWindow.setWindowFactory(cmd::Statistics,
                                [](AppContext &c) -> QWidget * { return new Tstatisztika(c); });
    mainWindow.setWindowFactory(cmd::Visitors,
                                [](AppContext &c) -> QWidget * { return new Tlatogato(c); });
    mainWindow.setWindowFactory(cmd::StockAudit,
                                [](AppContext &c) -> QWidget * { return new Talell(c); });
    // The lambda holds its own copy of the shared index, keeping it alive as long as the factory.
    // index.get() is null when no index was passed.
    mainWindow.setWindowFactory(cmd::SearchCatalogue, [index](AppContext &c) -> QWidget * {
        return new Tkereskv(c, index.get());
    });
    mainWindow.setWindowFactory(cmd::Periodicals,
                                [](AppContext &c) -> QWidget * { return new Tujsag(c); });
    mainWindow.setWindowFactory(cmd::SearchPeriodicals,
                                [](AppContext &c) -> QWidget * { return new Tujsagker(c); });
    mainWindow.setWindowFactory(cmd::SearchOldBooks,
                                [](AppContext &c) -> QWidget * { return new Tker_rkv(c); });
    mainWindow.setWindowFactory(cmd::CatOldBook,
                                [](AppContext &c) -> QWidget * { return new Tregikv(c); });
    mainWindow.setWindowFactory(cmd::CatExport,
                                [](AppContext &c) -> QWidget * { return new Tkatexport(c); });
    // These six cataloguing commands all open the same window type.
    for (const QString &id : {cmd::CatBook, cmd::CatAv, cmd::CatMultimedia, cmd::CatThesis,
                              cmd::CatEbook, cmd::CatPeriodical})
        mainWindow.setWindowFactory(id, [](AppContext &c) -> QWidget * { return new Tkatkv(c); });
    mainWindow.setWindowFactory(cmd::CatAudio,
                                [](AppContext &c) -> QWidget * { return new Thangzo(c); });
}

} // namespace kodrix
