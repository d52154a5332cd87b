/*
 * Keeps pictures only for the pages around the viewport of one chapter. setPages() fills m_pages
 * with waiting entries, and setViewport() then drops far pictures and calls load() for the waiting
 * pages within reach. load() fetches in a coroutine, decodes on a pool thread and returns through
 * a queued call that writes into m_pages. Changes are made in m_pages first and reach the model
 * when publish() hands the list over. A late result counts only if m_generation is unchanged and
 * its page is still Loading.
 */
#include "page_strip.h"

#include "app/client/service_url.h"
#include "platform/failure.h"
#include "platform/pictures.h"
#include "platform/transfer.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace orvane {

namespace {

// Numbered from above Qt::UserRole, so that no role collides with Qt's built-in ones.
enum PageRole { IndexRole = Qt::UserRole + 1, StateRole, AspectRole, PictureRole, RefusalRole };

} // namespace

QHash<int, QByteArray> ListTraits<MangaPageItem>::roleNames()
{
    return {{IndexRole, "pageIndex"},
            {StateRole, "pageState"},
            {AspectRole, "aspect"},
            {PictureRole, "picture"},
            {RefusalRole, "refusal"}};
}

QVariant ListTraits<MangaPageItem>::data(const MangaPageItem &item, int role)
{
    switch (role) {
    case IndexRole:
        return item.index;
    case StateRole:
        return int(item.state);
    case AspectRole:
        return item.aspect;
    case PictureRole:
        return item.picture;
    case RefusalRole: // 0 for none, else one more than the refusal
        return item.refusal ? int(*item.refusal) + 1 : 0;
    }
    return {};
}

MangaPageStrip::MangaPageStrip(Transfer &transfer, QObject *parent)
    : KeyedListModel<MangaPageItem>(parent), m_transfer(transfer)
{
}

// A decode job on the pool is not held by m_tasks and may outlast the strip. It shares ownership
// of this flag, and its queued result reads the flag before it touches a member.
MangaPageStrip::~MangaPageStrip()
{
    *m_alive = false;
}

void MangaPageStrip::setPages(const QString &chapterId, const QList<QUrl> &pages)
{
    // Cancelling reaches the transfers, but a decode already on a pool thread runs on. The new
    // generation makes its result count for nothing.
    m_tasks.cancelAll();
    ++m_generation;
    m_chapterId = chapterId;
    m_pages.clear();
    for (int i = 0; i < pages.size(); ++i)
        m_pages.append({chapterId + u'/' + QString::number(i), i, pages[i], MangaPageItem::State::Waiting, 0, {}, {}});
    // No clamped viewport equals -1, so the first setViewport() of the new chapter gets past its
    // unchanged check even with the same numbers as before.
    m_first = -1;
    m_last = -1;
    publish();
}

void MangaPageStrip::setViewport(int first, int last)
{
    if (m_pages.isEmpty())
        return;
    // With 10 pages, (-3, 12) becomes (0, 9), and a last below first is raised to first. An empty
    // list has to return before this, since std::clamp must not get an upper bound below the lower
    // one.
    first = std::clamp(first, 0, int(m_pages.size()) - 1);
    last = std::clamp(last, first, int(m_pages.size()) - 1);
    if (first == m_first && last == m_last)
        return;
    m_first = first;
    m_last = last;
    bool changed = false;
    for (MangaPageItem &page : m_pages) {
        // With pages 10 to 12 in view, 6 to 16 keep their pictures, and 5 and 17 are far. The kept
        // range is wider than the one fetched ahead, so a small scroll back and forth does not
        // drop and fetch the same page again.
        const bool far = page.index < first - kept || page.index > last + kept;
        // A Failed page keeps its state here and in setDecodeWidth(), so it is not fetched again
        // until setPages() replaces the list.
        if (far && (page.state == MangaPageItem::State::Loaded || page.state == MangaPageItem::State::Loading)) {
            // Dropped: a page still on its way is fetched again when it comes near.
            page.picture = QImage();
            page.state = MangaPageItem::State::Waiting;
            changed = true;
        }
    }
    if (changed)
        publish();
    // With pages 10 to 12 in view, the waiting ones among 8 to 14 are started. load() marks a page
    // Loading before it returns, so the next viewport change does not start it twice.
    for (int i = std::max(0, first - ahead); i <= std::min(int(m_pages.size()) - 1, last + ahead); ++i) {
        if (m_pages[i].state == MangaPageItem::State::Waiting)
            load(i);
    }
}

void MangaPageStrip::setDecodeWidth(int pixels)
{
    pixels = std::max(1, pixels);
    if (pixels == m_decodeWidth)
        return;
    m_decodeWidth = pixels;
    ++m_generation;
    m_tasks.cancelAll();
    for (MangaPageItem &page : m_pages) {
        if (page.state == MangaPageItem::State::Loaded || page.state == MangaPageItem::State::Loading) {
            page.state = MangaPageItem::State::Waiting;
            page.picture = QImage(); // the shape stays, so the strip keeps its length meanwhile
        }
    }
    publish();
    const int first = m_first;
    const int last = m_last;
    // Forgetting the viewport lets the same range through setViewport()'s unchanged check, which
    // loads its pages at the new width. A negative first means that no viewport was told yet, so
    // nothing is fetched.
    m_first = m_last = -1;
    if (first >= 0)
        setViewport(first, last);
}

int MangaPageStrip::heldPictures() const
{
    return int(
        std::count_if(m_pages.begin(), m_pages.end(), [](const MangaPageItem &p) { return !p.picture.isNull(); }));
}

qint64 MangaPageStrip::heldBytes() const
{
    qint64 bytes = 0;
    for (const MangaPageItem &page : m_pages)
        bytes += page.picture.sizeInBytes();
    return bytes;
}

std::variant<QImage, PictureRefusal> MangaPageStrip::decode(const QByteArray &bytes, int width)
{
    // The height bound is the largest int, so in practice the width alone limits the result. The
    // function uses no member, which lets a pool thread call it.
    return decodeBoundedPicture(bytes, QSize(std::max(1, width), std::numeric_limits<int>::max()), Qt::KeepAspectRatio,
                                maxPagePixels);
}

void MangaPageStrip::load(int index)
{
    m_pages[index].state = MangaPageItem::State::Loading;
    m_pages[index].refusal.reset();
    publish();
    // The coroutine works on these copies, because the members can change while it is suspended.
    const quint64 generation = m_generation;
    const QUrl url = m_pages[index].url;
    const int width = m_decodeWidth;
    m_tasks.start([this, index, generation, url, width](std::stop_token stop) -> QCoro::Task<> {
        QImage picture;
        // An address refused here is never requested; the page goes straight to the failure step
        // at the end.
        if (secureRemoteURL(url.toString(QUrl::FullyEncoded))) {
            TransferRequest request;
            request.url = url;
            request.cookies = false;
            request.maxBytes = maxPageBytes;
            try {
                const TransferReply reply = co_await m_transfer.send(request, stop);
                if (reply.isSuccess()) {
                    // Decoding a tall page takes longer than a frame: a worker does it.
                    auto alive = m_alive;
                    QThreadPool::globalInstance()->start([alive, bytes = reply.body, width, this, index, generation] {
                        std::variant<QImage, PictureRefusal> decoded = decode(bytes, width);
                        // The call is queued on the application object, not on the strip, which
                        // may be gone by now. Its body runs in that object's thread, so the pool
                        // thread itself leaves the strip's members alone.
                        QMetaObject::invokeMethod(
                            QCoreApplication::instance(),
                            [alive, decoded = std::move(decoded), this, index, generation]() mutable {
                                // The flag must be tested first, because the other two conditions
                                // already read members.
                                if (!*alive || generation != m_generation || index >= m_pages.size())
                                    return;
                                MangaPageItem &page = m_pages[index];
                                if (page.state != MangaPageItem::State::Loading)
                                    return; // dropped meanwhile
                                if (auto *image = std::get_if<QImage>(&decoded)) {
                                    page.state = MangaPageItem::State::Loaded;
                                    // An 800 by 1200 picture gives 1.5; without the cast the
                                    // integer division would give 1. The size is read before the
                                    // image is moved away below.
                                    page.aspect = double(image->height()) / image->width();
                                    page.picture = std::move(*image);
                                    page.refusal.reset();
                                } else {
                                    page.state = MangaPageItem::State::Failed;
                                    page.refusal = std::get<PictureRefusal>(decoded);
                                }
                                publish();
                                emit pageSettled(index);
                            },
                            Qt::QueuedConnection);
                    });
                    // The page stays Loading here, and the queued result settles it.
                    co_return;
                }
            } catch (const Failure &) {
                // The page shows its failure; the others are not affected.
            }
        }
        if (generation != m_generation || index >= m_pages.size()
            || m_pages[index].state != MangaPageItem::State::Loading)
            co_return;
        // Reached when the address was refused, the reply was no success or the transfer threw a
        // Failure. The refusal stays empty, as load() left it, which tells this case from a
        // picture that arrived and was refused.
        m_pages[index].state = MangaPageItem::State::Failed;
        m_pages[index].picture = picture;
        publish();
        emit pageSettled(index);
    });
}

void MangaPageStrip::publish()
{
    setItems(m_pages);
}

} // namespace orvane
