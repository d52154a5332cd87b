/*
 * Runs the Collections+ room: the store holds the lists, and refresh() turns them into rows
 * whenever the store changes or a drag alters the order shown. Moves and deletions from the menu,
 * keyboard or drag find their list by id in the store, change the store and let its change signal
 * bring the rows up to date. The row menu's actions also serve the swipe, so they are swapped as
 * the menu opens and closes.
 */
#include "collections_screen.h"

#include "app/collections/collections_store.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {
// These keys link the actions given to the row menu with the branches of performOnRow(), so both
// must use the same ones.
const QString upKey = QStringLiteral("up");
const QString downKey = QStringLiteral("down");
const QString deleteKey = QStringLiteral("delete");
} // namespace

// The prompt's callback captures this and uses m_store, which the screen holds by reference, so
// the store must outlive the screen.
CollectionsScreen::CollectionsScreen(Collections15Store &store, Open open, QObject *parent)
    : PageLifecycle(parent), m_store(store), m_open(std::move(open)),
      m_newList(QStringLiteral("New list"), QStringLiteral("Create"),
                [this](const QString &name) { m_store.createList(name); })
{
    setLargeTitle(false);
    setTitle(heading());
    m_importing.setDetent(PresentationModel::Large);
    connect(&m_store, &Collections15Store::changed, this, &CollectionsScreen::refresh);
    connect(&m_rowMenu, &MenuModel::triggered, this,
            [this](const QString &key, const QString &subject) { performOnRow(key, subject); });
    // The last value of an action depends on where the row stands now. With three lists, row 0 can
    // only move down and row 2 only up; an id that is gone gives -1, which turns all three off.
    connect(&m_rowMenu, &MenuModel::aboutToOpen, this, [this](const QString &subject) {
        const int at = indexOf(subject);
        m_rowMenu.setActions({{upKey, QStringLiteral("Move up"), QStringLiteral("arrow.up"), false, at > 0},
                              {downKey, QStringLiteral("Move down"), QStringLiteral("arrow.down"), false,
                               at >= 0 && at + 1 < m_lists.rowCount()},
                              {deleteKey, QStringLiteral("Delete"), QStringLiteral("trash"), true, at >= 0}});
    });
    // A swipe offers the deletion alone; the moves are the drag's, the menu's and the keyboard's.
    const auto offerSwipe = [this] {
        m_rowMenu.setActions({{deleteKey, QStringLiteral("Delete"), QStringLiteral("trash"), true, true}});
    };
    // Once the menu closes, its full set of actions must give way to the swipe's single one, or a
    // swipe would offer the moves too.
    connect(&m_rowMenu, &MenuModel::openChanged, this, [this, offerSwipe] {
        if (!m_rowMenu.isOpen())
            offerSwipe();
    });
    // Neither signal has fired yet, so the swipe's action and the first rows are set by hand.
    offerSwipe();
    refresh();
}

QString CollectionsScreen::listCount() const
{
    return QString::number(m_store.lists().size());
}

QString CollectionsScreen::titleCount() const
{
    return QString::number(m_store.totalItems());
}

QString CollectionsScreen::hiddenCount() const
{
    return QString::number(m_store.hidden().size());
}

void CollectionsScreen::refresh()
{
    QList<CollectionListRow> rows;
    QSet<QString> seen;
    // The order comes through the drag, so a store change in the middle of a drag keeps the
    // dragged row where the user sees it.
    for (const Collection15 &list : m_drag.arranged(m_store.lists())) {
        const QString id = list.id.toString(QUuid::WithoutBraces);
        // An import may repeat an id; the rows are keyed by it, so the repeat shows once, as the store acts
        // on the first list of an id.
        if (seen.contains(id))
            continue;
        seen.insert(id);
        QString detail = countedNoun(list.items.size(), QStringLiteral("title"), QStringLiteral("titles"));
        if (list.archived)
            detail += QStringLiteral(" \u00b7 archived");
        rows.append({id, list.name, detail, list.pinned});
    }
    m_lists.setItems(rows);
    // Sent after the rows are set, so a handler that reads the counters finds the new rows in
    // place.
    emit storeChanged();
}

void CollectionsScreen::setImportText(const QString &text)
{
    if (text == m_importText)
        return;
    m_importText = text;
    emit importTextChanged();
}

void CollectionsScreen::createList()
{
    m_newList.present(QString());
}

void CollectionsScreen::openImport()
{
    setImportText(QString());
    m_importing.present();
}

void CollectionsScreen::runImport()
{
    // A value means the import was refused. Its text is not shown; the user gets the fixed message
    // instead.
    const std::optional<QString> refused = m_store.importText(m_importText);
    m_message = refused ? refusedMessage() : importedMessage();
    emit messageChanged();
    m_importing.dismiss();
}

void CollectionsScreen::openList(const QString &id)
{
    m_open(QStringLiteral("LabCollection"), id);
}

int CollectionsScreen::indexOf(const QString &id) const
{
    // Comparing UUIDs rather than text makes braces and letter case irrelevant, so an id written
    // in capitals still finds its list.
    const QUuid uuid = QUuid::fromString(id);
    const QList<Collection15> &lists = m_store.lists();
    for (qsizetype i = 0; i < lists.size(); ++i) {
        if (lists.at(i).id == uuid)
            return int(i);
    }
    return -1;
}

void CollectionsScreen::moveList(int from, int to)
{
    m_store.moveList(from, to);
}

void CollectionsScreen::dragList(const QString &id, int steps)
{
    // Rows are rebuilt only when follow() returns true, not for every small movement of the
    // pointer.
    if (m_drag.follow(indexOf(id), steps, int(m_store.lists().size())))
        refresh();
}

void CollectionsScreen::dropList(const QString &id, int steps)
{
    // The drag has to end before the move: moveList() can make the store signal a change, and
    // refresh() would then arrange the new order as if the drag were still going on.
    const bool shownMoved = m_drag.end();
    const int at = indexOf(id);
    // With 4 lists, row 1 dropped 5 rows on lands on row 3, the last.
    if (at >= 0)
        moveList(at, droppedRow(at, steps, int(m_store.lists().size())));
    // A drop that stores nothing (where the drag began, or of a list gone meanwhile) shows the stored order.
    if (shownMoved)
        refresh();
}

bool CollectionsScreen::handleRowKey(const QString &id, int key, int modifiers)
{
    if (!(modifiers & Qt::AltModifier) || (key != Qt::Key_Up && key != Qt::Key_Down))
        return false;
    const int at = indexOf(id);
    if (at >= 0)
        moveList(at, key == Qt::Key_Up ? at - 1 : at + 1);
    // The key counts as handled even when the id is unknown, so Alt with an arrow does not go on
    // to do something else.
    return true;
}

void CollectionsScreen::performOnRow(const QString &key, const QString &id)
{
    // Looked up again because the list may have gone, or moved, since the menu opened.
    const int at = indexOf(id);
    if (at < 0)
        return;
    if (key == upKey)
        moveList(at, at - 1);
    else if (key == downKey)
        moveList(at, at + 1);
    else if (key == deleteKey)
        m_store.deleteList(QUuid::fromString(id));
}

} // namespace orvane
