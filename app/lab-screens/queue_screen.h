#pragma once
// The Smart Queue room's side in C++: the three figures, the entry up next, the queue's rows with their
// actions (a swipe from either edge, the context menu, Alt with the arrow keys, and the edit mode's delete
// and drag), and the first delivered keys. Every
// action goes straight to the shared store by the entry's id, so an entry that has meanwhile left the queue
// changes nothing. The edit mode is the room's own and starts off each time it opens.

#include "app/lab-kit/lab_text.h"
#include "app/navigation/menu_model.h"
#include "app/navigation/row_drag.h"
#include "platform/keyed_list_model.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class CreditStore;
class Queue15Store;

// One entry as its row shows it. Assistive tools hear "Frieren, Episode 5, pinned" for the row and
// "Delete Frieren" for its delete control in the edit mode.
struct QueueEntryRow
{
    QString id; // the entry's id, its row's menu subject
    QString title;
    QString episodeText;
    bool pinned = false;
    friend bool operator==(const QueueEntryRow &, const QueueEntryRow &) = default;
};

template<>
struct ListTraits<QueueEntryRow>
{
    using Key = QString;
    static Key key(const QueueEntryRow &row) { return row.id; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const QueueEntryRow &row, int role);
};

class QueueEntryList : public KeyedListModel<QueueEntryRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Smart Queue room.")
public:
    using KeyedListModel<QueueEntryRow>::KeyedListModel;
};

// "Episode 5".
QString queueEpisodeText(qint64 episode);
// The first `deliveredShown` delivered keys in plain character order ("10#3" before "2#1"), each read as
// "21 · episode 5".
QStringList deliveredLines(const QSet<QString> &played);

// The room's fixed texts, as its view shows them.
struct QueueTexts
{
    Q_GADGET
    QML_VALUE_TYPE(queueTexts)
    Q_PROPERTY(QString inQueue MEMBER inQueue CONSTANT FINAL)
    Q_PROPERTY(QString series MEMBER series CONSTANT FINAL)
    Q_PROPERTY(QString estimated MEMBER estimated CONSTANT FINAL)
    Q_PROPERTY(QString upNext MEMBER upNext CONSTANT FINAL)
    Q_PROPERTY(QString markWatched MEMBER markWatched CONSTANT FINAL)
    Q_PROPERTY(QString keepTop MEMBER keepTop CONSTANT FINAL)
    Q_PROPERTY(QString actions MEMBER actions CONSTANT FINAL)
    Q_PROPERTY(QString actionsNote MEMBER actionsNote CONSTANT FINAL)
    Q_PROPERTY(QString seed MEMBER seed CONSTANT FINAL)
    Q_PROPERTY(QString shuffle MEMBER shuffle CONSTANT FINAL)
    Q_PROPERTY(QString clear MEMBER clear CONSTANT FINAL)
    Q_PROPERTY(QString queue MEMBER queue CONSTANT FINAL)
    Q_PROPERTY(QString emptyNote MEMBER emptyNote CONSTANT FINAL)
    Q_PROPERTY(QString delivered MEMBER delivered CONSTANT FINAL)
    Q_PROPERTY(QString clearDelivered MEMBER clearDelivered CONSTANT FINAL)
public:
    QString inQueue = QStringLiteral("in queue");
    QString series = QStringLiteral("series");
    QString estimated = QStringLiteral("estimated");
    QString upNext = QStringLiteral("Up next");
    QString markWatched = QStringLiteral("Mark as watched");
    QString keepTop = QStringLiteral("Keep at the top");
    QString actions = QStringLiteral("Queue actions");
    QString actionsNote = QStringLiteral(
        "Seeding adds the next episode of every series in your watch log. Episodes already in the queue are "
        "skipped.");
    QString seed = QStringLiteral("Seed from my history");
    QString shuffle = QStringLiteral("Shuffle everything unpinned");
    QString clear = QStringLiteral("Empty the queue");
    QString queue = QStringLiteral("Queue");
    QString emptyNote
        = QStringLiteral("The queue is empty. Seed it from your history, then reorder it however you like.");
    QString delivered = QStringLiteral("Delivered");
    QString clearDelivered = QStringLiteral("Clear delivered list");
};

class QueueScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by LabScreens.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(orvane::QueueTexts texts READ texts CONSTANT FINAL)
    Q_PROPERTY(QString countText READ countText NOTIFY changed FINAL)
    Q_PROPERTY(QString seriesText READ seriesText NOTIFY changed FINAL)
    Q_PROPERTY(QString estimatedText READ estimatedText NOTIFY changed FINAL)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY changed FINAL)
    Q_PROPERTY(QString nextTitle READ nextTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString nextEpisodeText READ nextEpisodeText NOTIFY changed FINAL)
    Q_PROPERTY(bool empty READ empty NOTIFY changed FINAL)
    Q_PROPERTY(orvane::QueueEntryList *entries READ entries CONSTANT FINAL)
    Q_PROPERTY(orvane::MenuModel *rowActions READ rowActions CONSTANT FINAL)
    Q_PROPERTY(orvane::MenuModel *leadingActions READ leadingActions CONSTANT FINAL)
    Q_PROPERTY(bool editing READ editing NOTIFY editingChanged FINAL)
    Q_PROPERTY(QString reorderText READ reorderText NOTIFY editingChanged FINAL)
    Q_PROPERTY(QStringList delivered READ delivered NOTIFY changed FINAL)
    Q_PROPERTY(bool hasDelivered READ hasDelivered NOTIFY changed FINAL)

public:
    static constexpr int deliveredShown = 20;
    static inline const QString watchedAction = QStringLiteral("watched");
    static inline const QString removeAction = QStringLiteral("remove");
    static inline const QString pinAction = QStringLiteral("pin");
    static inline const QString upAction = QStringLiteral("up");
    static inline const QString downAction = QStringLiteral("down");

    struct Services
    {
        Queue15Store &store;
        const CreditStore &credits;
    };

    explicit QueueScreen(Services services, QObject *parent = nullptr);

    static QString title() { return QStringLiteral("Smart Queue"); }
    static QueueTexts texts() { return {}; }
    QString countText() const;
    QString seriesText() const;
    QString estimatedText() const;
    bool hasNext() const;
    QString nextTitle() const;
    QString nextEpisodeText() const;
    bool empty() const;
    QueueEntryList *entries() { return &m_entries; }
    MenuModel *rowActions() { return &m_rowActions; }
    MenuModel *leadingActions() { return &m_leadingActions; }
    bool editing() const { return m_editing; }
    QString reorderText() const;
    QStringList delivered() const { return m_delivered; }
    bool hasDelivered() const { return !m_delivered.isEmpty(); }

    Q_INVOKABLE void toggleEditing();
    Q_INVOKABLE void seed();
    Q_INVOKABLE void shuffle();
    Q_INVOKABLE void clear();
    Q_INVOKABLE void clearPlayed();
    // The "Up next" buttons, on the first entry.
    Q_INVOKABLE void markNextWatched();
    Q_INVOKABLE void keepNextAtTop();
    // The edit mode's delete control of a row, and a drop of the row at `from` onto the place `to`.
    Q_INVOKABLE void removeRow(int row);
    Q_INVOKABLE void moveRow(int from, int to);
    // A row dragged by its grip is `steps` rows on: the rows show it where it would land, nothing is stored.
    Q_INVOKABLE void dragRow(const QString &id, int steps);
    // A row dragged by its grip `steps` rows on and let go; past an end it goes to that end.
    Q_INVOKABLE void dropRow(const QString &id, int steps);
    // Alt+Up and Alt+Down move the entry with that id by one place; false for other keys.
    Q_INVOKABLE bool handleRowKey(const QString &id, int key, int modifiers);
    Q_INVOKABLE static QString reorderName(const QString &title) { return Lab15::reorderName(title); }

signals:
    void changed();
    void editingChanged();

private:
    void publish();
    void triggered(const QString &key, const QString &id);
    void offerActions(const QString &id);
    void offerSwipeActions(const QString &id);

    Services m_services;
    bool m_editing = false;
    QueueEntryList m_entries;
    RowDrag m_drag;
    MenuModel m_rowActions;
    MenuModel m_leadingActions;
    QStringList m_delivered;
};

} // namespace orvane
