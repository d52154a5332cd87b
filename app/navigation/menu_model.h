#pragma once
// The actions of a menu, a context menu or the swipe actions of a list row, and which of them is open.
// The same model serves a row's swipe and its context menu, so the mouse and the keyboard reach every
// action a finger reaches. An open menu remembers the item it was opened for (`subject`), which comes
// back with the chosen action.

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

struct MenuAction
{
    Q_GADGET
    QML_VALUE_TYPE(menuAction)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString text MEMBER text FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol FINAL)
    Q_PROPERTY(bool destructive MEMBER destructive FINAL)
    Q_PROPERTY(bool enabled MEMBER enabled FINAL)
public:
    QString key;
    QString text;
    QString symbol;
    bool destructive = false;
    bool enabled = true;
    friend bool operator==(const MenuAction &, const MenuAction &) = default;
};

// Where a row at `from`, dragged by `steps` rows (negative: up), lands among `count` rows: let go past an
// end, it goes to that end.
int droppedRow(int from, int steps, int count);

class MenuModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<orvane::MenuAction> actions READ actions NOTIFY actionsChanged FINAL)
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged FINAL)
    Q_PROPERTY(QString subject READ subject NOTIFY openChanged FINAL)
    // Where the menu was asked for, in the coordinates of the window.
    Q_PROPERTY(qreal anchorX READ anchorX NOTIFY openChanged FINAL)
    Q_PROPERTY(qreal anchorY READ anchorY NOTIFY openChanged FINAL)
    // The action a full swipe of a row performs: the first destructive one, else the first one.
    Q_PROPERTY(QString swipeAction READ swipeAction NOTIFY actionsChanged FINAL)
    // The row whose swipe began last: its actions are the ones a swiped row shows, so every other row
    // swiped open on this menu closes.
    Q_PROPERTY(QString swipeSubject READ swipeSubject NOTIFY swipeSubjectChanged FINAL)
public:
    enum SwipeOutcome { Close, Reveal, Perform };
    Q_ENUM(SwipeOutcome)

    // A row swiped this far (share of its width) performs its action; past the revealed buttons'
    // half width it stays open; a fling opens or closes it.
    static constexpr qreal fullSwipeShare = 0.6;
    static constexpr qreal flingVelocity = 900; // pixels per second

    explicit MenuModel(QObject *parent = nullptr);

    QList<MenuAction> actions() const { return m_actions; }
    void setActions(QList<MenuAction> actions);
    bool isOpen() const { return m_open; }
    QString subject() const { return m_subject; }
    qreal anchorX() const { return m_anchorX; }
    qreal anchorY() const { return m_anchorY; }
    QString swipeAction() const;
    QString swipeSubject() const { return m_swipeSubject; }

    // Opens unless it has no actions once `aboutToOpen` has been answered.
    Q_INVOKABLE void openAt(qreal x, qreal y, const QString &subject = {});
    Q_INVOKABLE void close();
    // The Menu key and Shift+F10 open the menu at `at` (window coordinates); false for other keys.
    Q_INVOKABLE bool handleKey(int key, int modifiers, QPointF at, const QString &subject = {});
    // A row's swipe begins: `aboutToSwipe` lets an owner whose swipe actions depend on the row set them.
    Q_INVOKABLE void beginSwipe(const QString &subject);
    // Performs an enabled action for `subject` (a row's swipe) or for the open menu's subject.
    Q_INVOKABLE void trigger(const QString &key, const QString &subject = {});

    // Where a released swipe goes, given how far the row was pulled (positive: its end is revealed).
    static int swipeOutcome(qreal offset, qreal rowWidth, qreal revealedWidth, qreal velocity);
    Q_INVOKABLE int outcomeOfSwipe(qreal offset, qreal rowWidth, qreal revealedWidth, qreal velocity) const
    {
        return swipeOutcome(offset, rowWidth, revealedWidth, velocity);
    }

signals:
    void actionsChanged();
    void openChanged();
    // The menu is wanted for `subject`: an owner whose actions depend on the subject sets them now, and
    // a menu left without actions stays closed.
    void aboutToOpen(const QString &subject);
    void triggered(const QString &key, const QString &subject);
    void aboutToSwipe(const QString &subject);
    void swipeSubjectChanged();

private:
    QList<MenuAction> m_actions;
    bool m_open = false;
    QString m_subject;
    QString m_swipeSubject;
    qreal m_anchorX = 0;
    qreal m_anchorY = 0;
};

} // namespace orvane
