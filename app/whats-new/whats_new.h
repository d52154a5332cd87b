#pragma once
// What's New: the full-screen page that greets the viewer once per app version with the build's release
// notes, over whichever root shows. `WhatsNewPresenter` (QML singleton `WhatsNew`) decides when the cover
// is up: a root that is shown asks for it unless this version's notes were seen or the launch carries a
// switch; the hub's row, the rail's button and the sidebar's row bring it back. Continue records the
// version as seen. `WhatsNewScreen` is the page's side: its texts and the notes, fetched each time it shows.

#include "whats_new_notes.h"

#include "app/navigation/page_lifecycle.h"
#include "app/navigation/presentation.h"
#include "platform/keyed_list_model.h"
#include "platform/module_install.h"

#include <QObject>
#include <QQmlEngine>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace orvane {

class Settings;
class Transfer;

// The stored flag that this version's notes were seen: "whatsnew." + version + ".seen".
QString whatsNewSeenKey(const QString &version);

// One item on the page, at its place in the notes: the same line twice shows twice.
struct WhatsNewRow
{
    int position = 0;
    WhatsNewItem item;
    friend bool operator==(const WhatsNewRow &, const WhatsNewRow &) = default;
};

template<>
struct ListTraits<WhatsNewRow>
{
    using Key = int;
    static Key key(const WhatsNewRow &row) { return row.position; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const WhatsNewRow &row, int role);
};

class WhatsNewItemList : public KeyedListModel<WhatsNewRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the What's New page.")
public:
    using KeyedListModel<WhatsNewRow>::KeyedListModel;
};

class WhatsNewScreen : public orvane::PageLifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by WhatsNew.")
    Q_PROPERTY(QString versionLine READ versionLine NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString heading READ heading NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString continueText READ continueText NOTIFY textsChanged FINAL)
    Q_PROPERTY(orvane::WhatsNewItemList *items READ items CONSTANT FINAL)
public:
    // The notes are asked for with this limit; a later answer is none.
    static constexpr std::chrono::milliseconds notesTimeout{8000};

    struct Services
    {
        Transfer &transfer;
        QString serviceBase;
        QString version;
        // Continue: records the version as seen and closes the page.
        std::function<void()> done;
    };

    explicit WhatsNewScreen(Services services, QObject *parent = nullptr);

    // "Version 2.2.4" / "2.2.4 verzió".
    QString versionLine() const;
    QString heading() const;
    QString continueText() const;
    WhatsNewItemList *items() { return &m_items; }

    Q_INVOKABLE void finish();

signals:
    void textsChanged();

protected:
    // Fetches the manifest and shows its notes; an answer with no usable note, or none at all, leaves the
    // items as they are, and nothing of a failure shows.
    QCoro::Task<> whileShown(std::stop_token stop) override;

private:
    Services m_services;
    WhatsNewItemList m_items;
};

class WhatsNewPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(orvane::PresentationModel *cover READ cover CONSTANT FINAL)
    // The sidebar's row: "What's new in " and the version, in English alone.
    Q_PROPERTY(QString entryLabel READ entryLabel CONSTANT FINAL)
    // What assistive tools call the cover, in the language in force when it last came up.
    Q_PROPERTY(QString coverTitle READ coverTitle NOTIFY coverTitleChanged FINAL)
public:
    struct Services
    {
        Settings &settings;
        Transfer &transfer;
        QString serviceBase;
        QString version;
        // False for a launch with a switch ("--screen=...", "--flow-test"): no root asks for the page.
        bool greets = true;
    };

    explicit WhatsNewPresenter(Services services, QObject *parent = nullptr);

    PresentationModel *cover() { return &m_cover; }
    QString entryLabel() const;
    QString coverTitle() const;
    QString seenKey() const { return whatsNewSeenKey(m_services.version); }
    bool seen() const;

    // A root was shown: the page comes up unless this version's notes were seen or the launch has a switch.
    // Each showing reads the flag again.
    Q_INVOKABLE void rootShown();
    // The rail's button and the sidebar's row: the page, whether the notes were seen or not.
    Q_INVOKABLE void present();
    // The hub's row: this version counts as unseen again, and the page comes up.
    void reopen();
    // Continue: this version's notes were seen, and the page goes.
    void markSeen();

    // The page's side, made for `page` and following `lifecycle`.
    Q_INVOKABLE orvane::WhatsNewScreen *page(QObject *page, orvane::PageLifecycle *lifecycle);

signals:
    void coverTitleChanged();

private:
    Services m_services;
    PresentationModel m_cover;
};

struct WhatsNewInstall;

struct WhatsNewServices
{
    static inline InstalledPointer<WhatsNewPresenter, WhatsNewInstall> presenter{"WhatsNewServices::presenter"};
};

// Puts What's New in place for QML, and takes it away when it goes.
struct WhatsNewInstall : ModuleInstall<WhatsNewInstall>
{
    explicit WhatsNewInstall(WhatsNewPresenter &presenter) : ModuleInstall("WhatsNewInstall")
    {
        WhatsNewServices::presenter.set(&presenter);
    }
    ~WhatsNewInstall() { WhatsNewServices::presenter.clear(); }
};

struct WhatsNewSingleton
{
    Q_GADGET
    QML_FOREIGN(orvane::WhatsNewPresenter)
    QML_NAMED_ELEMENT(WhatsNew)
    QML_SINGLETON
public:
    static WhatsNewPresenter *create(QQmlEngine *, QJSEngine *engine)
    {
        return installedSingleton(WhatsNewServices::presenter, engine);
    }
};

} // namespace orvane
