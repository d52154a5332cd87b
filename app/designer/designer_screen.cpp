/*
 * Joins the account, the ledger and the shared look into the values the designer page binds to.
 * Nothing is cached: each getter reads its service when asked, and the constructor turns the
 * services' change signals into the three notify signals that make QML ask again. Choices go the
 * other way, from a picker's index to a raw value written to the look, whose own change signal
 * then refreshes the page. The one write made without a user's choice is the cut of a tagline that
 * has grown too long.
 */
#include "designer_screen.h"

#include "app/client/api_client.h"
#include "app/credits/credit_store.h"
#include "app/profile-look/studio8.h"
#include "platform/settings.h"

namespace orvane {

namespace {

// The titles keep the order of allRawValues, so a position in this list is also a position in the
// raw values that chooseShape and chooseDensity index.
template<typename Choice>
QStringList titlesOf()
{
    QStringList titles;
    for (const DesignerOption &option : designerOptions<Choice>())
        titles << option.title;
    return titles;
}

} // namespace

DesignerScreen::DesignerScreen(Services services, QObject *parent) : QObject(parent), m_services(services)
{
    // One signal serves every property read from the look, so any change to the look makes QML
    // read all of them again.
    connect(&m_services.studio, &Studio8::changed, this, &DesignerScreen::lookChanged);
    // The look publishes a change before it writes it; cutting on the publication would have the longer
    // text written over the cut. The store announces a key once it holds the new text.
    connect(&m_services.settings, &Settings::changed, this, [this](const QString &key) {
        if (key == Studio8::taglineKey)
            cutLongTagline();
    });
    connect(&m_services.store, &CreditStore::changed, this, &DesignerScreen::ledgerChanged);
    // Without an account client accountChanged has no source, and the preview keeps its signed-out
    // values.
    if (m_services.api)
        connect(m_services.api, &APIClient::userChanged, this, &DesignerScreen::accountChanged);
}

void DesignerScreen::cutLongTagline()
{
    // A tagline read as stored stays whole; one that changes and runs past the limit is cut, and the cut is
    // stored like any other change (which comes back here once more, now within the limit).
    const QString tagline = m_services.studio.tagline();
    // The comparison ends the round trip. A tagline of 63 characters is stored again with 60; the
    // store announces the key once more, and this time the cut equals the text, so nothing is
    // written.
    if (const QString cut = cutTagline(tagline); cut != tagline)
        m_services.studio.setTagline(cut);
}

QString DesignerScreen::previewName() const
{
    if (m_services.api && m_services.api->user())
        return m_services.api->user()->username;
    return QStringLiteral("Your Orvane Profile");
}

QString DesignerScreen::previewAvatar() const
{
    // No client, nobody signed in and a user without an avatar all give the same empty string; the
    // banner and the status work alike.
    return m_services.api && m_services.api->user() ? m_services.api->user()->avatar.value_or(QString()) : QString();
}

QString DesignerScreen::previewBanner() const
{
    return m_services.api && m_services.api->user() ? m_services.api->user()->banner.value_or(QString()) : QString();
}

QString DesignerScreen::previewStatus() const
{
    return m_services.api && m_services.api->user() ? m_services.api->user()->status.value_or(QString()) : QString();
}

bool DesignerScreen::signedIn() const
{
    return m_services.api && m_services.api->user().has_value();
}

double DesignerScreen::level() const
{
    // Passed as a double, the number type of QML's JavaScript, which holds whole numbers exactly
    // up to 2^53.
    return double(previewLevel(m_services.store.xp()));
}

double DesignerScreen::progress() const
{
    return previewProgress(m_services.store.xp());
}

double DesignerScreen::balance() const
{
    return double(m_services.store.balance());
}

double DesignerScreen::streak() const
{
    return double(m_services.store.streakDays());
}

double DesignerScreen::episodes() const
{
    return double(m_services.store.episodesCompleted());
}

QStringList DesignerScreen::earnedBadgeIds() const
{
    QStringList ids;
    // Walking the catalogue rather than the ledger sets the order and drops an earned id that the
    // catalogue does not know.
    for (const ProfileBadge &badge : ProfileBadge::all())
        if (m_services.store.badgesEarned().contains(badge.id))
            ids << badge.id;
    return ids;
}

QStringList DesignerScreen::shapeTitles()
{
    return titlesOf<AvatarShape8>();
}

QStringList DesignerScreen::densityTitles()
{
    return titlesOf<Density8>();
}

QString DesignerScreen::layoutDescription() const
{
    return orvane::layoutDescription(m_services.studio.layout());
}

int DesignerScreen::shapeIndex() const
{
    // The cast is a valid index into shapeTitles only while the enumerators count up from 0 in the
    // order of allRawValues. Reordering one without the other would make the picker show the wrong
    // choice; densityIndex depends on the same rule.
    return int(m_services.studio.shape());
}

int DesignerScreen::densityIndex() const
{
    return int(m_services.studio.density());
}

QString DesignerScreen::taglineCounter() const
{
    return orvane::taglineCounter(m_services.studio.tagline());
}

QString DesignerScreen::pinnedCounter() const
{
    return orvane::pinnedCounter(m_services.studio.pinnedBadges());
}

bool DesignerScreen::canFollowTheme() const
{
    return !m_services.studio.accentHex().isEmpty();
}

void DesignerScreen::chooseShape(int index)
{
    const QStringList raws = allRawValues<AvatarShape8>();
    // An index outside the list, such as a picker's -1 for no selection, leaves the look as it is.
    if (index >= 0 && index < raws.size())
        m_services.studio.setShapeRaw(raws[index]);
}

void DesignerScreen::chooseDensity(int index)
{
    const QStringList raws = allRawValues<Density8>();
    if (index >= 0 && index < raws.size())
        m_services.studio.setDensityRaw(raws[index]);
}

} // namespace orvane
