#pragma once
// An alert or a confirmation dialog: a title, a message and buttons with roles. The default button has the
// keyboard focus when the dialog opens; Enter chooses the focused button (the default one while nothing has
// the focus) and Escape the cancel button; an alert with a single button takes both keys. A dialog with no
// buttons of its own offers "OK". Buttons are told apart by their keys.

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

struct DialogAction
{
    Q_GADGET
    QML_VALUE_TYPE(dialogAction)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString text MEMBER text FINAL)
    Q_PROPERTY(bool preferred READ preferred FINAL)
    Q_PROPERTY(bool destructive READ destructive FINAL)
public:
    enum Role { Plain, Default, Cancel, Destructive };

    bool preferred() const { return role == Default; }
    bool destructive() const { return role == Destructive; }

    QString key;
    QString text;
    int role = Plain;
    friend bool operator==(const DialogAction &, const DialogAction &) = default;
};

class DialogModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY contentChanged FINAL)
    Q_PROPERTY(QString message READ message NOTIFY contentChanged FINAL)
    // In the order shown: an alert with two buttons puts them side by side with the cancel button first;
    // otherwise they are stacked with the cancel button last.
    Q_PROPERTY(QList<orvane::DialogAction> actions READ actions NOTIFY contentChanged FINAL)
    Q_PROPERTY(bool sideBySide READ sideBySide NOTIFY contentChanged FINAL)
    // The button that has the keyboard focus when the dialog opens: the default one, else the first.
    Q_PROPERTY(int firstFocused READ firstFocused NOTIFY contentChanged FINAL)
    Q_PROPERTY(bool presented READ isPresented NOTIFY presentedChanged FINAL)
    // True from the first presentation on: the dialog is made when first wanted, then kept.
    Q_PROPERTY(bool wasPresented READ wasPresented NOTIFY wasPresentedChanged FINAL)
    // A confirmation dialog rises from the bottom on a phone; an alert is a centred card.
    Q_PROPERTY(bool confirmation READ isConfirmation WRITE setConfirmation NOTIFY contentChanged FINAL)
public:
    explicit DialogModel(QObject *parent = nullptr);

    QString title() const { return m_title; }
    QString message() const { return m_message; }
    QList<DialogAction> actions() const { return m_actions; }
    bool sideBySide() const;
    int firstFocused() const;
    bool isPresented() const { return m_presented; }
    bool wasPresented() const { return m_wasPresented; }
    bool isConfirmation() const { return m_confirmation; }
    void setConfirmation(bool confirmation);

    void setContent(const QString &title, const QString &message, QList<DialogAction> actions);
    Q_INVOKABLE void present();
    // A button was pressed: closes the dialog and announces the button's key.
    Q_INVOKABLE void choose(const QString &key);
    // Enter, Return and Escape; false for other keys and when no button answers the key.
    Q_INVOKABLE bool handleKey(int key);
    // A confirmation dialog in a phone-wide window rises from the bottom; the rest are centred cards.
    Q_INVOKABLE bool risesFromBottom(qreal windowWidth) const;
    // A tap outside a confirmation dialog counts as its cancel button; an alert ignores it.
    Q_INVOKABLE bool tapOutside();

signals:
    void contentChanged();
    void presentedChanged();
    void wasPresentedChanged();
    void chosen(const QString &key);

private:
    const DialogAction *withRole(int role) const;

    QString m_title;
    QString m_message;
    QList<DialogAction> m_actions;
    bool m_presented = false;
    bool m_wasPresented = false;
    bool m_confirmation = false;
};

} // namespace orvane
