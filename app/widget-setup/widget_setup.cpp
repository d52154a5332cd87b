/*
 * Supplies the widget help page with its fixed texts and with a check of whether the widget
 * program is installed. The check looks at the executable first, then reads the desktop entry and
 * compares the program its command starts. The screen runs it once when built and again at each
 * showing, keeps the result in one flag, and derives the package row's text and symbol from that
 * flag. The singleton builds the screen from the installed prefix and identifier, so those must be
 * in place before a page asks for it.
 */
#include "widget_setup.h"

#include <QFile>
#include <QFileInfo>

namespace orvane {

namespace {

// The value of `key` in the "[Desktop Entry]" group of a desktop entry's text; empty when it has none.
QString desktopEntryValue(const QString &text, QLatin1StringView key)
{
    // Becomes true only inside the main group. Another group header, such as one for a desktop
    // action, turns it off again, so that group's own "Exec" is never taken for the entry's.
    bool inEntry = false;
    for (const QString &raw : text.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            inEntry = line == u"[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // The first matching line wins. A line starting with "=" has no key and is passed over,
        // and spaces around the key are ignored, so "Exec = orvane-widgets" gives
        // "orvane-widgets". The key must match whole: "Name[hu]" is not "Name".
        if (inEntry && equals > 0 && QStringView(line).left(equals).trimmed() == key)
            return line.mid(equals + 1).trimmed();
    }
    return {};
}

// The program an entry's command line starts: its first word, quoted or not.
QString commandProgram(const QString &exec)
{
    if (exec.startsWith(u'"')) {
        // The search starts after the opening quote. Without a closing one the result is -1 and
        // the program comes back empty, which the caller treats as not installed.
        const qsizetype end = exec.indexOf(u'"', 1);
        return end > 0 ? exec.mid(1, end - 1) : QString();
    }
    // Everything up to the first space, or the whole text when there is none: "orvane-widgets
    // --gallery" gives "orvane-widgets".
    return exec.section(u' ', 0, 0);
}

} // namespace

QList<WidgetSetupEntry> widgetSetupEntries()
{
    return {
        {QStringLiteral("New in Hungarian"),
         QStringLiteral("sparkles.tv.fill"),
         QStringLiteral("The newest episodes that already have Hungarian subtitles."),
         {QStringLiteral("Episode number, poster and how long ago it went live."),
          QStringLiteral("\u201cNEW\u201d marks a series whose first episode just landed."),
          QStringLiteral("Lock screen sizes show today's count, the newest title, or a one line summary.")}},
        {QStringLiteral("Subtitle radar"),
         QStringLiteral("captions.bubble.fill"),
         QStringLiteral("Hungarian and English subtitles in one widget."),
         {QStringLiteral("Every row carries the language it landed in: HU or EN."),
          QStringLiteral("Today's count also shows up on the lock screen."),
          QStringLiteral("Use it when you read English subs and only want a nudge when something new is out.")}},
        {QStringLiteral("Latest airings"),
         QStringLiteral("tv.fill"),
         QStringLiteral("What aired recently across the season."),
         {QStringLiteral("Airing data comes from AniList, not from the subtitle pipeline."),
          QStringLiteral("It never promises a stream or a Hungarian track."),
          QStringLiteral("Also available as a lock screen widget.")}},
    };
}

QString widgetDesktopEntryName(const QString &appId)
{
    return appId + QStringLiteral(".widgets.desktop");
}

bool widgetProgramInstalled(const QString &prefix, const QString &appId)
{
    // An empty prefix would turn the paths below into "/bin/..." and "/share/...", outside any
    // install folder, and an empty identifier would look for a file named just ".widgets.desktop".
    if (prefix.isEmpty() || appId.isEmpty())
        return false;
    const QFileInfo program(prefix + QStringLiteral("/bin/") + QLatin1String(widgetProgramName));
    // Both tests are needed, because a directory usually carries the execute permission too.
    if (!program.isFile() || !program.isExecutable())
        return false;
    QFile entry(prefix + QStringLiteral("/share/applications/") + widgetDesktopEntryName(appId));
    // A desktop entry is a few lines; anything far larger is not one.
    constexpr qint64 largestEntry = 64 * 1024;
    // The size is tested before the read, so an oversized file is never loaded into memory. A file
    // of exactly 65536 bytes still passes.
    if (!entry.open(QIODevice::ReadOnly) || entry.size() > largestEntry)
        return false;
    const QString text = QString::fromUtf8(entry.readAll());
    if (desktopEntryValue(text, QLatin1StringView("Type")) != u"Application")
        return false;
    const QString command = commandProgram(desktopEntryValue(text, QLatin1StringView("Exec")));
    // Only the last part of the path is compared, so a bare "orvane-widgets" and an absolute path
    // ending in it both pass. An entry without "Exec" gives an empty command and fails.
    return !command.isEmpty() && QFileInfo(command).fileName() == QLatin1String(widgetProgramName);
}

WidgetSetupScreen::WidgetSetupScreen(QString prefix, QString appId, QObject *parent)
    : PageLifecycle(parent), m_prefix(std::move(prefix)), m_appId(std::move(appId)), m_entries(widgetSetupEntries())
{
    setTitle(QStringLiteral("Widgets"));
    setLargeTitle(false);
    // Nothing is kept: a program installed or removed while the app runs shows at the next showing.
    connect(this, &PageLifecycle::shown, this, &WidgetSetupScreen::check);
    // Fills the flag before the first showing, so bindings made at creation already read the real
    // state. It has to run in the body, after the prefix and identifier it uses are initialised.
    check();
}

void WidgetSetupScreen::check()
{
    const bool installed = widgetProgramInstalled(m_prefix, m_appId);
    // The signal goes out only on a real change, so a showing that finds the same files causes no
    // updates in QML.
    if (installed == m_installed)
        return;
    // The flag is set before the signal, because listeners read the flag, the text and the symbol
    // again as soon as it arrives.
    m_installed = installed;
    emit installedChanged();
}

// Declared CONSTANT for QML, like the page's other fixed texts, so a binding reads it once. A text
// that came to depend on state would need a notify signal as well.
QString WidgetSetupScreen::intro() const
{
    return QStringLiteral("Three subtitle widgets plus the airing one, four Home Screen sizes each, with lock "
                          "screen versions. They refresh on their own and keep the last good list when the "
                          "network is down.");
}

QString WidgetSetupScreen::stepsHeader() const
{
    return QStringLiteral("How to add one");
}

// The numbers are part of the strings, so adding or moving a step means renumbering the others by
// hand.
QStringList WidgetSetupScreen::steps() const
{
    return {QStringLiteral("1. Open Orvane widgets from your applications: it shows the widget gallery."),
            QStringLiteral("2. The gallery shows every widget in every size: pick one."),
            QStringLiteral("3. Add it, and it stands on your desktop; the gallery removes it again."),
            QStringLiteral("4. Lock screen sizes: there is no lock screen here, so they stand on the desktop as "
                           "small widgets. Switch on starting with your session in the gallery to have your "
                           "widgets back after you log in.")};
}

QString WidgetSetupScreen::stepsNote() const
{
    return QStringLiteral("An app cannot silently place its widget on your desktop.");
}

QString WidgetSetupScreen::packageHeader() const
{
    return QStringLiteral("Package check");
}

// Follows the installed flag and shares its change signal, as does the symbol below, so the two
// switch together.
QString WidgetSetupScreen::packageText() const
{
    return m_installed ? QStringLiteral("Widget program files found") : QStringLiteral("Widget program files missing");
}

QString WidgetSetupScreen::packageSymbol() const
{
    return m_installed ? QStringLiteral("checkmark.circle") : QStringLiteral("exclamationmark.triangle");
}

QString WidgetSetupScreen::packageNote() const
{
    return QStringLiteral("This checks the installed files only, not whether the widget program is running. The "
                          "app and the widget program come from the same package: orvane-widgets beside the app, "
                          "with its own desktop entry. If your package was made without it, this row stays "
                          "orange and no widget appears \u2014 that package has no widgets by design.");
}

QString WidgetSetupScreen::privacyNote() const
{
    return QStringLiteral("Widgets never read your account, watch history or downloads.");
}

WidgetSetupScreen *WidgetSetup::screen(QObject *page, PageLifecycle *lifecycle)
{
    // Both values are dereferenced here, so the install object that sets them must still be alive.
    // The page becomes the screen's QObject parent and deletes it when it goes.
    auto *screen = new WidgetSetupScreen(*WidgetSetupServices::prefix, *WidgetSetupServices::appId, page);
    // The lifecycle may be null, so it is tested before use. The screen's constructor turned off
    // its own large title; this does the same for the page's lifecycle.
    if (lifecycle)
        lifecycle->setLargeTitle(false); // the title stands inline
    return followPage(screen, lifecycle);
}

} // namespace orvane
