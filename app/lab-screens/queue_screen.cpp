/*
 * Presents the shared queue store as rows, figures and menus, and turns gestures back into store
 * calls. Data runs one way: an action changes the store, its changed signal runs publish(), and
 * that rebuilds the rows and tells the view to read the figures again. A drag is the exception, as
 * it rearranges the shown rows through m_drag and leaves the store alone until the drop. One menu
 * model serves both the trailing swipe and the context menu, so its actions are swapped whenever
 * one of them is about to appear.
 */
#include "queue_screen.h"

#include "app/credits/credit_store.h"
#include "app/lab/queue_store.h"

#include <algorithm>

namespace orvane {

namespace {

// The last two roles have no field in the row; data() puts their texts together from the title,
// episode and pin.
enum QueueEntryRole {
    idRole = Qt::UserRole + 1,
    titleRole,
    episodeTextRole,
    pinnedRole,
    accessibleNameRole,
    deleteNameRole
};

MenuAction watchedMenuAction()
{
    return {QueueScreen::watchedAction, QStringLiteral("Watched"), QStringLiteral("checkmark")};
}

// The key is the same for both labels, since triggered() toggles the pin whatever its state.
MenuAction pinMenuAction(bool pinned)
{
    return {QueueScreen::pinAction, pinned ? QStringLiteral("Unpin") : QStringLiteral("Pin"), QStringLiteral("pin")};
}

MenuAction removeMenuAction()
{
    return {QueueScreen::removeAction, QStringLiteral("Remove"), QStringLiteral("trash"), true};
}

} // namespace

QHash<int, QByteArray> ListTraits<QueueEntryRow>::roleNames()
{
    return {{idRole, "entryId"},
            {titleRole, "title"},
            {episodeTextRole, "episodeText"},
            {pinnedRole, "pinned"},
            {accessibleNameRole, "accessibleName"},
            {deleteNameRole, "deleteName"}};
}

QVariant ListTraits<QueueEntryRow>::data(const QueueEntryRow &row, int role)
{
    switch (role) {
    case idRole:
        return row.id;
    case titleRole:
        return row.title;
    case episodeTextRole:
        return row.episodeText;
    case pinnedRole:
        return row.pinned;
    case accessibleNameRole:
        return row.title + QStringLiteral(", ") + row.episodeText
            + (row.pinned ? QStringLiteral(", pinned") : QString());
    case deleteNameRole:
        return QStringLiteral("Delete ") + row.title;
    default:
        return {};
    }
}

QString queueEpisodeText(qint64 episode)
{
    return QStringLiteral("Episode ") + QString::number(episode);
}

QStringList deliveredLines(const QSet<QString> &played)
{
    // A QSet has no stable order, so the keys are sorted before the cut; cutting first would show
    // an arbitrary twenty. mid() copes with fewer than twenty keys. The key "10#3" ends up as "10
    // · episode 3".
    QStringList keys(played.begin(), played.end());
    std::sort(keys.begin(), keys.end(), [](const QString &a, const QString &b) { return a.compare(b) < 0; });
    keys = keys.mid(0, QueueScreen::deliveredShown);
    for (QString &key : keys)
        key.replace(u'#', QStringLiteral(" \u00b7 episode "));
    return keys;
}

QueueScreen::QueueScreen(Services services, QObject *parent) : QObject(parent), m_services(services)
{
    // A swipe from the leading edge marks the entry watched; one from the trailing edge offers its pin and
    // its removal. The context menu holds every action of its entry, the moves included.
    m_leadingActions.setActions({watchedMenuAction()});
    // Gives the trailing swipe its two actions before any row has been touched.
    offerSwipeActions({});
    connect(&m_leadingActions, &MenuModel::triggered, this, &QueueScreen::triggered);
    connect(&m_rowActions, &MenuModel::triggered, this, &QueueScreen::triggered);
    connect(&m_rowActions, &MenuModel::aboutToOpen, this, &QueueScreen::offerActions);
    connect(&m_rowActions, &MenuModel::aboutToSwipe, this, &QueueScreen::offerSwipeActions);
    // Opening the context menu replaced the swipe pair with the full list, so closing it puts the
    // pair back for the row last swiped.
    connect(&m_rowActions, &MenuModel::openChanged, this, [this] {
        if (!m_rowActions.isOpen())
            offerSwipeActions(m_rowActions.swipeSubject());
    });
    connect(&m_services.store, &Queue15Store::changed, this, &QueueScreen::publish);
    // Fills the rows for the first time, as the store signals nothing until it changes.
    publish();
}

void QueueScreen::publish()
{
    QList<QueueEntryRow> rows;
    // During a drag this is the order under the pointer, not the stored one, so a store change in
    // the middle of it keeps the drag visible.
    for (const Queue15Item &item : m_drag.arranged(m_services.store.items())) {
        rows.append({item.id.toString(QUuid::WithoutBraces), item.title, queueEpisodeText(item.episode), item.pinned});
    }
    m_entries.setItems(rows);
    m_delivered = deliveredLines(m_services.store.played());
    // The pin may just have changed, so the swipe label is worked out again. An open context menu
    // is left alone, or its entries would be swapped for the swipe pair while in use.
    if (!m_rowActions.isOpen())
        offerSwipeActions(m_rowActions.swipeSubject());
    // Comes last because the view reads the delivered lines and figures as soon as it hears this.
    emit changed();
}

void QueueScreen::offerSwipeActions(const QString &id)
{
    const Queue15Store &store = m_services.store;
    // An entry that has left the queue gives a negative index; the check below then stops the
    // lookup, and the label falls back to "Pin".
    const qsizetype at = store.indexOf(QUuid::fromString(id));
    // Drawn in this order from the pin inwards to the removal at the row's edge, which a full swipe takes.
    m_rowActions.setActions({pinMenuAction(at >= 0 && store.items()[at].pinned), removeMenuAction()});
}

void QueueScreen::offerActions(const QString &id)
{
    const Queue15Store &store = m_services.store;
    const qsizetype at = store.indexOf(QUuid::fromString(id));
    if (at < 0) {
        m_rowActions.setActions({});
        return;
    }
    const bool pinned = store.items()[at].pinned;
    MenuAction up{upAction, QStringLiteral("Move up"), QStringLiteral("arrow.up")};
    MenuAction down{downAction, QStringLiteral("Move down"), QStringLiteral("arrow.down")};
    // With three entries, the first (0) can't go up and the last can't go down, as 2 + 1 is not
    // below 3. A single entry has both moves disabled.
    up.enabled = at > 0;
    down.enabled = at + 1 < store.items().size();
    m_rowActions.setActions({watchedMenuAction(), removeMenuAction(), pinMenuAction(pinned), up, down});
}

void QueueScreen::triggered(const QString &key, const QString &id)
{
    Queue15Store &store = m_services.store;
    const QUuid uuid = QUuid::fromString(id);
    if (key == watchedAction) {
        store.markWatched(uuid);
    } else if (key == removeAction) {
        store.remove(uuid);
    } else if (key == pinAction) {
        store.togglePin(uuid);
    } else if (key == upAction || key == downAction) {
        // The place is looked up at the moment of the action, since the queue may have changed
        // while the menu was open. A step past either end is turned away by moveRow().
        const qsizetype at = store.indexOf(uuid);
        if (at >= 0)
            moveRow(int(at), int(key == upAction ? at - 1 : at + 1));
    }
}

QString QueueScreen::countText() const
{
    return QString::number(m_services.store.items().size());
}

QString QueueScreen::seriesText() const
{
    return QString::number(m_services.store.seriesCount());
}

QString QueueScreen::estimatedText() const
{
    return QString::number(m_services.store.estimatedMinutes()) + u'm';
}

bool QueueScreen::hasNext() const
{
    // Asks the store afresh, as the two getters below do; with nothing up next they return empty
    // texts.
    return m_services.store.next().has_value();
}

QString QueueScreen::nextTitle() const
{
    const std::optional<Queue15Item> next = m_services.store.next();
    return next ? next->title : QString();
}

QString QueueScreen::nextEpisodeText() const
{
    const std::optional<Queue15Item> next = m_services.store.next();
    return next ? queueEpisodeText(next->episode) : QString();
}

bool QueueScreen::empty() const
{
    return m_services.store.items().isEmpty();
}

QString QueueScreen::reorderText() const
{
    return m_editing ? QStringLiteral("Done") : QStringLiteral("Reorder");
}

void QueueScreen::toggleEditing()
{
    m_editing = !m_editing;
    emit editingChanged();
}

void QueueScreen::seed()
{
    // The log is read now, so entries watched since the room opened count too.
    m_services.store.seed(m_services.credits.watchLog());
}

void QueueScreen::shuffle()
{
    m_services.store.shuffle();
}

void QueueScreen::clear()
{
    m_services.store.clear();
}

void QueueScreen::clearPlayed()
{
    m_services.store.clearPlayed();
}

void QueueScreen::markNextWatched()
{
    if (const std::optional<Queue15Item> next = m_services.store.next())
        m_services.store.markWatched(next->id);
}

void QueueScreen::keepNextAtTop()
{
    // The up-next entry is already first: the order stays, and the queue is saved.
    if (const std::optional<Queue15Item> next = m_services.store.next())
        m_services.store.moveToTop(next->id);
}

void QueueScreen::removeRow(int row)
{
    m_services.store.removeAt({row});
}

// Takes both places as the user sees them and ignores any outside the queue. In A B C D E, moving
// B from 1 to 3 passes 4, "before E", and gives A C D B E; moving D from 3 to 1 passes 1
// unchanged.
void QueueScreen::moveRow(int from, int to)
{
    const qsizetype size = m_services.store.items().size();
    if (from < 0 || from >= size || to < 0 || to >= size || from == to)
        return;
    // The row ends at `to`: moving down, it goes before the entry after that place.
    m_services.store.move({from}, to > from ? to + 1 : to);
}

void QueueScreen::dragRow(const QString &id, int steps)
{
    const Queue15Store &store = m_services.store;
    // The index is the stored one, which stays put during the drag, so steps count from where the
    // row was picked up. Rows are rebuilt only when follow() returns true.
    if (m_drag.follow(int(store.indexOf(QUuid::fromString(id))), steps, int(store.items().size())))
        publish();
}

void QueueScreen::dropRow(const QString &id, int steps)
{
    // The drag ends before the store is touched, because the store's change runs publish(), which
    // asks m_drag for the order to show.
    const bool shownMoved = m_drag.end();
    const qsizetype at = m_services.store.indexOf(QUuid::fromString(id));
    if (at >= 0)
        moveRow(int(at), droppedRow(int(at), steps, int(m_services.store.items().size())));
    // A drop that stores nothing (where the drag began, or of an entry gone meanwhile) shows the stored order.
    if (shownMoved)
        publish();
}

bool QueueScreen::handleRowKey(const QString &id, int key, int modifiers)
{
    if (!(modifiers & Qt::AltModifier) || (key != Qt::Key_Up && key != Qt::Key_Down))
        return false;
    // A key press is a drop one row away, so it shares the handling of the ends: Alt+Up on the
    // first row leaves it there. The key still counts as handled, even if the entry is gone.
    dropRow(id, key == Qt::Key_Up ? -1 : 1);
    return true;
}

} // namespace orvane
