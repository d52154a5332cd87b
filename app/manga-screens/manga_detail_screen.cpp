/*
 * Loads a title's chapters and turns them into rows, keeping chapter order in `m_chapters` for the
 * reader and the reverse in `m_rows` for display. `whileShown` and `retry` both run `load`, which
 * replaces the chapters on success and sets an error text on failure. `m_running` counts loads: it
 * is raised before `load` is called, and `load` lowers it when it ends. The texts are computed
 * from the chapters and the stored reading position, so `changed` has to follow a change of
 * either.
 */
#include "manga_detail_screen.h"

#include "app/manga/mangadex_client.h"
#include "app/manga/reading_progress.h"
#include "platform/failure.h"
#include "platform/settings.h"
#include "platform/text.h"

#include <QPointer>

namespace orvane {

namespace {

enum RowRole { IdRole = Qt::UserRole + 1, NumberRole, TitleRole, PagesRole };

} // namespace

QHash<int, QByteArray> ListTraits<MangaChapterRow>::roleNames()
{
    return {{IdRole, "chapterId"}, {NumberRole, "number"}, {TitleRole, "chapterTitle"}, {PagesRole, "pagesText"}};
}

QVariant ListTraits<MangaChapterRow>::data(const MangaChapterRow &row, int role)
{
    switch (role) {
    case IdRole:
        return row.id;
    case NumberRole:
        return row.number;
    case TitleRole:
        return row.title;
    case PagesRole:
        return row.pages;
    }
    return {};
}

MangaDetailScreen::MangaDetailScreen(Services services, MangaTitle manga, QObject *parent)
    : PageLifecycle(parent), m_services(services), m_manga(std::move(manga)), m_rows(this)
{
    setTitle(QStringLiteral("Manga"));
    setLargeTitle(false);
    // Created already loading: the spinner shows before the first request goes out.
    m_running = 1;
}

QString MangaDetailScreen::countText() const
{
    return m_chapters.isEmpty() ? QString()
                                : countedNoun(m_chapters.size(), QStringLiteral("chapter"), QStringLiteral("chapters"))
            + QStringLiteral(" · English");
}

// The stored position names a chapter by id. While the list is still empty, or when it lacks that
// chapter, there is nothing to resume and "Continue" stays empty, although `startText` already
// reads "Read from the beginning".
std::optional<MangaChapter> MangaDetailScreen::resumeTarget() const
{
    const std::optional<ReadingPosition> position = readingProgress(m_services.settings, m_manga.id);
    if (!position)
        return std::nullopt;
    for (const MangaChapter &chapter : m_chapters) {
        if (chapter.id == position->chapterId)
            return chapter;
    }
    return std::nullopt;
}

QString MangaDetailScreen::continueText() const
{
    const std::optional<MangaChapter> target = resumeTarget();
    return target ? QStringLiteral("Continue · Chapter ") + target->label : QString();
}

QString MangaDetailScreen::startText() const
{
    return readingProgress(m_services.settings, m_manga.id) ? QStringLiteral("Read from the beginning")
                                                            : QStringLiteral("Start reading");
}

void MangaDetailScreen::openContinue()
{
    if (const std::optional<MangaChapter> target = resumeTarget())
        emit chapterChosen(m_manga, m_chapters, *target);
}

void MangaDetailScreen::openStart()
{
    // `first` needs a list that is not empty; in chapter order it is the lowest chapter, which the
    // rows show last.
    if (!m_chapters.isEmpty())
        emit chapterChosen(m_manga, m_chapters, m_chapters.first());
}

void MangaDetailScreen::openChapter(const QString &id)
{
    for (const MangaChapter &chapter : m_chapters) {
        if (chapter.id == id) {
            emit chapterChosen(m_manga, m_chapters, chapter);
            return;
        }
    }
}

void MangaDetailScreen::retry()
{
    ++m_running;
    m_retries.start([this](std::stop_token stop) { return load(std::move(stop)); });
}

QCoro::Task<> MangaDetailScreen::whileShown(std::stop_token stop)
{
    // Every showing, the return from the reader included, reads the position again.
    emit changed();
    // The constructor already counted the first showing's load. Counting it again would leave
    // `loading` true for good.
    if (timesShown() > 1)
        ++m_running;
    co_await load(std::move(stop));
}

QCoro::Task<> MangaDetailScreen::load(std::stop_token stop)
{
    emit changed();
    // The screen can be destroyed while the request is awaited; the pointer then turns null, and
    // the cancelled path leaves the members alone.
    QPointer<MangaDetailScreen> alive(this);
    try {
        QList<MangaChapter> chapters = co_await m_services.mangadex.fetchChapters(m_manga.id, stop);
        setChapters(std::move(chapters));
        // An earlier error stays up while a retry runs and goes only when the chapters have
        // arrived.
        m_error.reset();
    } catch (const Cancelled &) {
        if (alive) {
            --m_running;
            emit changed();
        }
        // Passed on so that the awaiting task ends as cancelled too.
        throw;
    } catch (const Failure &failure) {
        // A failure that arrives after a stop sets no error. The chapters already listed stay
        // either way.
        if (!stop.stop_requested())
            m_error = failure.text();
    }
    --m_running;
    emit changed();
}

void MangaDetailScreen::setChapters(QList<MangaChapter> chapters)
{
    m_chapters = std::move(chapters);
    QList<MangaChapterRow> rows;
    rows.reserve(m_chapters.size());
    // Newest first: the list is in chapter order, lowest first.
    for (auto it = m_chapters.crbegin(); it != m_chapters.crend(); ++it) {
        rows.append({it->id, QStringLiteral("Ch. ") + it->label, it->title,
                     it->pages >= 1 ? countedNoun(it->pages, QStringLiteral("page"), QStringLiteral("pages"))
                                    : QStringLiteral(" ")});
    }
    m_rows.setItems(rows);
}

} // namespace orvane
