/*
 * Fetches titles page by page and merges them into one list of cards. `setQuery` and `shown` go
 * through `restartSearch`, which replaces the single search task; after a pause that task runs
 * `load` from offset 0, while `loadMore` and `retry` run it without a pause. Each load takes a
 * number, and one older than the latest reset leaves the list alone. `m_offset` and `m_total`
 * carry the paging state from one load to the next.
 */
#include "manga_list_screen.h"

#include "app/client/reply_reading.h"
#include "app/manga/manga_relay.h"
#include "platform/clock.h"
#include "platform/failure.h"

#include <QPointer>
#include <QSet>

namespace orvane {

namespace {

enum CardRole { IdRole = Qt::UserRole + 1, TitleRole, CoverRole, ScoreRole, FormatRole, LabelRole };

} // namespace

QHash<int, QByteArray> ListTraits<MangaCard>::roleNames()
{
    return {{IdRole, "mangaId"},      {TitleRole, "title"},       {CoverRole, "cover"},
            {ScoreRole, "scoreText"}, {FormatRole, "formatText"}, {LabelRole, "cardLabel"}};
}

QVariant ListTraits<MangaCard>::data(const MangaCard &card, int role)
{
    switch (role) {
    case IdRole:
        return card.title.id;
    case TitleRole:
        return card.title.title;
    case CoverRole:
        return card.title.coverAddress();
    case ScoreRole:
        return QString();
    case FormatRole:
        return card.title.statusLabel();
    case LabelRole: {
        const QString status = card.title.statusLabel();
        return status.isEmpty() ? card.title.title : card.title.title + QStringLiteral(", ") + status;
    }
    }
    return {};
}

MangaListScreen::MangaListScreen(Services services, QObject *parent)
    : QObject(parent), m_services(services), m_items(this)
{
}

void MangaListScreen::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    emit queryChanged();
    restartSearch();
}

void MangaListScreen::shown()
{
    restartSearch();
}

void MangaListScreen::hidden()
{
    // Stops the search task only; a retry or "Load more" under way runs on.
    m_search.cancelAll();
}

void MangaListScreen::restartSearch()
{
    // Cancelling first makes each keystroke restart the pause: with keys at 0 and 200 ms, the
    // first pause is dropped and one search starts at 550 ms at the earliest.
    m_search.cancelAll();
    m_search.start([this](std::stop_token stop) { return searchAfterPause(std::move(stop)); });
}

QCoro::Task<> MangaListScreen::searchAfterPause(std::stop_token stop)
{
    co_await m_services.clock.sleepAtLeast(searchPause, stop); // a cancelled pause ends the task here
    throwIfStopped(stop);
    co_await load(true, stop);
}

void MangaListScreen::loadMore()
{
    // A second load from the same offset would ask for the same page again.
    if (loading())
        return;
    m_loads.start([this](std::stop_token stop) { return load(false, std::move(stop)); });
}

void MangaListScreen::retry()
{
    m_loads.start([this](std::stop_token stop) { return load(true, std::move(stop)); });
}

void MangaListScreen::open(int row)
{
    if (row >= 0 && row < m_items.count())
        emit titleChosen(m_items.at(row).title);
}

QCoro::Task<> MangaListScreen::load(bool reset, std::stop_token stop)
{
    // If load 3 is a "Load more" and load 4 a reset, the reply to 3 is dropped because 3 is below
    // 4. The reset's own reply passes, as 4 is not below 4.
    const quint64 number = ++m_started;
    if (reset)
        m_lastReset = number;
    const qint64 requested = reset ? 0 : m_offset;
    ++m_running;
    emit stateChanged();
    QPointer<MangaListScreen> alive(this);
    const auto finish = [this] {
        --m_running;
        // Until a first load has ended, an empty list does not count as "No manga found".
        m_primed = true;
        emit stateChanged();
    };
    try {
        const MangaPage page = co_await fetchMangaPage(m_services.api, requested, m_query, stop);
        if (number < m_lastReset) {
            finish(); // a newer search replaced the list this page belonged to
            co_return;
        }
        QList<MangaCard> next = reset ? QList<MangaCard>() : m_items.items();
        // Cards are keyed by title id, so a title that a later page repeats must not be added
        // twice.
        QSet<QString> known;
        for (const MangaCard &card : next)
            known.insert(card.title.id);
        for (const MangaTitle &title : page.titles) {
            if (known.contains(title.id))
                continue;
            known.insert(title.id);
            next.append({title});
        }
        m_items.setItems(next);
        // Counts the titles received, skipped repeats included: 20 received at offset 40 give 60,
        // even if 2 were already listed.
        m_offset = requested + page.titles.size();
        // Without a total the card count stands in for it, which hides "Load more".
        m_total = page.total.value_or(next.size());
        m_error.reset();
        finish();
    } catch (const Cancelled &) {
        if (alive)
            finish();
        throw;
    } catch (const Failure &failure) {
        if (stop.stop_requested()) {
            finish();
            co_return;
        }
        // A failure of a load from before the latest reset is not shown over the newer list.
        if (number >= m_lastReset)
            m_error = failure.text();
        finish();
    }
}

} // namespace orvane
