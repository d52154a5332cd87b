#pragma once
// The C++ side of a manga title's chapter list: the header, "Continue" at the chapter the viewer stopped
// in, the start button, and the English chapters newest first. It loads the feed each time it is shown
// (so coming back from the reader shows the position the reader saved) and opens a chosen chapter.

#include "app/manga/manga_chapter.h"
#include "app/manga/manga_title.h"
#include "app/navigation/page_lifecycle.h"
#include "platform/keyed_list_model.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orvane {

class MangaDexClient;
class Settings;

// One row of the chapter list.
struct MangaChapterRow
{
    QString id;
    QString number; // "Ch. 12"
    QString title;  // empty: no title line
    QString pages;  // "18 pages", or a single space so every row keeps two lines
    friend bool operator==(const MangaChapterRow &, const MangaChapterRow &) = default;
};

template<>
struct ListTraits<MangaChapterRow>
{
    using Key = QString;
    static Key key(const MangaChapterRow &row) { return row.id; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const MangaChapterRow &row, int role);
};

class MangaChapterRows : public KeyedListModel<MangaChapterRow>
{
    Q_OBJECT
public:
    using KeyedListModel<MangaChapterRow>::KeyedListModel;
};

class MangaDetailScreen : public orvane::PageLifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator.")
    Q_PROPERTY(QString mangaTitle READ mangaTitle CONSTANT FINAL)
    Q_PROPERTY(QString cover READ cover CONSTANT FINAL)
    Q_PROPERTY(QString statusLabel READ statusLabel CONSTANT FINAL)
    Q_PROPERTY(QString countText READ countText NOTIFY changed FINAL)
    Q_PROPERTY(QString continueText READ continueText NOTIFY changed FINAL)
    Q_PROPERTY(QString startText READ startText NOTIFY changed FINAL)
    Q_PROPERTY(bool startEnabled READ startEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    Q_PROPERTY(QString loadingLabel READ loadingLabel CONSTANT FINAL)
    Q_PROPERTY(QString error READ errorText NOTIFY changed FINAL)
    Q_PROPERTY(QString heading READ heading CONSTANT FINAL)
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT FINAL)
public:
    struct Services
    {
        MangaDexClient &mangadex;
        Settings &settings;
    };

    MangaDetailScreen(Services services, MangaTitle manga, QObject *parent = nullptr);

    const MangaTitle &manga() const { return m_manga; }
    QString mangaTitle() const { return m_manga.title; }
    QString cover() const { return m_manga.coverAddress(); }
    QString statusLabel() const { return m_manga.statusLabel(); }
    const QList<MangaChapter> &chapters() const { return m_chapters; }
    // "12 chapters · English"; empty while there are none.
    QString countText() const;
    // "Continue · Chapter 7" when the saved chapter is listed; empty otherwise.
    QString continueText() const;
    std::optional<MangaChapter> resumeTarget() const;
    QString startText() const;
    bool startEnabled() const { return !m_chapters.isEmpty(); }
    bool loading() const { return m_running > 0; }
    QString errorText() const { return m_error.value_or(QString()); }
    QString heading() const { return QStringLiteral("Chapters"); }
    QString loadingLabel() const { return QStringLiteral("Loading"); }
    QAbstractItemModel *rows() { return &m_rows; }

    Q_INVOKABLE void openContinue();
    Q_INVOKABLE void openStart();
    Q_INVOKABLE void openChapter(const QString &id);
    Q_INVOKABLE void retry();

signals:
    void changed();
    void chapterChosen(const orvane::MangaTitle &manga, const QList<orvane::MangaChapter> &chapters,
                       const orvane::MangaChapter &chapter);

protected:
    QCoro::Task<> whileShown(std::stop_token stop) override;

private:
    QCoro::Task<> load(std::stop_token stop);
    void setChapters(QList<MangaChapter> chapters);

    Services m_services;
    MangaTitle m_manga;
    QList<MangaChapter> m_chapters;
    MangaChapterRows m_rows;
    std::optional<QString> m_error;
    int m_running = 0;
    TaskScope m_retries;
};

} // namespace orvane
