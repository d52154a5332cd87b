/*
 * Keeps the list of placed widgets and mirrors it into the settings: restore() turns the saved
 * placements back into windows, and adding, removing or moving a widget writes the whole list
 * again. Both restore() and add() go through place(), which ties a widget's moves to save() and
 * leaves the first load to its caller. Bus calls reach the two scriptable slots, which pass them
 * straight to reloadKinds() and openGallery(). Hiding the gallery drops its window and model, so
 * the next request builds new ones.
 */
#include "widget_host.h"

#include "gallery_model.h"

#include "widgets/core/widget_folders.h"

#include "platform/settings.h"
#include "platform/widget_center.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQuickView>
#include <QQuickWindow>
#include <QScreen>

namespace orvane::widgets {

namespace {

constexpr int margin = 24;

} // namespace

WidgetHost::WidgetHost(QList<WidgetKind> kinds, QQmlEngine &engine, WidgetContext &context, Settings &settings,
                       QObject *parent)
    : QObject(parent), m_kinds(std::move(kinds)), m_engine(engine), m_context(context), m_settings(settings)
{
}

WidgetHost::~WidgetHost() = default;

// The pointer leads into m_kinds, which is not changed after construction, so it stays good as
// long as the host. Names match exactly; an unknown one gives null.
const WidgetKind *WidgetHost::kind(const QString &name) const
{
    for (const WidgetKind &kind : m_kinds) {
        if (kind.kind == name)
            return &kind;
    }
    return nullptr;
}

int WidgetHost::restore()
{
    // Showing a window can already report a move, and a save at that point would overwrite the
    // stored list with only the widgets restored so far.
    m_restoring = true;
    int restored = 0;
    for (const QJsonValue &value : m_settings.list(placementsKey).value_or(QJsonArray())) {
        const QJsonObject object = value.toObject();
        const WidgetKind *const found = kind(object.value(u"kind").toString());
        const std::optional<Family> family = familyFromName(object.value(u"family").toString());
        // A kind or family this build no longer has is left out, and dropped at the next save.
        if (!found || !family || !found->families.contains(*family))
            continue;
        const QPoint position(object.value(u"x").toInt(), object.value(u"y").toInt());
        place(*found, *family, position)->reload();
        ++restored;
    }
    m_restoring = false;
    return restored;
}

PlacedWidget *WidgetHost::add(const QString &name, Family family, std::optional<QPoint> position)
{
    const WidgetKind *const found = kind(name);
    if (!found || !found->families.contains(family))
        return nullptr;
    // The free place is worked out before place() adds the widget to the list, so the new one is
    // not in its own way.
    PlacedWidget *const widget = place(*found, family, position.value_or(freePosition(family)));
    widget->reload();
    save();
    return widget;
}

// The widget keeps a reference to `kind`, not a copy, so callers must pass an element of m_kinds.
PlacedWidget *WidgetHost::place(const WidgetKind &kind, Family family, QPoint position)
{
    auto widget = std::make_unique<PlacedWidget>(kind, family, m_context);
    PlacedWidget *const raw = widget.get();
    connect(raw, &PlacedWidget::moved, this, &WidgetHost::save);
    // Listed before its window is shown, so that a save set off by an early move already includes
    // it.
    m_placed.push_back(std::move(widget));
    raw->showWindow(m_engine, position);
    emit placedChanged();
    return raw;
}

// Erasing destroys the widget and its window, so the caller's pointer is dead afterwards. A
// pointer that is not in the list, null included, changes nothing.
void WidgetHost::remove(PlacedWidget *widget)
{
    const auto found
        = std::find_if(m_placed.begin(), m_placed.end(),
                       [widget](const std::unique_ptr<PlacedWidget> &each) { return each.get() == widget; });
    if (found == m_placed.end())
        return;
    m_placed.erase(found);
    save();
    emit placedChanged();
}

int WidgetHost::countOf(const QString &kind, Family family) const
{
    return int(std::count_if(m_placed.begin(), m_placed.end(), [&](const std::unique_ptr<PlacedWidget> &widget) {
        return widget->kind().kind == kind && widget->family() == family;
    }));
}

void WidgetHost::reloadKinds(const QStringList &kinds)
{
    for (const QString &name : kinds) {
        for (const auto &widget : m_placed) {
            if (widget->kind().kind == name)
                widget->reload();
        }
    }
}

void WidgetHost::reloadAll()
{
    for (const auto &widget : m_placed)
        widget->reload();
}

void WidgetHost::ReloadTimelines(const QStringList &kinds)
{
    reloadKinds(kinds);
}

void WidgetHost::ShowGallery()
{
    openGallery();
}

void WidgetHost::openGallery()
{
    if (m_galleryWindow) {
        m_galleryWindow->raise();
        m_galleryWindow->requestActivate();
        return;
    }
    m_gallery = new GalleryModel(*this, m_context,
                                 LoginEntry(WidgetFolders::autostart(), QCoreApplication::applicationFilePath()), this);
    QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/Orvane/Widgets/Host/qml/Gallery.qml")));
    if (!component.isReady()) {
        qWarning().noquote() << "the gallery failed:" << component.errorString();
        return;
    }
    // Ownership of the made object is ours until it proves to be a window, hence the delete below
    // when the cast fails.
    QObject *const made
        = component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(m_gallery)}});
    m_galleryWindow = qobject_cast<QQuickWindow *>(made);
    if (!m_galleryWindow) {
        qWarning().noquote() << "the gallery failed:" << component.errorString();
        delete made;
        delete std::exchange(m_gallery, nullptr);
        return;
    }
    m_galleryWindow->setIcon(programIcon());
    // Closing the gallery ends its previews; the widgets on the desktop stay.
    connect(m_galleryWindow, &QWindow::visibleChanged, this, [this](bool visible) {
        if (visible)
            return;
        // This runs inside a signal of the window itself, so the deletion waits for the event
        // loop. The pointers are cleared at once, so openGallery() called meanwhile makes a new
        // window instead of raising the dying one.
        m_galleryWindow->deleteLater();
        m_gallery->deleteLater();
        m_galleryWindow = nullptr;
        m_gallery = nullptr;
        emit galleryClosed();
    });
    emit galleryOpened();
}

bool WidgetHost::serveOnBus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // The object goes up before the name is claimed, so whoever sees the name finds the slots
    // behind it. If the name is taken, the object is withdrawn again; main() then asks the owner
    // of the name for its gallery.
    if (!bus.registerObject(WidgetCenter::objectPath(), WidgetCenter::interfaceName(), this,
                            QDBusConnection::ExportScriptableSlots))
        return false;
    if (bus.registerService(WidgetCenter::busName()))
        return true;
    bus.unregisterObject(WidgetCenter::objectPath());
    return false;
}

void WidgetHost::save()
{
    if (m_restoring)
        return;
    QJsonArray placements;
    // Written in list order, which restore() follows, so the order of the widgets survives a
    // restart.
    for (const auto &widget : m_placed) {
        const QPoint position = widget->window() ? widget->window()->position() : QPoint();
        placements.append(QJsonObject{{QStringLiteral("kind"), widget->kind().kind},
                                      {QStringLiteral("family"), familyName(widget->family())},
                                      {QStringLiteral("x"), position.x()},
                                      {QStringLiteral("y"), position.y()}});
    }
    m_settings.setList(placementsKey, placements);
}

// One pass over the widgets in the order they were placed. On the 1280 by 800 fallback, a 200 by
// 200 widget starts at x = 1279 - 200 - 24 = 1055, y = 24. If one of that size is already there,
// its grown rectangle ends at y = 235 and the new one moves down to 235 + 12 = 247. Once the lower
// edge would pass the screen's bottom, the search goes on at x = 1055 - 200 - 24 = 831, y = 24.
QPoint WidgetHost::freePosition(Family family) const
{
    // Down the right edge of the screen, one below the other, then a column further left.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1280, 800);
    const QSize size = familySize(family);
    QPoint at(screen.right() - size.width() - margin, screen.top() + margin);
    for (const auto &widget : m_placed) {
        if (!widget->window())
            continue;
        const QRect taken = widget->window()->geometry().adjusted(-margin / 2, -margin / 2, margin / 2, margin / 2);
        if (taken.intersects(QRect(at, size))) {
            at.setY(taken.bottom() + margin / 2);
            if (at.y() + size.height() > screen.bottom()) {
                at = QPoint(at.x() - size.width() - margin, screen.top() + margin);
            }
        }
    }
    return at;
}

} // namespace orvane::widgets
