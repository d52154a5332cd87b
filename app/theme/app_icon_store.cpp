/*
 * Maps each icon choice to its texts and its SVG resource, and keeps the stored choice, the user's
 * desktop entry and the window icon in step. The constructor reads the choice, and `reconcile`
 * then repairs the desktop without writing the setting. `select` works the other way round: it
 * shows the icon first and stores it only after that succeeded, so a failed switch leaves the old
 * choice in force. Theme changes and picks by text both end in the same `select`.
 */
#include "app_icon_store.h"

#include "app/theme/theme.h"
#include "platform/settings.h"
#include "platform/user_icon.h"

#include <QFile>

namespace orvane {

namespace {

struct IconText
{
    const char16_t *raw;
    const char16_t *name;
};

// The rows are indexed by the enum's numeric value, so they must stand in its order. The first
// column is what the settings store and what names the SVG files; changing one makes a saved
// choice unreadable.
constexpr IconText iconTexts[] = {
    {u"primary", u"Cosmic"}, {u"midnight", u"Midnight"}, {u"aurora", u"Aurora"}, {u"ember", u"Ember"},
    {u"sakura", u"Sakura"},  {u"graphite", u"Graphite"}, {u"noir", u"Noir"},     {u"daylight", u"Daylight"},
};
// Catches a missing or extra row, but not two rows in the wrong order.
static_assert(std::size(iconTexts) == allAppIcons.size());

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace

QString rawValue(AppIconChoice choice)
{
    return QString::fromUtf16(iconTexts[static_cast<int>(choice)].raw);
}

std::optional<AppIconChoice> appIconFromRawValue(QStringView text)
{
    for (AppIconChoice choice : allAppIcons) {
        if (text == QStringView(iconTexts[static_cast<int>(choice)].raw))
            return choice;
    }
    return std::nullopt;
}

QString displayName(AppIconChoice choice)
{
    return QString::fromUtf16(iconTexts[static_cast<int>(choice)].name);
}

std::optional<QString> iconName(AppIconChoice choice)
{
    if (choice == AppIconChoice::Primary)
        return std::nullopt;
    return QStringLiteral("AppIcon") + capitalised(rawValue(choice));
}

QString previewName(AppIconChoice choice)
{
    // The rule below would give "IconPreviewPrimary", so the primary icon's name is spelled out.
    if (choice == AppIconChoice::Primary)
        return QStringLiteral("IconPreviewCosmic");
    return QStringLiteral("IconPreview") + capitalised(rawValue(choice));
}

QString iconResourcePath(AppIconChoice choice)
{
    return QStringLiteral(":/orvane/icons/") + rawValue(choice) + QStringLiteral(".svg");
}

QByteArray iconSvg(AppIconChoice choice)
{
    QFile file(iconResourcePath(choice));
    // A resource that cannot be opened gives an empty array, not an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

AppIconStore::AppIconStore(Settings &settings, const UserAppIcon &entry, QObject *parent)
    : QObject(parent), m_settings(settings), m_entry(entry)
{
    const QString stored = m_settings.text(choiceKey).value_or(rawValue(AppIconChoice::Primary));
    // Unknown text falls back to the primary icon in memory only; the stored text stays until the
    // next successful `select`.
    m_current = appIconFromRawValue(stored).value_or(AppIconChoice::Primary);
    connect(&m_settings, &Settings::changed, this, [this](const QString &key) {
        if (key == followThemeKey)
            emit followsThemeChanged();
    });
}

QString AppIconStore::caption() const
{
    if (!m_message.isEmpty())
        return m_message;
    return QStringLiteral("Switching replaces the desktop icon. If the icon was signed before, the new one appears "
                          "after the next launch.");
}

bool AppIconStore::followsTheme() const
{
    return m_settings.flag(followThemeKey, true);
}

void AppIconStore::setFollowsTheme(bool on)
{
    // Emits nothing itself: the listener in the constructor turns the settings' change report into
    // `followsThemeChanged`.
    m_settings.setFlag(followThemeKey, on);
}

QList<AppIconEntry> AppIconStore::choices() const
{
    QList<AppIconEntry> entries;
    // The path already begins with ":", so "qrc" in front gives "qrc:/orvane/icons/midnight.svg",
    // the URL form QML loads.
    for (AppIconChoice choice : allAppIcons)
        entries.append({rawValue(choice), displayName(choice), QUrl(QStringLiteral("qrc") + iconResourcePath(choice))});
    return entries;
}

std::optional<AppIconChoice> AppIconStore::shown() const
{
    if (!m_entry.present())
        return AppIconChoice::Primary;
    const auto svg = m_entry.installed();
    if (!svg)
        return std::nullopt;
    // The icon is recognised by its exact bytes. An entry holding an older drawing of the same
    // icon matches nothing, which makes `reconcile` install it anew.
    for (AppIconChoice choice : allAppIcons) {
        if (*svg == iconSvg(choice))
            return choice;
    }
    return std::nullopt;
}

std::optional<QString> AppIconStore::show(AppIconChoice choice) const
{
    // Read for the primary icon too: its entry is only removed, but the windows still need the
    // picture.
    const QByteArray svg = iconSvg(choice);
    // The primary icon is the installed one: the user's entry only has to go.
    const auto failure = choice == AppIconChoice::Primary ? m_entry.remove() : m_entry.install(svg);
    // The windows follow only once the desktop entry is in place, so the two do not part after a
    // failure.
    if (!failure)
        UserAppIcon::showInWindows(svg);
    return failure;
}

void AppIconStore::reconcile()
{
    // Windows do not keep their icon across starts, so it is set every time.
    UserAppIcon::showInWindows(iconSvg(m_current));
    // An empty result from `shown` never equals the choice, so a broken or foreign entry goes on
    // to be replaced.
    if (shown() == m_current || !m_entry.supported())
        return;
    // A failure leaves only a message; `m_current` stays, and the next call tries again.
    if (const auto failure = show(m_current))
        setMessage(QStringLiteral("Desktop icon could not switch yet: ") + *failure);
}

void AppIconStore::select(const QString &rawChoice)
{
    if (const auto choice = appIconFromRawValue(rawChoice))
        select(*choice);
}

void AppIconStore::select(AppIconChoice choice)
{
    // Repairing an entry for the icon already chosen is therefore left to `reconcile`.
    if (choice == m_current)
        return;
    if (!m_entry.supported()) {
        setMessage(QStringLiteral("This build does not allow changing the icon."));
        return;
    }
    if (const auto failure = show(choice)) {
        setMessage(QStringLiteral("The icon could not be changed: ") + *failure);
        return;
    }
    // Set before the setting is written and the signal sent, so a listener to either reads the new
    // choice.
    m_current = choice;
    m_settings.setText(choiceKey, rawValue(choice));
    emit currentChanged();
    setMessage(QStringLiteral("Desktop icon: ") + displayName(choice));
}

void AppIconStore::followTheme(const QString &rawTheme)
{
    if (!followsTheme())
        return;
    const auto theme = themeFromRawValue(rawTheme);
    if (!theme)
        return;
    // An unknown icon text changes nothing, and an icon that is already current ends in `select`
    // without a message.
    if (const auto choice = appIconFromRawValue(matchingIcon(*theme)))
        select(*choice);
}

void AppIconStore::setMessage(const QString &message)
{
    // `caption` shares this signal, so an unchanged text wakes neither binding.
    if (message == m_message)
        return;
    m_message = message;
    emit messageChanged();
}

} // namespace orvane
