#pragma once
// The pages of the chapter being read, as the reader's one vertical strip shows them. Only the pages in
// and near the viewport hold a picture: each is fetched without cookies and decoded at the column's width
// off the main thread, and dropped again once it is far off screen, so a chapter of two hundred tall pages
// holds no more pictures than one of twenty. A page remembers its shape once it has been seen, so that it
// keeps its height when its picture is dropped and the strip does not move under the viewer.

#include "platform/keyed_list_model.h"
#include "platform/pictures.h"
#include "platform/task_scope.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace orvane {

class Transfer;

struct MangaPageItem
{
    enum class State { Waiting, Loading, Loaded, Failed };

    QString key;   // the chapter and the position: a new chapter's pages are new rows
    int index = 0; // 0-based; the page number is index + 1
    QUrl url;
    State state = State::Waiting;
    double aspect = 0; // height over width once known; 0 before
    QImage picture;    // while held
    // Why a failed page's picture is not shown, when it arrived and was refused.
    std::optional<PictureRefusal> refusal;

    friend bool operator==(const MangaPageItem &a, const MangaPageItem &b)
    {
        return a.key == b.key && a.url == b.url && a.state == b.state && a.aspect == b.aspect
            && a.picture.cacheKey() == b.picture.cacheKey() && a.refusal == b.refusal;
    }
};

template<>
struct ListTraits<MangaPageItem>
{
    using Key = QString;
    static Key key(const MangaPageItem &item) { return item.key; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const MangaPageItem &item, int role);
};

class MangaPageStrip : public KeyedListModel<MangaPageItem>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page reader.")
public:
    // Pages fetched ahead of the viewport on either side, and how far off a picture is still kept.
    static constexpr int ahead = 2;
    static constexpr int kept = 4;
    static constexpr qint64 maxPageBytes = 24 * 1024 * 1024;
    // The most pixels a page may have as its picture says, before it is scaled to the column: a tall
    // strip of 800 by 20,000 still fits.
    static constexpr qint64 maxPagePixels = 24LL * 1024 * 1024;

    explicit MangaPageStrip(Transfer &transfer, QObject *parent = nullptr);
    ~MangaPageStrip() override;

    // A chapter's pages, replacing what was shown; nothing is fetched before the viewport is told.
    void setPages(const QString &chapterId, const QList<QUrl> &pages);
    QString chapterId() const { return m_chapterId; }
    int pageCount() const { return int(m_pages.size()); }

    // The pages that the viewport shows, first and last (0-based). Fetches those and the ones near them,
    // and drops the pictures of pages far away.
    void setViewport(int first, int last);
    // The width, in device pixels, that pictures are decoded at; a new width decodes the held pages again.
    void setDecodeWidth(int pixels);
    int decodeWidth() const { return m_decodeWidth; }

    // How many pages hold a picture, and the bytes those pictures take.
    int heldPictures() const;
    qint64 heldBytes() const;

    // Decodes `bytes` as a raster picture `width` pixels wide, never wider than it is; refused when it is
    // no picture or its size passes `maxPagePixels`.
    static std::variant<QImage, PictureRefusal> decode(const QByteArray &bytes, int width);

signals:
    void pageSettled(int index);

private:
    void load(int index);
    void publish();

    Transfer &m_transfer;
    QString m_chapterId;
    QList<MangaPageItem> m_pages;
    int m_first = -1;
    int m_last = -1;
    int m_decodeWidth = 800;
    // Bumped by every new chapter and width, so a picture that arrives for an earlier one is dropped.
    quint64 m_generation = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    TaskScope m_tasks;
};

} // namespace orvane
