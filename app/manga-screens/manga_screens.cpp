/*
 * Makes the C++ side of the manga list, the chapter list and the reader, and links them so that a
 * choice in one opens the next. The handler of a choice first puts the title or the chapters on
 * the shared shelf, then asks the navigator for the next screen by name, with the ids as its
 * subject. The maker of that screen reads the shelf back by those ids and has a fallback for what
 * is not there. The services are dereferenced here, so they have to be installed before a screen
 * is made.
 */
#include "manga_screens.h"

#include "app/navigation/navigator.h"

namespace orvane {

namespace {

void openAbout(const QString &name, const QString &subject)
{
    if (Navigator *navigator = Navigator::instance())
        navigator->openScreenAbout(name, subject);
}

// The title the list handed over; one it did not is known by its id alone, which is all MangaDex needs.
MangaTitle shelvedTitle(const QString &mangaId)
{
    return MangaServices::shelf.titles.value(mangaId, MangaTitle{mangaId, QStringLiteral("Manga"), {}, {}});
}

} // namespace

MangaListScreen *MangaScreens::list(QObject *page, PageLifecycle *lifecycle)
{
    auto *screen = new MangaListScreen({*MangaServices::api, *MangaServices::clock}, page);
    connect(screen, &MangaListScreen::titleChosen, screen, [](const MangaTitle &title) {
        // Shelved before the navigator is asked, so that makeChapters finds the title however soon
        // it runs; otherwise the screen could be made with the placeholder name.
        MangaServices::shelf.titles.insert(title.id, title);
        openAbout(chaptersName, title.id);
    });
    if (lifecycle)
        lifecycle->setTitle(QStringLiteral("Manga"));
    return followPage(screen, lifecycle);
}

PageLifecycle *MangaScreens::makeChapters(const QString &mangaId)
{
    auto *screen = new MangaDetailScreen({*MangaServices::mangadex, *MangaServices::settings}, shelvedTitle(mangaId));
    connect(screen, &MangaDetailScreen::chapterChosen, screen,
            [](const MangaTitle &manga, const QList<MangaChapter> &chapters, const MangaChapter &chapter) {
                // Replaces the list kept for this title, so the reader's previous and next
                // chapters come from the list the choice was made in.
                MangaServices::shelf.chapters.insert(manga.id, chapters);
                openAbout(readerName, manga.id + u'/' + chapter.id);
            });
    return screen;
}

PageLifecycle *MangaScreens::makeReader(const QString &subject)
{
    const QString mangaId = subject.section(u'/', 0, 0);
    // Takes everything after the first slash: "a/b/c" gives manga "a" and chapter "b/c", and a
    // subject without a slash gives an empty chapter id.
    const QString chapterId = subject.section(u'/', 1);
    const QList<MangaChapter> chapters = MangaServices::shelf.chapters.value(mangaId);
    const auto chapter
        = std::find_if(chapters.begin(), chapters.end(), [&](const MangaChapter &c) { return c.id == chapterId; });
    // A chapter the shelf does not know is read on its own, with no neighbours.
    const MangaChapter current
        = chapter != chapters.end() ? *chapter : MangaChapter{chapterId, 0, chapterLabel(0), {}, 0};
    return new MangaReaderScreen({*MangaServices::mangadex, *MangaServices::settings, *MangaServices::transfer},
                                 shelvedTitle(mangaId), chapter != chapters.end() ? chapters : QList{current}, current);
}

} // namespace orvane
