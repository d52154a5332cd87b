/*
 * Turns the lab's tool table, the credits ledger and two navigator functions into what the hub
 * page shows. The constructor filters the table into rows once, so a screen that becomes known
 * later gets no row in a hub that is already open. The three figures are read from the ledger on
 * each call, and a single signal announces them together. A chosen row comes back through open()
 * as its raw value, which is looked up in the same rows to find the screen's name.
 */
#include "lab_hub_screen.h"

#include "app/credits/credit_store.h"
#include "app/lab-kit/lab_text.h"
#include "app/lab/lab_tools.h"

namespace orvane {

namespace {
// The row's screen name has no role here: a view sees these five values, and open() reads the name
// in C++.
enum RoomRole { RawValueRole = Qt::UserRole + 1, TitleRole, SubtitleRole, SymbolRole, CountRole };
} // namespace

QHash<int, QByteArray> ListTraits<LabRoomRow>::roleNames()
{
    return {{RawValueRole, "rawValue"},
            {TitleRole, "title"},
            {SubtitleRole, "subtitle"},
            {SymbolRole, "symbol"},
            {CountRole, "count"}};
}

QVariant ListTraits<LabRoomRow>::data(const LabRoomRow &row, int role)
{
    switch (role) {
    case RawValueRole:
        return row.rawValue;
    case TitleRole:
        return row.title;
    case SubtitleRole:
        return row.subtitle;
    case SymbolRole:
        return row.symbol;
    case CountRole:
        return row.count;
    default:
        return {};
    }
}

QList<LabRoomRow> labRoomRows(const std::function<bool(const QString &)> &hasScreen)
{
    QList<LabRoomRow> rows;
    for (const Lab15::ToolInfo &tool : Lab15::tools()) {
        const QString screen = QString::fromLatin1(tool.screen);
        // Calling an unset function would throw, so an unset one counts as knowing no screen and
        // the list comes out empty.
        if (!hasScreen || !hasScreen(screen))
            continue;
        rows.append({QString::fromLatin1(tool.rawValue), QString::fromUtf8(tool.title),
                     QString::fromUtf8(tool.subtitle), QString::fromLatin1(tool.symbol),
                     QString::number(tool.toolCount), screen});
    }
    return rows;
}

LabHubScreen::LabHubScreen(Services services, QObject *parent) : QObject(parent), m_services(std::move(services))
{
    // Reads the member, because the parameter has already been moved from at this point.
    m_rooms.setItems(labRoomRows(m_services.hasScreen));
    connect(&m_services.credits, &CreditStore::changed, this, &LabHubScreen::figuresChanged);
}

QString LabHubScreen::version()
{
    return QString::fromLatin1(Lab15::version);
}

QString LabHubScreen::countText()
{
    return QStringLiteral("\u00b7 ") + QString::number(Lab15::totalTools) + QStringLiteral(" tools");
}

QString LabHubScreen::paragraph()
{
    return QStringLiteral("Everything ") + version()
        + QStringLiteral(" added, in one place: how you watch, what you keep, and what the app remembers between "
                         "sessions.");
}

QString LabHubScreen::balanceText() const
{
    return QString::number(m_services.credits.balance());
}

QString LabHubScreen::watchedText() const
{
    return Lab15::durationText(m_services.credits.totalSeconds());
}

QString LabHubScreen::streakText() const
{
    return QString::number(m_services.credits.streakDays()) + u'd';
}

QString LabHubScreen::note()
{
    return QStringLiteral("Every tool on this page works without a network connection. The ones that change how the "
                          "app behaves say so on their own screen, and each can be reset from Storage & Data.");
}

// The loop runs on after a match, so raw values have to be unique for one call to open one screen.
void LabHubScreen::open(const QString &rawValue)
{
    for (const LabRoomRow &row : m_rooms.items()) {
        if (row.rawValue == rawValue && m_services.openScreen)
            m_services.openScreen(row.screen);
    }
}

} // namespace orvane
