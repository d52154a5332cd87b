#pragma once
// The widget program's host: the widgets placed on the desktop, each in a window of its own, their places
// kept in the program's settings and restored at the next start, reloads on each widget's own schedule,
// after a suspend or a jump of the wall clock, and by kind when the app asks over the session bus.

#include "placed_widget.h"

#include "widgets/core/widget_kind.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class QQmlEngine;
class QQuickWindow;

namespace orvane {
class Settings;
}

namespace orvane::widgets {

class WidgetHost : public QObject
{
    Q_OBJECT
public:
    WidgetHost(QList<WidgetKind> kinds, QQmlEngine &engine, WidgetContext &context, Settings &settings,
               QObject *parent = nullptr);
    ~WidgetHost() override;

    const QList<WidgetKind> &kinds() const { return m_kinds; }
    const WidgetKind *kind(const QString &name) const;
    const std::vector<std::unique_ptr<PlacedWidget>> &placed() const { return m_placed; }

    // Opens the windows kept from the last run and loads them. Returns how many there were.
    int restore();
    // Places a new widget; where it goes when `position` is unset is found by the host.
    PlacedWidget *add(const QString &kind, Family family, std::optional<QPoint> position = std::nullopt);
    void remove(PlacedWidget *widget);
    int countOf(const QString &kind, Family family) const;

    // Reloads the widgets of `kinds` in that order; a kind no widget declares reloads nothing.
    void reloadKinds(const QStringList &kinds);
    void reloadAll();

    // Serves the reload call on the session bus; false when the name is taken or there is no bus.
    bool serveOnBus();

    // Opens the gallery, or brings it forward when it is open. Its previews show the empty entries.
    void openGallery();
    QQuickWindow *galleryWindow() const { return m_galleryWindow; }

    static inline const QString placementsKey = QStringLiteral("widgets.placements");

public slots:
    // The session bus call of the app.
    Q_SCRIPTABLE void ReloadTimelines(const QStringList &kinds);
    // A second start of the program asks the running one for its gallery.
    Q_SCRIPTABLE void ShowGallery();

signals:
    void placedChanged();
    void galleryOpened();
    void galleryClosed();

private:
    PlacedWidget *place(const WidgetKind &kind, Family family, QPoint position);
    void save();
    QPoint freePosition(Family family) const;

    QList<WidgetKind> m_kinds;
    QQmlEngine &m_engine;
    WidgetContext &m_context;
    Settings &m_settings;
    std::vector<std::unique_ptr<PlacedWidget>> m_placed;
    bool m_restoring = false;
    QQuickWindow *m_galleryWindow = nullptr;
    class GalleryModel *m_gallery = nullptr;
};

} // namespace orvane::widgets
