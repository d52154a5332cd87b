#pragma once
// The Shortcuts room's side in C++: the Continue card over the watch log, the three pin slots with their
// menu, the Links card (the first pin's share text and watch page, the home link), the URL scheme card's
// examples, copy and test, and the picker that pins and unpins catalogue titles. Links go to the desktop,
// which opens web pages in the browser and hands the app's own links back to the running app. The picker,
// its query and which copy button shows "Copied" are the room's own and start afresh each time it opens.

#include "app/client/anime.h"
#include "app/credits/ledger_records.h"
#include "app/lab/shortcuts_store.h"
#include "app/navigation/menu_model.h"
#include "app/navigation/presentation.h"
#include "app/navigation/share_model.h"
#include "platform/keyed_list_model.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace orvane {

// One of the three pin slots; an empty one has no title. Its label reads the title or "Empty", and
// assistive tools hear "Open Frieren" or "Empty slot, pin a title".
struct ShortcutSlotRow
{
    int position = 0;
    qint64 animeId = 0; // 0 for an empty slot
    QString title;
    QString cover; // its https address, empty for none
    friend bool operator==(const ShortcutSlotRow &, const ShortcutSlotRow &) = default;
};

template<>
struct ListTraits<ShortcutSlotRow>
{
    using Key = int;
    static Key key(const ShortcutSlotRow &row) { return row.position; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const ShortcutSlotRow &row, int role);
};

class ShortcutSlotList : public KeyedListModel<ShortcutSlotRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Shortcuts room.")
public:
    using KeyedListModel<ShortcutSlotRow>::KeyedListModel;
};

// One title of the picker, with whether it is pinned; assistive tools hear "Frieren, pinned".
struct ShortcutPickRow
{
    qint64 id = 0;
    QString title;
    QString cover;
    bool pinned = false;
    friend bool operator==(const ShortcutPickRow &, const ShortcutPickRow &) = default;
};

template<>
struct ListTraits<ShortcutPickRow>
{
    using Key = qint64;
    static Key key(const ShortcutPickRow &row) { return row.id; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const ShortcutPickRow &row, int role);
};

class ShortcutPickList : public KeyedListModel<ShortcutPickRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Shortcuts room.")
public:
    using KeyedListModel<ShortcutPickRow>::KeyedListModel;
};

// The room's fixed texts, as its view and its picker show them.
struct ShortcutsTexts
{
    Q_GADGET
    QML_VALUE_TYPE(shortcutsTexts)
    Q_PROPERTY(QString continueCard MEMBER continueCard CONSTANT FINAL)
    Q_PROPERTY(QString continueNote MEMBER continueNote CONSTANT FINAL)
    Q_PROPERTY(QString nothingWatched MEMBER nothingWatched CONSTANT FINAL)
    Q_PROPERTY(QString openInApp MEMBER openInApp CONSTANT FINAL)
    Q_PROPERTY(QString pinned MEMBER pinned CONSTANT FINAL)
    Q_PROPERTY(QString pinnedNote MEMBER pinnedNote CONSTANT FINAL)
    Q_PROPERTY(QString links MEMBER links CONSTANT FINAL)
    Q_PROPERTY(QString linksNote MEMBER linksNote CONSTANT FINAL)
    Q_PROPERTY(QString shareDetail MEMBER shareDetail CONSTANT FINAL)
    Q_PROPERTY(QString watchPage MEMBER watchPage CONSTANT FINAL)
    Q_PROPERTY(QString watchPageDetail MEMBER watchPageDetail CONSTANT FINAL)
    Q_PROPERTY(QString open MEMBER open CONSTANT FINAL)
    Q_PROPERTY(QString openWatchPage MEMBER openWatchPage CONSTANT FINAL)
    Q_PROPERTY(QString unlockSharing MEMBER unlockSharing CONSTANT FINAL)
    Q_PROPERTY(QString homeRail MEMBER homeRail CONSTANT FINAL)
    Q_PROPERTY(QString homeRailDetail MEMBER homeRailDetail CONSTANT FINAL)
    Q_PROPERTY(QString openHomeRail MEMBER openHomeRail CONSTANT FINAL)
    Q_PROPERTY(QString urlScheme MEMBER urlScheme CONSTANT FINAL)
    Q_PROPERTY(QString urlSchemeNote MEMBER urlSchemeNote CONSTANT FINAL)
    Q_PROPERTY(QString testDeepLink MEMBER testDeepLink CONSTANT FINAL)
    Q_PROPERTY(QString pickerTitle MEMBER pickerTitle CONSTANT FINAL)
    Q_PROPERTY(QString done MEMBER done CONSTANT FINAL)
    Q_PROPERTY(QString searchPrompt MEMBER searchPrompt CONSTANT FINAL)
public:
    QString continueCard = QStringLiteral("Continue");
    QString continueNote = QStringLiteral(
        "Picked from the most recent entry in the watch log. Opening it hands the link back to the app, which "
        "jumps straight to the title.");
    QString nothingWatched = QStringLiteral("Nothing watched yet. Start an episode and it will show up here.");
    QString openInApp = QStringLiteral("Open in app");
    QString pinned = QStringLiteral("Pinned");
    QString pinnedNote = QStringLiteral(
        "Three slots, stored on the device. Tap a card to open the title, hold the pin button to unpin it from "
        "the picker.");
    QString links = QStringLiteral("Links");
    QString linksNote = QStringLiteral(
        "The web link opens the public page, so it also works for someone who has never installed the app.");
    QString shareDetail = QStringLiteral("Web page + app deep link");
    QString watchPage = QStringLiteral("Watch page");
    QString watchPageDetail = QStringLiteral("Opens in the browser");
    QString open = QStringLiteral("Open");
    QString openWatchPage = QStringLiteral("Open the watch page");
    QString unlockSharing = QStringLiteral("Pin a title to unlock sharing.");
    QString homeRail = QStringLiteral("Go to the home rail");
    QString homeRailDetail = QStringLiteral("Uses the app's own URL scheme");
    QString openHomeRail = QStringLiteral("Open the home rail");
    QString urlScheme = QStringLiteral("URL scheme");
    QString urlSchemeNote = QStringLiteral(
        "Anything that can open a URL \u2014 a Shortcut, a note, a QR code \u2014 can drive the app with these.");
    QString testDeepLink = QStringLiteral("Test the deep link");
    QString pickerTitle = QStringLiteral("Pin a title");
    QString done = QStringLiteral("Done");
    QString searchPrompt = QStringLiteral("Search the catalogue");
};

class ShortcutsScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by LabScreens.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(orvane::ShortcutsTexts texts READ texts CONSTANT FINAL)

    Q_PROPERTY(bool hasContinue READ hasContinue NOTIFY continueChanged FINAL)
    Q_PROPERTY(QString continueTitle READ continueTitle NOTIFY continueChanged FINAL)
    Q_PROPERTY(QString continueEpisode READ continueEpisode NOTIFY continueChanged FINAL)
    Q_PROPERTY(QString continueDate READ continueDate NOTIFY continueChanged FINAL)
    Q_PROPERTY(QString continueCover READ continueCover NOTIFY continueChanged FINAL)

    Q_PROPERTY(orvane::ShortcutSlotList *pinSlots READ pinSlots CONSTANT FINAL)
    Q_PROPERTY(QString pinsButtonText READ pinsButtonText NOTIFY pinsChanged FINAL)
    Q_PROPERTY(orvane::MenuModel *pinMenu READ pinMenu CONSTANT FINAL)

    Q_PROPERTY(bool hasFirstPin READ hasFirstPin NOTIFY pinsChanged FINAL)
    Q_PROPERTY(QString shareRowTitle READ shareRowTitle NOTIFY pinsChanged FINAL)
    Q_PROPERTY(orvane::ShareModel *share READ share CONSTANT FINAL)

    Q_PROPERTY(QStringList schemeExamples READ schemeExamples CONSTANT FINAL)

    // Which copy button shows "Copied": "cont", "scheme", or "pin" and the title's id; empty before any.
    Q_PROPERTY(QString copied READ copied NOTIFY copiedChanged FINAL)
    Q_PROPERTY(QString continueCopyText READ continueCopyText NOTIFY copiedChanged FINAL)
    Q_PROPERTY(QString continueCopySymbol READ continueCopySymbol NOTIFY copiedChanged FINAL)
    Q_PROPERTY(QString schemeCopyText READ schemeCopyText NOTIFY copiedChanged FINAL)
    Q_PROPERTY(QString schemeCopySymbol READ schemeCopySymbol NOTIFY copiedChanged FINAL)

    Q_PROPERTY(bool picking READ picking NOTIFY pickerChanged FINAL)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY pickerChanged FINAL)
    Q_PROPERTY(orvane::ShortcutPickList *candidates READ candidates CONSTANT FINAL)
    Q_PROPERTY(orvane::PresentationModel *pickerSheet READ pickerSheet CONSTANT FINAL)

public:
    static constexpr int firstTitles = 60;

    struct Services
    {
        Shortcuts15Store &store;
        ShortcutLinks links;
        std::function<void(const QString &)> copy; // puts a text on the clipboard
        std::function<void(const QUrl &)> open;    // hands a link to the desktop
    };

    explicit ShortcutsScreen(Services services, QObject *parent = nullptr);

    static QString title() { return QStringLiteral("Shortcuts"); }
    static ShortcutsTexts texts() { return {}; }

    bool hasContinue() const { return m_continue.has_value(); }
    QString continueTitle() const;
    // "Episode 3", with " · finished" once it was completed.
    QString continueEpisode() const;
    QString continueDate() const;
    QString continueCover() const;

    ShortcutSlotList *pinSlots() { return &m_slots; }
    QString pinsButtonText() const;
    MenuModel *pinMenu() { return &m_pinMenu; }

    bool hasFirstPin() const { return !m_pinned.isEmpty(); }
    QString shareRowTitle() const;
    ShareModel *share() { return &m_share; }

    // The scheme card's three lines, for reading.
    QStringList schemeExamples() const;

    const QString &copied() const { return m_copied; }
    // "Copied" with a check while the button's own copy was the last one, else its label and symbol.
    QString continueCopyText() const;
    QString continueCopySymbol() const;
    QString schemeCopyText() const;
    QString schemeCopySymbol() const;

    bool picking() const { return m_picking; }
    const QString &query() const { return m_query; }
    void setQuery(const QString &query);
    ShortcutPickList *candidates() { return &m_candidates; }
    PresentationModel *pickerSheet() { return &m_pickerSheet; }

    // The catalogue's titles and the ledger's watch log, handed over whenever they change.
    void setTitles(const QList<Anime> &titles);
    void setWatchLog(const QList<WatchTick> &watchLog);

    // The Continue card's two buttons: the entry's app link, and its web page copied.
    Q_INVOKABLE void openContinue();
    Q_INVOKABLE void copyContinue();
    // A filled slot opens its title's app link; an empty one opens the picker.
    Q_INVOKABLE void activateSlot(int position);
    // Opens the share dialog with the first pinned title's share text.
    Q_INVOKABLE void shareFirstPin();
    Q_INVOKABLE void openWatchPage();
    Q_INVOKABLE void openHome();
    // Copies the app link's form with "<id>" as it stands.
    Q_INVOKABLE void copyScheme();
    // Opens the first pinned title's app link; does nothing without one.
    Q_INVOKABLE void testDeepLink();

    Q_INVOKABLE void openPicker();
    Q_INVOKABLE void closePicker();
    Q_INVOKABLE void togglePin(qint64 id);

signals:
    void continueChanged();
    void pinsChanged();
    void copiedChanged();
    void pickerChanged();

private:
    void publishPins();
    void publishCandidates();
    void open(const QUrl &url);
    void copy(const QUrl &url, const QString &key);
    void onPinAction(const QString &key, const QString &subject);

    Services m_services;
    QList<Anime> m_titles;
    QList<Anime> m_pinned;
    std::optional<WatchTick> m_continue;
    QString m_copied;
    bool m_picking = false;
    QString m_query;
    ShortcutSlotList m_slots;
    ShortcutPickList m_candidates;
    MenuModel m_pinMenu;
    ShareModel m_share;
    PresentationModel m_pickerSheet;
};

} // namespace orvane
