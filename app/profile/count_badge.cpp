/*
 * Fetches one of two totals, chosen by the badge's kind, and words it for assistive tools. The
 * session is restored before the fetch, and only a changed count is announced.
 */
#include "count_badge.h"

#include "app/client/api_client.h"
#include "app/social/social_calls.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace orvane {

CountBadge::CountBadge(APIClient &api, Kind kind, QObject *parent) : QObject(parent), m_api(api), m_kind(kind) {}

QString CountBadge::spokenText() const
{
    const bool unread = m_kind == Kind::UnreadMessages;
    if (!shown())
        return unread ? QStringLiteral("No unread messages") : QStringLiteral("No friend requests");
    return unread ? countedNoun(m_count, QStringLiteral("unread message"), QStringLiteral("unread messages"))
                  : countedNoun(m_count, QStringLiteral("friend request"), QStringLiteral("friend requests"));
}

void CountBadge::refresh()
{
    // Without this, a slower earlier fetch could finish last and put its older count over the
    // newer one.
    m_scope.cancelAll();
    m_scope.start([this](std::stop_token stop) { return load(stop); });
}

QCoro::Task<> CountBadge::load(std::stop_token stop)
{
    // No session means no fetch, and the count stays.
    if (!co_await m_api.restoreSession(stop))
        co_return;
    std::optional<qint64> count;
    try {
        count = m_kind == Kind::UnreadMessages ? co_await social::fetchUnreadTotal(m_api, stop)
                                               : co_await social::fetchRequestTotal(m_api, stop);
    } catch (const Failure &) {
        // Silent: the badge keeps its count until it is shown again.
        co_return;
    }
    // A reply without a count is treated like an unchanged one: nothing is stored or signalled.
    if (!count || *count == m_count)
        co_return;
    m_count = *count;
    emit countChanged();
}

} // namespace orvane
