/*
 * Serves the page's texts and turns the entries, loaded once in the constructor, into rows for a
 * QML list. Opening or shutting an entry only changes m_expanded; publish() then rebuilds the rows
 * from m_read and that set and hands them to m_entries, and the list traits answer the view's role
 * queries from each row.
 */
#include "information_screen.h"

#include <QHash>

namespace orvane {

namespace {
enum InformationRole { KeyRole = Qt::UserRole + 1, TitleRole, TextRole, ExpandedRole };
} // namespace

QHash<int, QByteArray> ListTraits<InformationRow>::roleNames()
{
    return {{KeyRole, "entryKey"}, {TitleRole, "title"}, {TextRole, "text"}, {ExpandedRole, "expanded"}};
}

QVariant ListTraits<InformationRow>::data(const InformationRow &row, int role)
{
    switch (role) {
    case KeyRole:
        return row.key;
    case TitleRole:
        return row.title;
    case TextRole:
        return row.text;
    case ExpandedRole:
        return row.expanded;
    default:
        return {};
    }
}

// m_services is declared before m_read and so is initialised first; the load takes its path from
// the member because `services` has already been moved from.
InformationScreen::InformationScreen(Services services, InformationKind kind, QObject *parent)
    : PageLifecycle(parent), m_services(std::move(services)), m_kind(kind),
      m_read(loadInformationEntries(kind, m_services.file))
{
    setTitle(informationTitle(kind));
    setLargeTitle(false);
    publish();
}

QString InformationScreen::note() const
{
    switch (m_kind) {
    case InformationKind::faq:
        return QStringLiteral(
            "Native app note: OrvanePlayer plays streams in its own player, not a web embed. Email login works "
            "through the native API; browser-only OAuth is not yet native-compatible. Home-screen/PWA "
            "instructions below refer to the website.");
    case InformationKind::privacy:
        return QStringLiteral(
            "Native app storage: the session cookie is saved in your desktop's keyring. Local watch history, "
            "preferences and permitted offline media stay in this app's own folders in your home directory, "
            "readable only by you. Metadata/image requests reach AniList and the listed providers. Sign out "
            "removes the native session; Settings can clear local history.");
    case InformationKind::dmca:
        break;
    }
    return {};
}

QString InformationScreen::snapshot()
{
    return QStringLiteral("Website information \u00b7 snapshot 20 October 2026");
}

QString InformationScreen::contactText() const
{
    return QStringLiteral("Contact: ") + m_services.contactAddress;
}

void InformationScreen::toggle(const QString &key)
{
    if (!collapsible())
        return;
    // remove() returns false when the key was not in the set, so this one call shuts an open entry
    // or finds that it has to be opened.
    if (!m_expanded.remove(key))
        m_expanded.insert(key);
    publish();
}

void InformationScreen::openContact()
{
    // Calling an empty std::function would throw, so without an opener this does nothing.
    if (hasContact() && m_services.openUrl)
        m_services.openUrl(m_services.contactLink);
}

void InformationScreen::publish()
{
    QList<InformationRow> rows;
    QHash<QString, int> seen;
    for (const InformationEntry &entry : m_read) {
        QString key = entry.title + entry.text;
        // The first copy keeps the plain key and later ones get a suffix: three equal entries
        // become K, K#1 and K#2, so each folds separately. Keys in m_expanded match only while the
        // order of m_read stays the same.
        if (const int repeats = seen[key]++; repeats > 0)
            key += u'#' + QString::number(repeats);
        rows.append({key, entry.title, entry.text, !collapsible() || m_expanded.contains(key)});
    }
    m_entries.setItems(rows);
}

} // namespace orvane
