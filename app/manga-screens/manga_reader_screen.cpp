/*
 * Shows one chapter at a time as a strip of pages and stores the reading position as the viewer
 * scrolls. `open` switches the chapter and starts `load`, which fills the strip only if its
 * chapter is still `m_current`; `setViewport` then turns the visible range into a page number and
 * saves it. Between the switch and the arrival of the pages, `m_current` and the strip can name
 * different chapters, and viewport reports are ignored meanwhile. `m_running` is raised before
 * each `load`, which lowers it at its end.
 */
#include "manga_reader_screen.h"

#include "app/manga/mangadex_client.h"
#include "app/manga/reading_progress.h"
#include "platform/failure.h"
#include "platform/settings.h"

#include <QPointer>

#include <algorithm>
#include <limits>

namespace orvane {

MangaReaderScreen::MangaReaderScreen(Services services, MangaTitle manga, QList<MangaChapter> chapters,
                                     MangaChapter current, QObject *parent)
    : PageLifecycle(parent), m_services(services), m_manga(std::move(manga)), m_chapters(std::move(chapters)),
      m_current(std::move(current)), m_strip(services.transfer, this)
{
    setTitle(m_manga.title);
    setLargeTitle(false);
    m_running = 1; // opened loading: "Loading chapter…" shows at once
    connect(this, &PageLifecycle::hidden, this, &MangaReaderScreen::save);
}

MangaReaderScreen::~MangaReaderScreen() = default;

QString MangaReaderScreen::positionText() const
{
    // An empty strip counts as one page, so the text reads "1/1" and not "1/0".
    return QStringLiteral("Chapter ") + m_current.label + QStringLiteral(" · ") + QString::number(m_visiblePage) + u'/'
        + QString::number(std::max(1, m_strip.pageCount()));
}

std::optional<MangaChapter> MangaReaderScreen::neighbour(int offset) const
{
    // A current chapter that is not in the list has no neighbours. In a list of 3, index 2 has a
    // previous chapter at 1, while 3 is past the end and gives nothing.
    const qsizetype at = m_chapters.indexOf(m_current);
    if (at < 0)
        return std::nullopt;
    const qsizetype there = at + offset;
    if (there < 0 || there >= m_chapters.size())
        return std::nullopt;
    return m_chapters[there];
}

QString MangaReaderScreen::nextChapterText() const
{
    const std::optional<MangaChapter> next = neighbour(1);
    return next ? QStringLiteral("Next · Chapter ") + next->label : QString();
}

void MangaReaderScreen::setDecodeWidth(int pixels)
{
    if (pixels == m_strip.decodeWidth())
        return;
    m_strip.setDecodeWidth(pixels);
    emit decodeWidthChanged();
}

void MangaReaderScreen::toggleChrome()
{
    m_chromeVisible = !m_chromeVisible;
    emit chromeChanged();
}

void MangaReaderScreen::previous()
{
    if (const std::optional<MangaChapter> chapter = neighbour(-1))
        open(*chapter);
}

void MangaReaderScreen::next()
{
    if (const std::optional<MangaChapter> chapter = neighbour(1))
        open(*chapter);
}

// `m_current` and the page number change before `save`, which reads both; otherwise the old
// chapter or its page would be stored.
void MangaReaderScreen::open(const MangaChapter &chapter)
{
    m_current = chapter;
    // Marks the new chapter as not laid out yet, so its first viewport report counts as a first
    // layout.
    m_first = m_last = -1;
    setVisiblePage(1);
    save();
    emit chapterChanged();
    // Emitted here as well because `setVisiblePage` stays silent when the page was already 1, yet
    // the chapter label in the text has changed.
    emit positionChanged();
    ++m_running;
    emit stateChanged();
    m_loads.start([this, chapter](std::stop_token stop) { return load(chapter, true, std::move(stop)); });
}

void MangaReaderScreen::retry()
{
    ++m_running;
    emit stateChanged();
    m_loads.start([this, chapter = m_current](std::stop_token stop) { return load(chapter, true, std::move(stop)); });
}

QCoro::Task<> MangaReaderScreen::whileShown(std::stop_token stop)
{
    // The first showing loads the chapter it was opened at; later ones (back from another window's
    // section) keep what they show unless it never loaded.
    if (timesShown() > 1) {
        if (m_strip.pageCount() > 0 && m_strip.chapterId() == m_current.id)
            co_return;
        // The load of the first showing was counted in the constructor.
        ++m_running;
        emit stateChanged();
    }
    co_await load(m_current, false, std::move(stop));
}

// The chapter is taken by value so that the coroutine keeps its own copy across the await.
// `m_current` may move on meanwhile, and comparing the two ids afterwards tells whether the viewer
// has left.
QCoro::Task<> MangaReaderScreen::load(MangaChapter chapter, bool scrollAfter, std::stop_token stop)
{
    QPointer<MangaReaderScreen> alive(this);
    const auto finish = [this] {
        --m_running;
        emit stateChanged();
    };
    try {
        const QList<QUrl> pages = co_await m_services.mangadex.fetchPages(chapter.id, stop);
        // A chapter the viewer has already left: its pages and its failures are no longer wanted.
        if (chapter.id == m_current.id) {
            m_strip.setPages(chapter.id, pages);
            m_error.reset();
            m_first = m_last = -1;
            saveReadingProgress(m_services.settings, m_manga.id, m_current.id, 1);
            emit positionChanged();
            if (scrollAfter) {
                ++m_chapterShown;
                emit scrollToTop();
            }
        }
    } catch (const Cancelled &) {
        // A cancelled load may outlive the screen, and `finish` touches its members.
        if (alive)
            finish();
        throw;
    } catch (const Failure &failure) {
        if (!stop.stop_requested() && chapter.id == m_current.id)
            m_error = failure.text();
        // A failure after `open` or `retry` goes to the top too. The strip keeps its earlier
        // pages, since only a success replaces them.
        if (scrollAfter && chapter.id == m_current.id) {
            ++m_chapterShown;
            emit scrollToTop();
        }
    }
    finish();
}

void MangaReaderScreen::setViewport(int first, int last)
{
    if (first < 0 || last < first || m_strip.chapterId() != m_current.id)
        return; // nothing laid out yet, or the strip still shows the chapter the viewer left
    m_strip.setViewport(first, last);
    int entered = -1;
    // From indexes 2 to 4, a move to 3 to 5 enters 5, shown as page 6, and a move to 1 to 3 enters
    // 1, shown as page 2. If both ends grow, the lower end wins; if the range only shrinks,
    // nothing is entered and the number stays.
    if (m_first < 0) {
        entered = first; // the strip's first layout: the top page has come into view
    } else if (last > m_last) {
        entered = last; // moving down: the lowest new page
    } else if (first < m_first) {
        entered = first; // moving up: the highest new page
    }
    // Stored even when nothing was entered, so a page that left the view and comes back counts as
    // entered again.
    m_first = first;
    m_last = last;
    // Indexes start at 0, page numbers at 1. Saving only on a change spares the settings a write
    // for each scroll step.
    if (entered >= 0 && entered + 1 != m_visiblePage) {
        setVisiblePage(entered + 1);
        save();
    }
}

// Home and End return before the limits are applied, so the caller has to turn the infinities into
// the strip's ends. A key without a scroll meaning gives NaN, which must be tested as such because
// it equals nothing, itself included.
double MangaReaderScreen::keyScrollTarget(int key, int modifiers, double contentY, double viewport, double top,
                                          double bottom)
{
    // A page step keeps `pageOverlap` of the old view in sight. In a very low view the difference
    // could reach 0 or below and reverse the direction, so `keyStep` is the least.
    const double page = std::max(keyStep, viewport - pageOverlap);
    const bool shift = (modifiers & Qt::ShiftModifier) != 0;
    // Limited at the end: with top 0, bottom 5000 and a view of 800 the target lies between 0 and
    // 4200. With bottom 500 the upper limit would be -300, and `max` brings it back to 0.
    double target = 0;
    switch (key) {
    case Qt::Key_Down:
        target = contentY + keyStep;
        break;
    case Qt::Key_Up:
        target = contentY - keyStep;
        break;
    case Qt::Key_PageDown:
        target = contentY + page;
        break;
    case Qt::Key_PageUp:
        target = contentY - page;
        break;
    case Qt::Key_Space:
        target = shift ? contentY - page : contentY + page;
        break;
    case Qt::Key_Home:
        return -std::numeric_limits<double>::infinity();
    case Qt::Key_End:
        return std::numeric_limits<double>::infinity();
    default:
        return std::numeric_limits<double>::quiet_NaN();
    }
    // A strip shorter than the view stays at its top.
    return std::max(top, std::min(target, bottom - viewport));
}

void MangaReaderScreen::setVisiblePage(int page)
{
    if (page == m_visiblePage)
        return;
    m_visiblePage = page;
    emit positionChanged();
}

void MangaReaderScreen::save()
{
    saveReadingProgress(m_services.settings, m_manga.id, m_current.id, m_visiblePage);
}

QString MangaReaderScreen::pageFailedText(int refusal) const
{
    // `refusal` carries the enum value plus 1; a number that matches neither case gets the general
    // text.
    if (refusal == int(PictureRefusal::TooLarge) + 1)
        return QStringLiteral("This page is too large to show.");
    if (refusal == int(PictureRefusal::NotAPicture) + 1)
        return QStringLiteral("This file is not a picture.");
    return QStringLiteral("Page failed to load");
}

} // namespace orvane
