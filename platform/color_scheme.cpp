/*
 * Follows the desktop's color scheme and motion settings through the settings portal on the
 * session bus. The constructor subscribes to changes and then asks for three values without
 * blocking; answers and change signals both end in apply, which stores the value and emits a
 * signal only when the visible result differs. Without a session bus nothing is asked, and the
 * settings stay unknown.
 */
#include "color_scheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QLoggingCategory>

#include <functional>

namespace orvane {

Q_LOGGING_CATEGORY(lcDesktopAppearance, "orvane.desktop.appearance")

namespace {

const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString interfaceGroup = QStringLiteral("org.gnome.desktop.interface");
const QString colorSchemeKey = QStringLiteral("color-scheme");
const QString reducedMotionKey = QStringLiteral("reduced-motion");
const QString animationsKey = QStringLiteral("enable-animations");

// The portal's old Read wraps the value in one variant more than ReadOne does.
QVariant unwrap(QVariant value)
{
    // Loops rather than unwrapping once, so the same code serves both methods and the change
    // signal, whatever the depth.
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

// Takes signed and unsigned integers alike; a value of another type counts as no answer instead of
// being converted to 0.
std::optional<uint> unsignedValue(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<uint>() || value.metaType() == QMetaType::fromType<int>())
        return value.toUInt();
    return std::nullopt;
}

// Receives the portal's change signal. Its slot's types are complete here, which the bus needs to match
// the signal's arguments against them.
class SettingChangedReceiver : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void(const QString &, const QString &, const QVariant &)>;
    SettingChangedReceiver(Handler handler, QObject *parent) : QObject(parent), m_handler(std::move(handler)) {}

public slots:
    // The constructor connects to this slot by its text, so a change to its name or argument types
    // has to be made there too.
    void settingChanged(const QString &group, const QString &key, const QDBusVariant &value)
    {
        m_handler(group, key, value.variant());
    }

private:
    Handler m_handler;
};

} // namespace

DesktopAppearance::DesktopAppearance(QString service, QObject *parent) : QObject(parent), m_service(std::move(service))
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // As a child of this object the receiver is destroyed with it, so the captured pointer does
    // not outlive its target.
    auto *receiver = new SettingChangedReceiver(
        [this](const QString &group, const QString &key, const QVariant &value) { apply(group, key, value); }, this);
    // The bus finds the slot's argument types by name, which works only for types registered by then, and
    // looks the slot up by its text as given, which must be in normal form.
    qRegisterMetaType<QDBusVariant>();
    // QSLOT_CODE is the leading digit the SLOT macro would add. Normalizing drops the spaces,
    // giving "settingChanged(QString,QString,QDBusVariant)".
    const QByteArray slot = QByteArray::number(QSLOT_CODE)
        + QMetaObject::normalizedSignature("settingChanged(QString, QString, QDBusVariant)");
    if (!bus.connect(m_service, portalPath, settingsInterface, QStringLiteral("SettingChanged"), receiver, slot))
        qCWarning(lcDesktopAppearance) << "cannot follow the settings portal's changes";
    // Reading starts after subscribing, so a change made in between is not lost.
    read(appearanceGroup, colorSchemeKey);
    read(appearanceGroup, reducedMotionKey);
    read(interfaceGroup, animationsKey);
}

std::optional<bool> DesktopAppearance::reduceMotion() const
{
    if (!m_reducedMotion && !m_animationsEnabled)
        return std::nullopt;
    // Either setting is enough to reduce motion, and an unknown one does not count: reduced-motion
    // false with animations off gives true, and reduced-motion unknown with animations on gives
    // false.
    return m_reducedMotion.value_or(false) || !m_animationsEnabled.value_or(true);
}

void DesktopAppearance::read(const QString &group, const QString &key, bool oldMethod)
{
    QDBusMessage call = QDBusMessage::createMethodCall(m_service, portalPath, settingsInterface,
                                                       oldMethod ? QStringLiteral("Read") : QStringLiteral("ReadOne"));
    call << group << key;
    // The watcher is a child of this object, which is also the connection's context, so an answer
    // that comes after destruction runs nothing.
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, group, key, oldMethod] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *watcher;
        // The retry passes oldMethod as true, so a second failure is only logged and cannot loop.
        if (reply.isError()) {
            // Portals before version 2 know only Read.
            if (!oldMethod && reply.error().type() == QDBusError::UnknownMethod)
                read(group, key, true);
            else
                qCDebug(lcDesktopAppearance) << "no answer for" << group << key << reply.error().message();
            return;
        }
        apply(group, key, reply.value().variant());
    });
}

void DesktopAppearance::apply(const QString &group, const QString &key, const QVariant &raw)
{
    const QVariant value = unwrap(raw);
    if (group == appearanceGroup && key == colorSchemeKey) {
        const auto number = unsignedValue(value);
        // An empty optional equals neither number, so a missing or odd value falls to
        // NoPreference, as 0 or 3 does.
        const Scheme scheme = number == 1u ? Scheme::Dark : number == 2u ? Scheme::Light : Scheme::NoPreference;
        if (scheme != m_scheme) {
            m_scheme = scheme;
            emit schemeChanged();
        }
        return;
    }
    // The answer combines two fields, so it is compared as a whole. If reduced-motion is already
    // 1, turning animations off changes a field but not the result, and no signal goes out.
    const auto before = reduceMotion();
    if (group == appearanceGroup && key == reducedMotionKey) {
        const auto number = unsignedValue(value);
        // A value of the wrong type clears the field, which leaves the decision to the other
        // setting.
        m_reducedMotion = number ? std::optional<bool>(*number == 1u) : std::nullopt;
    } else if (group == interfaceGroup && key == animationsKey) {
        m_animationsEnabled
            = value.metaType() == QMetaType::fromType<bool>() ? std::optional(value.toBool()) : std::nullopt;
    } else {
        // The portal's signal also reports settings that are not followed here; they end at this
        // point.
        return;
    }
    if (reduceMotion() != before)
        emit reduceMotionChanged();
}

} // namespace orvane

#include "color_scheme.moc"
