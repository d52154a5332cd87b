/*
 * Shows one stored list and turns what the user does on the screen into store calls. The screen
 * keeps the list's id and looks the list up for each operation; the store's change signal then
 * leads to refresh and refreshResults, which rebuild the rows, so edits do not touch the rows
 * directly. Menu picks arrive as keys in perform and performOnItem, while drags and key presses
 * end in moveItem. A running drag changes only the order shown, until dropItem stores it. The note
 * draft, the query and the finished flag live here and not in the list.
 */
#include "collection_detail_screen.h"

#include "app/client/service_url.h"
#include "app/collections/collections_store.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// Each menu entry carries one of these keys, and the menu hands it back when triggered. A new
// entry needs a branch in perform or performOnItem; a key without one does nothing.
const QString renameKey = QStringLiteral("rename");
const QString addKey = QStringLiteral("add");
const QString pinKey = QStringLiteral("pin");
const QString archiveKey = QStringLiteral("archive");
const QString duplicateKey = QStringLiteral("duplicate");
const QString exportKey = QStringLiteral("export");
const QString deleteKey = QStringLiteral("delete");
const QString upKey = QStringLiteral("up");
const QString downKey = QStringLiteral("down");
const QString removeKey = QStringLiteral("remove");

bool isBlank(QChar c)
{
    // Tabs and Unicode space separators count, the no-break space among them; line breaks are
    // control characters and do not.
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QString trimmedOfBlanks(const QString &text)
{
    // For text of blanks alone the first loop runs `start` up to `end`, the second does not run,
    // and the result is empty.
    qsizetype start = 0, end = text.size();
    while (start < end && isBlank(text.at(start)))
        ++start;
    while (end > start && isBlank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

// A stored or imported cover is loaded only when it is a secure address; otherwise the placeholder shows.
QString secureCover(const std::optional<QString> &cover)
{
    const std::optional<QUrl> url = cover ? secureRemoteURL(*cover) : std::nullopt;
    return url ? url->toString(QUrl::FullyEncoded) : QString();
}

} // namespace

// Results keep the order of `titles`. A query of blanks alone counts as none.
QList<Anime> collectionSearch(const QList<Anime> &titles, const QSet<qint64> &hidden, const QString &query)
{
    const QString needle = trimmedOfBlanks(query);
    QList<Anime> results;
    for (const Anime &anime : titles) {
        if (hidden.contains(anime.id))
            continue;
        if (needle.isEmpty()) {
            // Only shown titles are counted, since hidden ones were skipped above: with 5 hidden
            // among the first 65, all the other 60 appear. The limit does not apply to a query.
            if (results.size() == collectionSearchShown)
                break;
            results.append(anime);
        } else if (anime.title.contains(needle, Qt::CaseInsensitive)) {
            results.append(anime);
        }
    }
    return results;
}

// The rename callback uses the store and the list id only when the prompt is confirmed, so it acts
// on the list by id even if the list changed while the prompt was open.
CollectionDetailScreen::CollectionDetailScreen(Services services, const QUuid &listID, QObject *parent)
    : PageLifecycle(parent), m_services(std::move(services)), m_listID(listID),
      m_rename(QStringLiteral("Rename list"), QStringLiteral("Save"),
               [this](const QString &name) { m_services.store.renameList(m_listID, name); })
{
    setLargeTitle(false);
    // A swipe offers the removal alone; the moves are the drag's, the menu's and the keyboard's.
    const auto offerSwipe = [this] {
        m_itemMenu.setActions({{removeKey, QStringLiteral("Remove"), QStringLiteral("trash"), true, true}});
    };
    // Opening the menu replaces the swipe's single action with the full set, so the swipe's action
    // is put back on closing.
    connect(&m_itemMenu, &MenuModel::openChanged, this, [this, offerSwipe] {
        if (!m_itemMenu.isOpen())
            offerSwipe();
    });
    offerSwipe();
    connect(&m_menu, &MenuModel::triggered, this, [this](const QString &key) { perform(key); });
    connect(&m_itemMenu, &MenuModel::triggered, this,
            [this](const QString &key, const QString &subject) { performOnItem(key, subject); });
    // Moving is offered only where the item can move.
    connect(&m_itemMenu, &MenuModel::aboutToOpen, this, [this](const QString &subject) {
        // The index is -1 for a title no longer in the list, which disables all three entries. In
        // a list of three, index 0 can only move down and index 2 only up, as 2 + 1 is not below
        // 3.
        const int at = indexOf(subject.toLongLong());
        m_itemMenu.setActions({{upKey, QStringLiteral("Move up"), QStringLiteral("arrow.up"), false, at > 0},
                               {downKey, QStringLiteral("Move down"), QStringLiteral("arrow.down"), false,
                                at >= 0 && at + 1 < m_items.rowCount()},
                               {removeKey, QStringLiteral("Remove"), QStringLiteral("trash"), true, at >= 0}});
    });
    // The search results are refreshed too, so a title just added is marked as in the list while
    // the search is still open.
    connect(&m_services.store, &Collections15Store::changed, this, [this] {
        refresh();
        refreshResults();
    });
    // The note's draft is read again each time the screen is shown; an unsaved edit is dropped.
    connect(this, &PageLifecycle::shown, this, [this] {
        const Collection15 *list = m_services.store.list(m_listID);
        setNoteDraft(list ? list->note : QString());
    });
    // refreshResults does nothing while the search is closed, so the rows have to be filled when
    // it opens.
    connect(&m_adding, &PresentationModel::presentedChanged, this, [this] {
        if (m_adding.isPresented())
            refreshResults();
    });
    // No change signal has come yet, so the first rows and menu are filled by hand.
    refresh();
}

bool CollectionDetailScreen::missing() const
{
    return m_services.store.list(m_listID) == nullptr;
}

bool CollectionDetailScreen::empty() const
{
    const Collection15 *list = m_services.store.list(m_listID);
    return list && list->items.isEmpty();
}

QString CollectionDetailScreen::countText() const
{
    const Collection15 *list = m_services.store.list(m_listID);
    return countedNoun(list ? list->items.size() : 0, QStringLiteral("title"), QStringLiteral("titles"));
}

void CollectionDetailScreen::setNoteDraft(const QString &text)
{
    // An unchanged text emits nothing, which lets a field bound in both directions settle.
    if (text == m_noteDraft)
        return;
    m_noteDraft = text;
    emit noteDraftChanged();
}

void CollectionDetailScreen::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    emit queryChanged();
    refreshResults();
}

// Rebuilds title, rows and menu from the store. When the list is gone the rows become empty and
// the fallback title shows.
void CollectionDetailScreen::refresh()
{
    const Collection15 *list = m_services.store.list(m_listID);
    setTitle(list ? list->name : missingTitle());
    QList<CollectionItemRow> rows;
    if (list) {
        const Collections15Store &store = m_services.store;
        // During a drag this is the order on screen, not the stored one, so the first and last
        // marks set below follow what the user sees.
        const QList<Collection15Item> items = m_drag.arranged(list->items);
        for (qsizetype i = 0; i < items.size(); ++i) {
            const Collection15Item &item = items.at(i);
            // A title without an entry counts 0 and gets an empty text; a count of 3 reads "3×
            // rewatched".
            const qint64 count = store.rewatches().value(item.animeID);
            rows.append({item.animeID, item.title, secureCover(item.cover),
                         store.tags().value(item.animeID).join(QStringLiteral(" \u00b7 ")),
                         count >= 1 ? QString::number(count) + QStringLiteral("\u00d7 rewatched") : QString(), i == 0,
                         i + 1 == items.size()});
        }
    }
    m_items.setItems(rows);
    refreshMenu();
    // Emitted after the rows are set, so whoever reads the count or the empty state on this signal
    // finds the rows already up to date.
    emit listChanged();
}

void CollectionDetailScreen::refreshMenu()
{
    const Collection15 *list = m_services.store.list(m_listID);
    // Without a list both are false and the labels read "Pin" and "Archive".
    const bool pinned = list && list->pinned, archived = list && list->archived;
    m_menu.setActions({
        {renameKey, QStringLiteral("Rename"), QStringLiteral("pencil"), false, true},
        {addKey, QStringLiteral("Add titles"), QStringLiteral("plus"), false, true},
        {pinKey, pinned ? QStringLiteral("Unpin") : QStringLiteral("Pin"), QStringLiteral("pin.fill"), false, true},
        {archiveKey, archived ? QStringLiteral("Unarchive") : QStringLiteral("Archive"), QStringLiteral("archivebox"),
         false, true},
        {duplicateKey, QStringLiteral("Duplicate"), QStringLiteral("plus.square.on.square"), false, true},
        {exportKey, QStringLiteral("Export all collections"), QStringLiteral("square.and.arrow.up"), false, true},
        {deleteKey, QStringLiteral("Delete list"), QStringLiteral("trash"), true, true},
    });
}

void CollectionDetailScreen::refreshResults()
{
    // Saves searching the whole catalogue on each store change while nobody sees the results.
    if (!m_adding.isPresented())
        return;
    const Collection15 *list = m_services.store.list(m_listID);
    QList<CollectionSearchRow> rows;
    for (const Anime &anime : collectionSearch(m_services.catalogue(), m_services.store.hidden(), m_query)) {
        const bool added = list
            && std::any_of(list->items.begin(), list->items.end(),
                           [&](const Collection15Item &item) { return item.animeID == anime.id; });
        rows.append(
            {anime.id, anime.title, anime.cover ? anime.cover->toString(QUrl::FullyEncoded) : QString(), added});
    }
    m_results.setItems(rows);
}

void CollectionDetailScreen::perform(const QString &key)
{
    Collections15Store &store = m_services.store;
    const Collection15 *list = store.list(m_listID);
    if (key == renameKey)
        m_rename.present(list ? list->name : QString());
    else if (key == addKey) {
        // Cleared before presenting: with the search still closed setQuery does not search, and
        // the opening then fills the results once, for the empty query.
        setQuery(QString());
        m_adding.present();
    } else if (key == pinKey)
        store.togglePinned(m_listID);
    else if (key == archiveKey)
        store.toggleArchived(m_listID);
    else if (key == duplicateKey)
        store.duplicateList(m_listID);
    else if (key == exportKey)
        m_share.share(QStringLiteral("Collections"), store.exportText());
    else if (key == deleteKey) {
        store.deleteList(m_listID);
        // Set before the signal, so a handler that reads the property sees true.
        m_finished = true;
        emit finishedChanged();
    }
}

// Gives the position in the stored order, even while a drag shows another; -1 without the list or
// the title.
int CollectionDetailScreen::indexOf(qint64 animeID) const
{
    const Collection15 *list = m_services.store.list(m_listID);
    if (!list)
        return -1;
    for (qsizetype i = 0; i < list->items.size(); ++i) {
        if (list->items.at(i).animeID == animeID)
            return int(i);
    }
    return -1;
}

void CollectionDetailScreen::performOnItem(const QString &key, const QString &animeID)
{
    // Looked up when the entry is picked, as the list may have changed since the menu opened. A
    // move past either end is refused in moveItem.
    const int at = indexOf(animeID.toLongLong());
    if (at < 0)
        return;
    if (key == upKey)
        moveItem(at, at - 1);
    else if (key == downKey)
        moveItem(at, at + 1);
    else if (key == removeKey)
        m_services.store.removeTitle(animeID.toLongLong(), m_listID);
}

void CollectionDetailScreen::saveNote()
{
    m_services.store.setListNote(m_listID, m_noteDraft);
}

void CollectionDetailScreen::moveItem(int from, int to)
{
    const Collection15 *list = m_services.store.list(m_listID);
    // Callers pass neighbours such as `at - 1` unchecked and rely on this test. A move to the same
    // place also stops here, so it writes nothing to the store.
    if (!list || from < 0 || to < 0 || from >= list->items.size() || to >= list->items.size() || from == to)
        return;
    // The stored list is read-only here, so a copy is changed and handed back whole. Moving 0 to 2
    // in A, B, C gives B, C, A.
    Collection15 moved = *list;
    moved.items.move(from, to);
    m_services.store.updateList(moved);
}

void CollectionDetailScreen::dragItem(const QString &animeID, int steps)
{
    const Collection15 *list = m_services.store.list(m_listID);
    // The start is the stored index, which a drag leaves alone, so `steps` counts from where the
    // item began and not from where it is shown now. Rows are rebuilt only when `follow` reports
    // true.
    if (list && m_drag.follow(indexOf(animeID.toLongLong()), steps, int(list->items.size())))
        refresh();
}

void CollectionDetailScreen::dropItem(const QString &animeID, int steps)
{
    // The drag ends before the move is stored. Otherwise a refresh caused by the store change
    // would apply the drag's arrangement on top of the order already moved.
    const bool shownMoved = m_drag.end();
    const Collection15 *list = m_services.store.list(m_listID);
    const int at = indexOf(animeID.toLongLong());
    // In a list of four, the item at 1 dropped 5 steps on goes to row 3, the last.
    if (list && at >= 0)
        moveItem(at, droppedRow(at, steps, int(list->items.size())));
    // A drop that stores nothing (where the drag began, or of a title gone meanwhile) shows the stored order.
    if (shownMoved)
        refresh();
}

bool CollectionDetailScreen::handleItemKey(const QString &animeID, int key, int modifiers)
{
    // Alt may be held together with other modifiers; only its presence is tested.
    if (!(modifiers & Qt::AltModifier) || (key != Qt::Key_Up && key != Qt::Key_Down))
        return false;
    const int at = indexOf(animeID.toLongLong());
    // For a title not in the list `at` is -1, and moveItem refuses the negative `from` even where
    // Down makes `to` 0. The key still counts as handled, as it does for an item already at the
    // end.
    moveItem(at, key == Qt::Key_Up ? at - 1 : at + 1);
    return true;
}

void CollectionDetailScreen::openItem(const QString &animeID)
{
    m_services.open(QStringLiteral("LabCollectionTitle"), animeID);
}

void CollectionDetailScreen::addResult(const QString &animeID)
{
    const qint64 id = animeID.toLongLong();
    // The row gives only an id, so title and cover are taken from the catalogue. An id it does not
    // hold adds nothing.
    for (const Anime &anime : m_services.catalogue()) {
        if (anime.id == id) {
            m_services.store.addTitle(
                id, anime.title, anime.cover ? std::optional(anime.cover->toString(QUrl::FullyEncoded)) : std::nullopt,
                m_listID);
            return;
        }
    }
}

} // namespace orvane
