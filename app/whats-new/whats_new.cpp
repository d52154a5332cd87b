/*
 * Shows a version's release notes and remembers, per version, whether they were seen.
 * WhatsNewPresenter decides when the cover opens and creates its page; WhatsNewScreen fetches the
 * manifest while shown and fills its rows from the notes. Continue runs finish(), whose callback
 * leads back to markSeen(), which stores the flag and closes the cover. The flag in the settings
 * is what rootShown() consults next time.
 */
#include "whats_new.h"

#include "app/update/update_manifest.h"
#include "platform/failure.h"
#include "platform/language.h"
#include "platform/settings.h"
#include "platform/transfer.h"

namespace orvane {

namespace {
enum RowRole { SymbolRole = Qt::UserRole + 1, TitleRole, DetailRole };
} // namespace

// Each version has its own flag, so a new one starts out unseen: "1.4" gives "whatsnew.1.4.seen".
QString whatsNewSeenKey(const QString &version)
{
    return QStringLiteral("whatsnew.") + version + QStringLiteral(".seen");
}

QHash<int, QByteArray> ListTraits<WhatsNewRow>::roleNames()
{
    return {{SymbolRole, "symbol"}, {TitleRole, "title"}, {DetailRole, "detail"}};
}

QVariant ListTraits<WhatsNewRow>::data(const WhatsNewRow &row, int role)
{
    switch (role) {
    case SymbolRole:
        return row.item.symbol;
    case TitleRole:
        return row.item.title;
    case DetailRole:
        return row.item.detail;
    default:
        return {};
    }
}

WhatsNewScreen::WhatsNewScreen(Services services, QObject *parent)
    : PageLifecycle(parent), m_services(std::move(services))
{
    setLargeTitle(false);
    // The texts follow the language in force each time the page comes on screen.
    connect(this, &PageLifecycle::shown, this, &WhatsNewScreen::textsChanged);
}

QString WhatsNewScreen::versionLine() const
{
    return bilingualText(QStringLiteral("Version ") + m_services.version,
                         m_services.version + QStringLiteral(" verzi\u00f3"));
}

QString WhatsNewScreen::heading() const
{
    return translateText(QStringLiteral("What's new"));
}

QString WhatsNewScreen::continueText() const
{
    return translateText(QStringLiteral("Continue"));
}

void WhatsNewScreen::finish()
{
    if (m_services.done)
        m_services.done();
}

// Each way out before setItems() leaves the rows as they were, so a failed transfer, missing notes
// or notes without items do not blank the page.
QCoro::Task<> WhatsNewScreen::whileShown(std::stop_token stop)
{
    TransferReply reply;
    try {
        reply = co_await m_services.transfer.send(appManifestRequest(m_services.serviceBase, notesTimeout), stop);
    } catch (const Failure &) {
        co_return; // the page stays as it is, and Continue works
    }
    // Whatever the status, a body that holds the notes is read.
    const std::optional<QStringList> notes = readAppManifestNotes(reply.body);
    if (!notes)
        co_return;
    const QList<WhatsNewItem> items = parseNotes(*notes);
    if (items.isEmpty())
        co_return;
    QList<WhatsNewRow> rows;
    // The size before each append numbers the rows 0, 1, 2 and so on.
    for (const WhatsNewItem &item : items)
        rows.append({int(rows.size()), item});
    m_items.setItems(rows);
}

WhatsNewPresenter::WhatsNewPresenter(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    // Only Continue closes the page, so that the version is seen only once the notes were.
    m_cover.setDismissDisabled(true);
    // The title is translated when read, so announcing it as the cover opens or closes makes
    // bindings pick up the language then in force.
    connect(&m_cover, &PresentationModel::presentedChanged, this, &WhatsNewPresenter::coverTitleChanged);
}

QString WhatsNewPresenter::coverTitle() const
{
    return translateText(QStringLiteral("What's new"));
}

QString WhatsNewPresenter::entryLabel() const
{
    return QStringLiteral("What's new in ") + m_services.version;
}

bool WhatsNewPresenter::seen() const
{
    // A version with no stored flag reads as unseen.
    return m_services.settings.flag(seenKey(), false);
}

void WhatsNewPresenter::rootShown()
{
    if (m_services.greets && !seen())
        m_cover.present();
}

void WhatsNewPresenter::present()
{
    m_cover.present();
}

// Clears the flag first, so notes not closed with Continue come up again at the next rootShown()
// when greets is set.
void WhatsNewPresenter::reopen()
{
    m_services.settings.setFlag(seenKey(), false);
    m_cover.present();
}

void WhatsNewPresenter::markSeen()
{
    m_services.settings.setFlag(seenKey(), true);
    m_cover.dismiss();
}

WhatsNewScreen *WhatsNewPresenter::page(QObject *page, PageLifecycle *lifecycle)
{
    // The screen belongs to the page but its callback points at this presenter, which must
    // therefore still exist whenever Continue is pressed.
    auto *screen = new WhatsNewScreen(
        {m_services.transfer, m_services.serviceBase, m_services.version, [this] { markSeen(); }}, page);
    return followPage(screen, lifecycle);
}

} // namespace orvane
