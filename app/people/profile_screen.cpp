/*
 * Loads a public profile in two awaited steps, first the profile and then the friend count, and
 * publishes each as it arrives. Showing the screen and retry run load directly; friendAct runs
 * befriend, which loads again once its call has succeeded. A Failure from either ends in m_error
 * unless the stop was requested. Since loading is derived from m_user and m_error, changes to
 * these two go through keepingLoading so that its signal stays right.
 */
#include "profile_screen.h"

#include "people_rules.h"

#include "app/client/api_client.h"
#include "app/social/social_calls.h"
#include "platform/clock.h"
#include "platform/failure.h"

#include <limits>

namespace orvane {

PublicProfileScreen::PublicProfileScreen(Services services, qint64 userId, QObject *parent)
    : PageLifecycle(parent), m_api(services.api), m_clock(services.clock), m_open(std::move(services.open)),
      m_userId(userId)
{
    setTitle(heading());
    setLargeTitle(false);
    // The row depends on the API client's user as well as on m_userId, so a change of that user
    // must refresh it; profileChanged does not cover this.
    connect(&m_api, &APIClient::userChanged, this, &PublicProfileScreen::actionRowChanged);
}

PublicProfileScreen::~PublicProfileScreen() = default;

QString PublicProfileScreen::decoration() const
{
    const QString equipped = textOf(&NativeUser::decoration);
    // Also "none" while no user is loaded, because textOf is empty then too.
    return equipped.isEmpty() ? QStringLiteral("none") : equipped;
}

int PublicProfileScreen::friendCount() const
{
    // The card counts in an int; a count beyond it is shown as the most it can hold.
    return int(std::clamp<qint64>(m_count, 0, std::numeric_limits<int>::max()));
}

QString PublicProfileScreen::friendButtonTitle() const
{
    return people::friendButtonTitle(m_friendStatus);
}

bool PublicProfileScreen::friendButtonEnabled() const
{
    return people::friendButtonEnabled(m_friendStatus);
}

bool PublicProfileScreen::actionRowShown() const
{
    const auto &viewer = m_api.user();
    // With nobody signed in the first test ends the expression, so the empty viewer is not
    // dereferenced.
    return viewer && viewer->id != m_userId;
}

QCoro::Task<> PublicProfileScreen::whileShown(std::stop_token stop)
{
    co_await load(stop);
}

QCoro::Task<> PublicProfileScreen::load(std::stop_token stop)
{
    try {
        // Seconds with their fraction kept: 1500 ms becomes 1.5.
        const double now = double(m_clock.now().toMSecsSinceEpoch()) / 1000.0;
        PublicProfile profile = co_await social::fetchPublicProfile(m_api, m_userId, now, stop);
        // The fields are all replaced before loadingChanged and profileChanged go out, so a
        // handler of either reads the user, activity and friend status of one and the same
        // profile.
        keepingLoading([&] {
            m_user = std::move(profile.user);
            m_watchlist.setItems(profile.watchlist);
            m_activity = std::move(profile.activity);
            m_friendStatus = std::move(profile.friendStatus);
        });
        setTitle(heading());
        emit profileChanged();
        const qint64 count = co_await social::fetchFriendCount(m_api, m_userId, stop);
        if (count != m_count) {
            m_count = count;
            emit friendCountChanged();
        }
        setError({});
    } catch (const Failure &failure) {
        // A stopped load writes nothing; the fields written before a failure keep their new values.
        if (!stop.stop_requested())
            setError(failure.text());
    }
}

void PublicProfileScreen::retry()
{
    m_actions.start([this](std::stop_token stop) { return load(stop); });
}

void PublicProfileScreen::friendAct()
{
    m_actions.start([this](std::stop_token stop) { return befriend(stop); });
}

void PublicProfileScreen::message()
{
    // Calling an empty std::function would throw, and without a loaded user there is no username
    // to open the chat about.
    if (m_open && m_user)
        m_open(QStringLiteral("Chat"), m_user->username);
}

QCoro::Task<> PublicProfileScreen::befriend(std::stop_token stop)
{
    try {
        // Nothing changes before the service has answered: the reload brings the new relation.
        switch (people::friendAction(m_friendStatus)) {
        case people::FriendAction::Accept:
            co_await social::acceptFriendRequest(m_api, m_userId, stop);
            break;
        case people::FriendAction::Request:
            co_await social::sendFriendRequest(m_api, username(), stop);
            break;
        case people::FriendAction::None:
            // Leaves the whole coroutine, not just the switch, so a button with nothing to send
            // causes no reload.
            co_return;
        }
    } catch (const Failure &failure) {
        if (!stop.stop_requested())
            setError(failure.text());
        // Returning here skips the reload, which would clear the error just set if it succeeded.
        co_return;
    }
    co_await load(stop);
}

void PublicProfileScreen::setError(const QString &error)
{
    if (error == m_error)
        return;
    // Without a user, setting an error turns loading from true to false and clearing it turns it
    // back, hence the wrapper.
    keepingLoading([&] { m_error = error; });
    emit errorChanged();
}

void PublicProfileScreen::keepingLoading(const std::function<void()> &change)
{
    // Compares loading before and after the change: the first profile to arrive turns true into
    // false and signals once, while a reload over a shown user stays false and signals nothing.
    const bool was = loading();
    change();
    if (was != loading())
        emit loadingChanged();
}

} // namespace orvane
