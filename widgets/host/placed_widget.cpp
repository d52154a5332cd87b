#include "placed_widget.h"

#include "platform/app_info.h"
#include "platform/lifecycle.h"

#include <QIcon>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QQuickView>

namespace orvane::widgets {

namespace {

// A press that travels further than this moves the window instead of tapping.
constexpr qreal dragDistance = 8;
const QUrl frameFile(QStringLiteral("qrc:/Orvane/Widgets/Host/qml/WidgetFrame.qml"));

} // namespace

const QIcon &programIcon()
{
    static const QIcon icon = QIcon::fromTheme(appIdentifier(), QIcon(QStringLiteral(":/orvane/widgets/primary.svg")));
    return icon;
}

PlacedWidget::PlacedWidget(const WidgetKind &kind, Family family, WidgetContext &context, QObject *parent)
    : QObject(parent), m_kind(kind), m_family(family), m_context(context),
      m_timeline(kind.makeTimeline(context, family, this))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &PlacedWidget::reload);
    m_timeline->showEmpty();
}

PlacedWidget::~PlacedWidget()
{
    m_tasks.cancelAll();
    m_window.reset();
}

void PlacedWidget::showWindow(QQmlEngine &engine, QPoint position)
{
    m_window = std::make_unique<QQuickView>(&engine, nullptr);
    m_window->setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::Tool);
    m_window->setColor(Qt::transparent);
    m_window->setTitle(m_kind.displayName);
    m_window->setIcon(programIcon());
    m_window->setResizeMode(QQuickView::SizeRootObjectToView);
    m_window->setInitialProperties(
        {{QStringLiteral("timeline"), QVariant::fromValue(m_timeline)}, {QStringLiteral("view"), m_kind.view}});
    m_window->setSource(frameFile);
    const QSize size = familySize(m_family);
    m_window->setGeometry(QRect(position, size));
    m_window->setMinimumSize(size);
    m_window->setMaximumSize(size);
    m_window->installEventFilter(this);
    connect(m_window.get(), &QWindow::xChanged, this, &PlacedWidget::moved);
    connect(m_window.get(), &QWindow::yChanged, this, &PlacedWidget::moved);
    m_window->show();
}

void PlacedWidget::reload()
{
    m_timer.stop();
    m_tasks.cancelAll();
    m_reloading = true;
    m_tasks.start([this](std::stop_token stop) -> QCoro::Task<> {
        const QDateTime next = co_await m_timeline->reload(stop);
        m_reloading = false;
        // The reply bodies and the decoded covers are gone: their pages go back to the system, and so do
        // those the window's frame with the new entry leaves behind (the old scene, the covers as decoded
        // before their corners were cut).
        releaseFreedMemory();
        if (m_window)
            connect(m_window.get(), &QQuickWindow::frameSwapped, this, &releaseFreedMemory,
                    static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
        schedule(next);
        emit reloaded();
    });
}

void PlacedWidget::schedule(const QDateTime &at)
{
    m_nextReload = at;
    const qint64 wait = std::max<qint64>(m_context.services.clock.now().msecsTo(at), 0);
    // A coarse timer: the reload dates are at least twenty minutes off, and a few seconds either way lets the
    // system bundle wakeups. A suspend stops this clock; the host reloads every widget on waking.
    m_timer.setTimerType(Qt::VeryCoarseTimer);
    m_timer.start(std::chrono::milliseconds(wait));
}

bool PlacedWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window.get()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_pressed = true;
            m_pressAt = static_cast<QMouseEvent *>(event)->globalPosition();
            break;
        case QEvent::MouseMove:
            if (m_pressed
                && (static_cast<QMouseEvent *>(event)->globalPosition() - m_pressAt).manhattanLength() > dragDistance) {
                m_pressed = false;
                m_window->startSystemMove();
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            m_pressed = false;
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orvane::widgets
