#pragma once
// The window's state while the player shows. The player fills the window, not the screen: F11, F and a
// double click on the picture switch the window itself to full screen and back, Escape leaves full screen
// before it closes anything, and the window gets back the state it had when the player opened once the
// player closes.

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class PlayerWindowState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The player screen's model keeps the window's state.")
    // The window the player shows in; its state is taken the first time it is given.
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged FINAL)
    Q_PROPERTY(bool fullScreen READ isFullScreen NOTIFY fullScreenChanged FINAL)

public:
    using QObject::QObject;

    QWindow *window() const { return m_window; }
    void setWindow(QWindow *window);
    bool isFullScreen() const;

    Q_INVOKABLE void toggle();
    // Leaves full screen; false when the window was not in it.
    bool leave();
    // Gives the window back the state it had when the player opened.
    void restore();

signals:
    void windowChanged();
    void fullScreenChanged();

private:
    void setStates(Qt::WindowStates states);

    QPointer<QWindow> m_window;
    Qt::WindowStates m_opened;
    // What the window was before the player made it full screen.
    Qt::WindowStates m_beforeFullScreen;
    bool m_fullScreen = false;
};

} // namespace orvane
