#pragma once
// The eight app icons and the store that remembers which one the viewer chose, shows it (the user's own
// icon entry and the window icon), brings the desktop back in line with the choice at each start, and can
// follow the colour theme.

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <array>
#include <optional>

namespace orvane {

class Settings;
class UserAppIcon;

// In the order of the picker.
enum class AppIconChoice { Primary, Midnight, Aurora, Ember, Sakura, Graphite, Noir, Daylight };

inline constexpr std::array allAppIcons{AppIconChoice::Primary, AppIconChoice::Midnight, AppIconChoice::Aurora,
                                        AppIconChoice::Ember,   AppIconChoice::Sakura,   AppIconChoice::Graphite,
                                        AppIconChoice::Noir,    AppIconChoice::Daylight};

QString rawValue(AppIconChoice choice);
std::optional<AppIconChoice> appIconFromRawValue(QStringView text);
// "Cosmic", "Midnight", ... English in both languages.
QString displayName(AppIconChoice choice);
// "AppIconMidnight"; none for the primary icon.
std::optional<QString> iconName(AppIconChoice choice);
// "IconPreviewCosmic", "IconPreviewMidnight", ...
QString previewName(AppIconChoice choice);
// The icon's picture among the app's resources.
QString iconResourcePath(AppIconChoice choice);
QByteArray iconSvg(AppIconChoice choice);

// One tile of the picker.
struct AppIconEntry
{
    Q_GADGET
    Q_PROPERTY(QString rawValue MEMBER rawValue CONSTANT FINAL)
    Q_PROPERTY(QString displayName MEMBER displayName CONSTANT FINAL)
    Q_PROPERTY(QUrl source MEMBER source CONSTANT FINAL)

public:
    QString rawValue;
    QString displayName;
    QUrl source;
};

class AppIconStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString current READ currentRawValue NOTIFY currentChanged FINAL)
    // The last status or error line; empty at start.
    Q_PROPERTY(QString message READ message NOTIFY messageChanged FINAL)
    // The line under the picker: the message, or the standing hint.
    Q_PROPERTY(QString caption READ caption NOTIFY messageChanged FINAL)
    Q_PROPERTY(bool followsTheme READ followsTheme WRITE setFollowsTheme NOTIFY followsThemeChanged FINAL)
    Q_PROPERTY(QList<AppIconEntry> choices READ choices CONSTANT FINAL)

public:
    static inline const QString choiceKey = QStringLiteral("appearance.icon.v1");
    static inline const QString followThemeKey = QStringLiteral("appearance.icon.followTheme");

    AppIconStore(Settings &settings, const UserAppIcon &entry, QObject *parent = nullptr);

    AppIconChoice current() const { return m_current; }
    QString currentRawValue() const { return rawValue(m_current); }
    QString message() const { return m_message; }
    QString caption() const;
    // An absent setting, or one of another type, counts as on, as the switch shows it.
    bool followsTheme() const;
    void setFollowsTheme(bool on);
    QList<AppIconEntry> choices() const;

    // Brings the desktop in line with the stored choice, without touching the choice. Sets the window icon.
    Q_INVOKABLE void reconcile();
    // Shows the icon and, once it is in place, stores it as the choice. The current icon again does nothing.
    Q_INVOKABLE void select(const QString &rawChoice);
    void select(AppIconChoice choice);
    // After a theme pick: switches to the theme's icon while the icon follows the theme.
    Q_INVOKABLE void followTheme(const QString &rawTheme);

signals:
    void currentChanged();
    void messageChanged();
    void followsThemeChanged();

private:
    // The icon the desktop shows now: the primary one without an entry of ours, nullopt for one that is
    // broken or not ours.
    std::optional<AppIconChoice> shown() const;
    std::optional<QString> show(AppIconChoice choice) const;
    void setMessage(const QString &message);

    Settings &m_settings;
    const UserAppIcon &m_entry;
    AppIconChoice m_current = AppIconChoice::Primary;
    QString m_message;
};

} // namespace orvane
