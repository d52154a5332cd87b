#pragma once
// What the desktop says about its look: whether it prefers a dark or a light appearance, and whether it
// asks apps to keep still. Read from the freedesktop settings portal on the session bus and followed
// through its change signal. Without a portal (or before it answers) the scheme is "no preference" and
// nothing is known about motion.

#include <QObject>
#include <QString>

#include <optional>

namespace orvane {

class DesktopAppearance : public QObject
{
    Q_OBJECT
public:
    enum class Scheme { NoPreference, Dark, Light };

    static constexpr auto portalService = "org.freedesktop.portal.Desktop";

    // Asks `service` (the portal, unless a test names another) without waiting for the answer.
    explicit DesktopAppearance(QString service = QString::fromLatin1(portalService), QObject *parent = nullptr);

    Scheme scheme() const { return m_scheme; }
    // True when the desktop asks for reduced motion or has animations off; nullopt when it says neither.
    std::optional<bool> reduceMotion() const;

signals:
    void schemeChanged();
    void reduceMotionChanged();

private:
    void read(const QString &group, const QString &key, bool oldMethod = false);
    void apply(const QString &group, const QString &key, const QVariant &value);

    QString m_service;
    Scheme m_scheme = Scheme::NoPreference;
    std::optional<bool> m_reducedMotion;     // the appearance group's own preference
    std::optional<bool> m_animationsEnabled; // the desktop's animation switch
};

} // namespace orvane
