#pragma once
// The Shortcuts room's pins and links. `Shortcuts15Store` keeps up to three pinned titles (AniList ids,
// oldest first) under "lab15.shortcuts.pins"; adding a fourth drops the oldest. `ShortcutLinks` forms the
// app's own link of a title, its web page and its watch page on the service's web address, and the text
// a title is shared with. The rules that choose what the room shows (the title to continue, the pins that
// resolve in the catalogue) are free functions beside them.

#include "lab_store.h"

#include "app/client/anime.h"
#include "app/credits/ledger_records.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

namespace orvane {

class Settings;

class Shortcuts15Store : public QObject, public LabStore
{
    Q_OBJECT
public:
    static constexpr int pinSlots = 3;
    static inline const QString pinsKey = QStringLiteral("lab15.shortcuts.pins");

    // Reads the pins: a stored list of whole numbers as it stands (order and duplicates kept, not cut to
    // three); anything else, or any element that is not a whole number, reads as no pins. Writes nothing.
    explicit Shortcuts15Store(Settings &settings, QObject *parent = nullptr);

    const QList<qint64> &pins() const { return m_pins; }
    bool isPinned(qint64 id) const { return m_pins.contains(id); }
    // Unpins the first pin of `id`, or pins it as the newest; a fourth pin drops the oldest one.
    void togglePin(qint64 id);

    // Reads the pins again, as when the store is made.
    void reload() override;

signals:
    void pinsChanged();

private:
    void setPins(QList<qint64> pins);

    Settings &m_settings;
    QList<qint64> m_pins;
};

// The links the room builds, from the app's scheme and the service's https base address (no trailing
// slash). A link is invalid when its text does not parse as a URL.
struct ShortcutLinks
{
    QString scheme;
    QString serviceBase;

    // This build's scheme and service address.
    static ShortcutLinks configured();

    QUrl appLink(qint64 id) const;                   // scheme://anime/21
    QUrl homeLink() const;                           // scheme://home
    QUrl webLink(qint64 id) const;                   // base/anime/21
    QUrl watchLink(qint64 id, qint64 episode) const; // base/watch/21/1
    // The app link's form with "<id>" standing for the number, as the scheme card copies it.
    QString appLinkPattern() const;
    // The title's name, its web page, and "In the app: " with its app link, one a line; a link that cannot
    // be formed leaves its line out.
    QString shareText(const Anime &anime) const;
};

// The newest watch-log entry of more than 30 seconds, else the newest entry however short; nothing for
// an empty log. The log runs oldest first.
std::optional<WatchTick> shortcutsContinueEntry(const QList<WatchTick> &watchLog);
// The first catalogue title of each pin, in pin order; a pin whose title is not loaded is passed over.
QList<Anime> shortcutsPinnedTitles(const QList<qint64> &pins, const QList<Anime> &titles);

} // namespace orvane
