#pragma once
// The C++ side of the page reader: one chapter's pages as a lazy vertical strip, the overlay a tap shows
// and hides, the previous and next chapters, and the reading position saved as pages come into view (in
// either direction), on every chapter switch and when the reader closes. Only results for the chapter that
// is current are applied: a slow load of a chapter the viewer has left changes nothing, and no position is
// saved from another chapter's pages.

#include "app/manga/manga_chapter.h"
#include "app/manga/manga_title.h"
#include "app/manga/page_strip.h"
#include "app/navigation/page_lifecycle.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orvane {

class MangaDexClient;
class Settings;
class Transfer;

class MangaReaderScreen : public orvane::PageLifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator.")
    Q_PROPERTY(QString mangaTitle READ mangaTitle CONSTANT FINAL)
    Q_PROPERTY(QString positionText READ positionText NOTIFY positionChanged FINAL)
    Q_PROPERTY(int visiblePage READ visiblePage NOTIFY positionChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool showLoading READ showLoading NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString loadingText READ loadingText CONSTANT FINAL)
    Q_PROPERTY(QString error READ errorText NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString closeLabel READ closeLabel CONSTANT FINAL)
    Q_PROPERTY(QString previousLabel READ previousLabel CONSTANT FINAL)
    Q_PROPERTY(QString nextLabel READ nextLabel CONSTANT FINAL)
    Q_PROPERTY(bool chromeVisible READ chromeVisible NOTIFY chromeChanged FINAL)
    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY chapterChanged FINAL)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY chapterChanged FINAL)
    Q_PROPERTY(QString nextChapterText READ nextChapterText NOTIFY chapterChanged FINAL)
    Q_PROPERTY(QAbstractItemModel *pages READ pageModel CONSTANT FINAL)
    Q_PROPERTY(int decodeWidth READ decodeWidth WRITE setDecodeWidth NOTIFY decodeWidthChanged FINAL)
    Q_PROPERTY(int chapterShown READ chapterShown NOTIFY scrollToTop FINAL)
public:
    struct Services
    {
        MangaDexClient &mangadex;
        Settings &settings;
        Transfer &transfer;
    };

    MangaReaderScreen(Services services, MangaTitle manga, QList<MangaChapter> chapters, MangaChapter current,
                      QObject *parent = nullptr);
    ~MangaReaderScreen() override;

    QString mangaTitle() const { return m_manga.title; }
    const MangaChapter &current() const { return m_current; }
    // "Chapter 3 · 5/23"; the count is at least 1.
    QString positionText() const;
    int visiblePage() const { return m_visiblePage; }
    bool loading() const { return m_running > 0; }
    bool showLoading() const { return loading() && m_strip.pageCount() == 0; }
    QString loadingText() const { return QStringLiteral("Loading chapter…"); }
    // What a failed page says, by its row's refusal (0 when its picture never arrived).
    Q_INVOKABLE QString pageFailedText(int refusal) const;
    QString closeLabel() const { return QStringLiteral("Close reader"); }
    QString previousLabel() const { return QStringLiteral("Previous"); }
    QString nextLabel() const { return QStringLiteral("Next"); }
    QString errorText() const { return m_error.value_or(QString()); }
    bool chromeVisible() const { return m_chromeVisible; }
    // The chapter `offset` places from the current one; nothing past either end or when the current one
    // is not in the list.
    std::optional<MangaChapter> neighbour(int offset) const;
    bool hasPrevious() const { return neighbour(-1).has_value(); }
    bool hasNext() const { return neighbour(1).has_value(); }
    QString nextChapterText() const;
    MangaPageStrip &strip() { return m_strip; }
    QAbstractItemModel *pageModel() { return &m_strip; }
    int decodeWidth() const { return m_strip.decodeWidth(); }
    // How many times the view was sent to the top of the strip: after every chapter switch.
    int chapterShown() const { return m_chapterShown; }
    void setDecodeWidth(int pixels);

    Q_INVOKABLE void toggleChrome();
    Q_INVOKABLE void previous();
    Q_INVOKABLE void next();
    Q_INVOKABLE void retry();
    // The pages the viewport shows now, first and last (0-based), as the view reports them on every move.
    // A page that was not in view before has come into view: the last such page in the direction of the
    // move becomes the visible page, and the position is saved.
    Q_INVOKABLE void setViewport(int first, int last);
    // Switches to `chapter`: page 1, saved at once; its pages load and the strip goes to its top.
    void open(const MangaChapter &chapter);
    // Where a key moves the strip: the view's `contentY` after it, for a view `viewport` tall whose content
    // runs from `top` to `bottom`. The arrows move it a step, Page Up and Page Down, Space and Shift+Space a
    // viewport less a little kept in sight. Home and End give minus and plus infinity: the view goes to its
    // first or last page itself, since only it knows the heights of the pages it has not made yet. NaN for a
    // key that does not scroll.
    Q_INVOKABLE static double keyScrollTarget(int key, int modifiers, double contentY, double viewport, double top,
                                              double bottom);
    // How far an arrow moves the strip, and how much of the last viewport a page's move keeps in sight.
    static constexpr double keyStep = 56;
    static constexpr double pageOverlap = 48;

signals:
    void positionChanged();
    void stateChanged();
    void chromeChanged();
    void chapterChanged();
    void decodeWidthChanged();
    // The strip shows a new chapter's pages: the view goes to its first page.
    void scrollToTop();

protected:
    QCoro::Task<> whileShown(std::stop_token stop) override;

private:
    QCoro::Task<> load(MangaChapter chapter, bool scrollAfter, std::stop_token stop);
    void save();
    void setVisiblePage(int page);

    Services m_services;
    MangaTitle m_manga;
    QList<MangaChapter> m_chapters;
    MangaChapter m_current;
    MangaPageStrip m_strip;
    std::optional<QString> m_error;
    int m_running = 0;
    bool m_chromeVisible = true;
    int m_visiblePage = 1;
    int m_chapterShown = 0;
    int m_first = -1;
    int m_last = -1;
    TaskScope m_loads; // chapter switches and retries, which outlive a hiding
};

} // namespace orvane
