/*
 * Runs the Firebird service manager's full validation of a database file and collects the text
 * lines it reports. It attaches to the service manager as the given user and starts a repair
 * action with the validate and full options. It then queries for output lines until a query brings
 * none. A Firebird exception at any of these steps adds its formatted status as one more line. The
 * service is then detached, the builders disposed and the provider and status released before the
 * non-empty lines are joined.
 */
#include "file_validation.h"

#include <QStringList>

#include <firebird/Interface.h>

namespace kodrix::db {

namespace {

// The text is bounded by the buffer's size, and surrounding whitespace is trimmed.
QString statusText(Firebird::IUtil *util, Firebird::IStatus *status) {
    char buffer[4096];
    util->formatStatus(buffer, sizeof buffer, status);
    return QString::fromUtf8(buffer).trimmed();
}

} // namespace

QString validateDatabaseFile(const QString &path, const QString &user) {
    using namespace Firebird;
    IMaster *master = fb_get_master_interface();
    IStatus *rawStatus = master->getStatus();
    ThrowStatusWrapper status(rawStatus);
    IUtil *util = master->getUtilInterface();
    IProvider *provider = master->getDispatcher();
    IXpbBuilder *attachSpb = nullptr;
    IXpbBuilder *startSpb = nullptr;
    IService *service = nullptr;
    QStringList found;
    try {
        attachSpb = util->getXpbBuilder(&status, IXpbBuilder::SPB_ATTACH, nullptr, 0);
        attachSpb->insertString(&status, isc_spb_user_name, user.toUtf8().constData());
        service = provider->attachServiceManager(&status, "service_mgr",
                                                 attachSpb->getBufferLength(&status),
                                                 attachSpb->getBuffer(&status));
        startSpb = util->getXpbBuilder(&status, IXpbBuilder::SPB_START, nullptr, 0);
        startSpb->insertTag(&status, isc_action_svc_repair);
        startSpb->insertString(&status, isc_spb_dbname, path.toUtf8().constData());
        startSpb->insertInt(&status, isc_spb_options, isc_spb_rpr_validate_db | isc_spb_rpr_full);
        service->start(&status, startSpb->getBufferLength(&status), startSpb->getBuffer(&status));
        // The service's output, line by line, until it has finished; a damaged file makes the
        // query itself fail with the validation's summary.
        const unsigned char ask[] = {isc_info_svc_line};
        unsigned char answer[8192];
        // The loop ends after the first answer that holds no non-empty line.
        for (bool more = true; more;) {
            service->query(&status, 0, nullptr, sizeof ask, ask, sizeof answer, answer);
            more = false;
            for (const unsigned char *p = answer;
                 p < answer + sizeof answer && *p != isc_info_end;) {
                const unsigned char item = *p++;
                if (item != isc_info_svc_line) break;
                // Each item is its tag, a two-byte length read by isc_portable_integer, then that
                // many bytes of text.
                const int length = int(isc_portable_integer(p, 2));
                p += 2;
                if (length > 0) {
                    found.append(
                        QString::fromUtf8(reinterpret_cast<const char *>(p), length).trimmed());
                    more = true;
                }
                p += length;
            }
        }
    } catch (const FbException &e) {
        // The engine's own message becomes a line of the result, so a failure to attach or start
        // is reported the same way as damage.
        found.append(statusText(util, e.getStatus()));
    }
    if (service) {
        try {
            service->detach(&status);
        } catch (const FbException &) {
            // If detaching throws, the service object is only released.
            service->release();
        }
    }
    if (startSpb) startSpb->dispose();
    if (attachSpb) attachSpb->dispose();
    provider->release();
    status.dispose();
    // Dropping the empty lines makes a whole file give an empty string.
    found.removeAll(QString());
    return found.join(QLatin1Char('\n'));
}

} // namespace kodrix::db
