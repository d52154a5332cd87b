/*
 * Turns failures into the sentence the viewer reads. Each object holds just a status or a kind,
 * and its sentence is picked when `text()` is called, not when the failure is thrown. `what()` is
 * built on the virtual `text()`, so a new subclass supplies that one method and both ways of
 * reading the error agree.
 */
#include "failure.h"

#include "language.h"

namespace orvane {

const char *Failure::what() const noexcept
{
    // The bytes live in a member because the returned pointer must outlast this call. A later
    // `what()` on the same object replaces them, so an earlier pointer should not be kept. As this
    // method is noexcept, an exception leaving `text()` would end the program.
    m_what = text().toUtf8();
    return m_what.constData();
}

QString HTTPStatusFailure::text() const
{
    // These sentences have a single English form, shown as they are in either language.
    switch (m_status) {
    case 401:
        return QStringLiteral("Please sign in to continue.");
    case 403:
        return QStringLiteral("This action is not permitted.");
    case 429:
        return QStringLiteral("Too many requests. Please try again later.");
    case 500:
        return QStringLiteral("The server hit a problem. Retry in a moment.");
    case 502:
        return QStringLiteral("The server is restarting. Retry in a moment.");
    case 503:
        return QStringLiteral("The server is busy right now. Retry in a few seconds.");
    case 504:
        return QStringLiteral("The server timed out. Retry in a moment.");
    // Any status without a sentence of its own shows its number: 404 gives "Server returned HTTP
    // 404."
    default:
        return QStringLiteral("Server returned HTTP %1.").arg(m_status);
    }
}

bool TransferFailure::isOfflineKind() const
{
    // The kinds left to the default, such as a refused certificate or an oversized body, do not
    // suggest a missing network. A kind added to the enum counts as not offline until it is listed
    // here.
    switch (m_kind) {
    case Kind::NotConnected:
    case Kind::ConnectionLost:
    case Kind::TimedOut:
    case Kind::CannotConnect:
    case Kind::HostNotFound:
        return true;
    default:
        return false;
    }
}

QString TransferFailure::text() const
{
    // There is no default label, so a compiler that checks enum switches can point out a new kind
    // without a sentence. Such a kind would get the general sentence after the switch.
    switch (m_kind) {
    case Kind::NotConnected:
        return bilingualText(QStringLiteral("You are offline. Check your connection and try again."),
                             QStringLiteral("Nincs internetkapcsolat. Ellenőrizd a hálózatot, és próbáld újra."));
    case Kind::ConnectionLost:
        return bilingualText(QStringLiteral("The connection was lost. Try again."),
                             QStringLiteral("Megszakadt a kapcsolat. Próbáld újra."));
    case Kind::TimedOut:
        return bilingualText(QStringLiteral("The server took too long to answer. Try again."),
                             QStringLiteral("A szerver túl sokáig nem válaszolt. Próbáld újra."));
    case Kind::CannotConnect:
        return bilingualText(QStringLiteral("Could not connect to the server. Try again in a moment."),
                             QStringLiteral("Nem sikerült csatlakozni a szerverhez. Próbáld újra később."));
    case Kind::HostNotFound:
        return bilingualText(QStringLiteral("The server could not be found. Check your connection."),
                             QStringLiteral("A szerver nem található. Ellenőrizd a kapcsolatot."));
    case Kind::InsecureConnection:
        return bilingualText(QStringLiteral("A secure connection to the server could not be made."),
                             QStringLiteral("Nem sikerült biztonságos kapcsolatot létesíteni a szerverrel."));
    case Kind::InsecureRedirect:
        return bilingualText(QStringLiteral("The server sent us to an address that is not secure."),
                             QStringLiteral("A szerver nem biztonságos címre irányított át."));
    case Kind::TooLarge:
        return bilingualText(QStringLiteral("The server sent more data than expected."),
                             QStringLiteral("A szerver a vártnál több adatot küldött."));
    case Kind::BadReply:
        return bilingualText(QStringLiteral("The server sent a reply that could not be read."),
                             QStringLiteral("A szerver olvashatatlan választ küldött."));
    case Kind::Other:
        break;
    }
    return bilingualText(QStringLiteral("The request failed. Try again."),
                         QStringLiteral("A kérés nem sikerült. Próbáld újra."));
}

} // namespace orvane
