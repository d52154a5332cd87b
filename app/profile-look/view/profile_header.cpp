/*
 * Connects one header to its sources: getters ask the look or the ledger afresh on each call, and
 * setters store whole numbers. Changes are passed on as signals, so a binding reads its getter
 * again. The rules themselves are in the free functions of header_rules.
 */
#include "profile_header.h"

#include "profile_look_views.h"

#include "app/credits/credit_store.h"
#include "app/profile-look/studio8.h"
#include "platform/settings.h"

namespace orvane {

namespace {

// The shared look, or, where none was handed over (a tool loading the header alone), a default look kept
// in memory, so that the header still draws.
Studio8 &sharedLook()
{
    // Looked up at construction only, so a model keeps the look it started with.
    if (ProfileLookViewServices::studio)
        return *ProfileLookViewServices::studio;
    // Declared before the look built on it, so it is also destroyed after it. All models without a
    // handed-over look share this one pair.
    static Settings memory{QString()};
    static Studio8 fallback(memory, nullptr);
    return fallback;
}

} // namespace

ProfileHeaderModel::ProfileHeaderModel(QObject *parent)
    : ProfileHeaderModel(sharedLook(), ProfileLookViewServices::store, parent)
{
}

ProfileHeaderModel::ProfileHeaderModel(Studio8 &studio, CreditStore *store, QObject *parent)
    : QObject(parent), m_studio(&studio), m_store(store)
{
    connect(m_studio, &Studio8::changed, this, &ProfileHeaderModel::lookChanged);
    // Counters and pinned badges depend on the look as well as on the inputs, hence both sources
    // feed countersChanged.
    connect(m_studio, &Studio8::changed, this, &ProfileHeaderModel::countersChanged);
    connect(this, &ProfileHeaderModel::inputsChanged, this, &ProfileHeaderModel::countersChanged);
    // Without a ledger nothing is connected, and equipped() stays at "none".
    if (m_store)
        connect(m_store, &CreditStore::changed, this, &ProfileHeaderModel::equippedChanged);
}

void ProfileHeaderModel::setLevel(double level)
{
    // A fraction is rounded before it is stored: writing 4.6 reads back as 5.
    m_level = wholeNumber(level);
    emit inputsChanged();
}

void ProfileHeaderModel::setBalance(double balance)
{
    m_balance = wholeNumber(balance);
    emit inputsChanged();
}

void ProfileHeaderModel::setStreak(double streak)
{
    m_streak = wholeNumber(streak);
    emit inputsChanged();
}

void ProfileHeaderModel::setEpisodes(double episodes)
{
    m_episodes = wholeNumber(episodes);
    emit inputsChanged();
}

void ProfileHeaderModel::setBadges(const QStringList &ids)
{
    // The comparison includes order, so the same ids rearranged count as a change.
    if (ids == m_badges)
        return;
    m_badges = ids;
    emit inputsChanged();
}

QString ProfileHeaderModel::layout() const
{
    return m_studio->layoutRaw();
}

QString ProfileHeaderModel::shape() const
{
    return m_studio->shapeRaw();
}

QString ProfileHeaderModel::ring() const
{
    return m_studio->ringRaw();
}

QString ProfileHeaderModel::pattern() const
{
    return m_studio->patternRaw();
}

bool ProfileHeaderModel::levelRing() const
{
    return m_studio->levelRing();
}

QString ProfileHeaderModel::tagline() const
{
    return m_studio->tagline();
}

QStringList ProfileHeaderModel::genreChips() const
{
    QStringList chips;
    for (const QString &genre : m_studio->genres())
        chips << genre.toUpper();
    return chips;
}

QList<ProfileLink8> ProfileHeaderModel::linkChips() const
{
    // The qualifier is needed because this method hides the free function of the same name.
    return orvane::linkChips(m_studio->discord(), m_studio->anilist(), m_studio->mal());
}

bool ProfileHeaderModel::genresAndLinks() const
{
    return !m_studio->genres().isEmpty() || !linkChips().isEmpty();
}

QString ProfileHeaderModel::equipped() const
{
    // Handed to the avatar unchanged; "none" stays "none".
    return m_store ? m_store->equipped() : QStringLiteral("none");
}

QList<ProfileBadge> ProfileHeaderModel::pinnedBadges() const
{
    // A pin shows only if its badge is earned: pins c, a with earned ids a, b give just a.
    return pinnedBadgeItems(m_studio->pinnedBadges(), earnedBadges(m_badges));
}

HeaderMetrics ProfileHeaderModel::metrics() const
{
    return headerMetrics(m_studio->layout());
}

HeaderCounters ProfileHeaderModel::counters() const
{
    return headerCounters(*m_studio, m_balance, m_streak, m_episodes);
}

} // namespace orvane
