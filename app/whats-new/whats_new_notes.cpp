/*
 * Turns a build's release note lines into the items the page lists. The line parser trims the
 * lines, chooses which ones count, and passes each to the item parser, which drops what is not a
 * bullet, splits title from detail and asks the symbol lookup for an icon. Nothing is stored
 * between calls, so the result depends on the lines alone.
 */
#include "whats_new_notes.h"

#include "app/update/update_manifest.h"
#include "platform/text.h"

namespace orvane {

namespace {

const QString &bullet = notesBullet;
const QString &hungarianFlag = notesHungarianFlag;
const QString &britishFlag = notesBritishFlag;

// A Hungarian keyword matches with its case as written; English ones match the lower-cased text.
struct Keyword
{
    const char *hungarian; // null for none
    std::initializer_list<const char *> english;
    const char *symbol;
};

// Order matters, since the first entry that matches wins: "Search icon" gets "app.badge.fill"
// because "icon" stands before "search".
const Keyword keywords[] = {
    {"ikon", {"icon"}, "app.badge.fill"},
    {"Z\u00e1rk\u00e9perny\u0151", {"lock"}, "lock.iphone"},
    {"Keres", {"search"}, "magnifyingglass"},
    {"let\u00f6lt", {"download"}, "arrow.down.circle.fill"},
    {"lej\u00e1tsz", {"player"}, "play.circle.fill"},
    {"\u00e9rtes\u00edt", {"alert", "notification"}, "bell.badge.fill"},
    {nullptr, {"widget"}, "square.grid.2x2.fill"},
};

} // namespace

QString whatsNewSymbol(const QString &text)
{
    const QString lower = text.toLower();
    for (const Keyword &keyword : keywords) {
        // The null test must come first: a null keyword would become an empty string, which every
        // text contains, so the "widget" entry would match everything.
        if (keyword.hungarian && text.contains(QString::fromUtf8(keyword.hungarian)))
            return QString::fromLatin1(keyword.symbol);
        for (const char *english : keyword.english) {
            if (lower.contains(QLatin1String(english)))
                return QString::fromLatin1(keyword.symbol);
        }
    }
    return QStringLiteral("sparkles");
}

std::optional<WhatsNewItem> whatsNewItem(const QString &line)
{
    if (!line.startsWith(bullet))
        return std::nullopt;
    const QString text = line.mid(bullet.size()).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const QString symbol = whatsNewSymbol(text);
    // Only the first colon splits: "Player: speed: 2x" gives "Player" and "speed: 2x". "Fixes:"
    // has no detail, so it falls through and stays whole as the title.
    if (const qsizetype colon = text.indexOf(u':'); colon >= 0) {
        const QStringView title = trimSpacesAndTabs(QStringView(text).left(colon));
        const QStringView detail = trimSpacesAndTabs(QStringView(text).mid(colon + 1));
        if (!title.isEmpty() && !detail.isEmpty())
            return WhatsNewItem{symbol, title.toString(), detail.toString()};
    }
    // No colon, or one with nothing on a side: the title is cut by length, neither part trimmed again.
    const QString title = firstGraphemes(text, whatsNewTitleGraphemes);
    // The size counts UTF-16 units, not graphemes, so the detail starts exactly where the title
    // ended; this relies on the title being an unchanged prefix of the text.
    return WhatsNewItem{symbol, title, text.mid(title.size())};
}

QList<WhatsNewItem> parseNotes(const QStringList &lines)
{
    QStringList trimmed;
    for (const QString &line : lines)
        trimmed.append(line.trimmed());
    // A flag line only marks where a section starts; what follows the flag is never shown.
    QStringList hungarian;
    bool inHungarian = false;
    for (const QString &line : trimmed) {
        if (line.startsWith(hungarianFlag))
            inHungarian = true;
        else if (line.startsWith(britishFlag))
            inHungarian = false;
        else if (inHungarian && !line.isEmpty())
            hungarian.append(line);
    }
    QStringList candidates = hungarian;
    // The fallback takes bullets from anywhere in the notes, and only when no Hungarian section
    // holds a non-empty line. Lines without a bullet in such a section still prevent it, though
    // they yield no item.
    if (candidates.isEmpty()) {
        for (const QString &line : trimmed) {
            if (line.startsWith(bullet))
                candidates.append(line);
        }
    }
    QList<WhatsNewItem> items;
    for (const QString &line : candidates) {
        if (std::optional<WhatsNewItem> item = whatsNewItem(line))
            items.append(std::move(*item));
    }
    return items;
}

} // namespace orvane
