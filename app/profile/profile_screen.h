#pragma once
// The Profile tab's C++ side: the header's inputs and the statistics, the badges and the favourites
// showcase, the two device switches, the rows of the navigation sections and what each does, the
// decoration sheet over its draft with the upload of every equipped change, the sign-in sheet and the
// footer. All its state but the two sheets and the draft lives in the shared models it watches.

#include "count_badge.h"
#include "decoration_uploads.h"
#include "hub_rows.h"
#include "profile_rules.h"

#include "app/client/anime_list_model.h"
#include "app/navigation/navigation_stack.h"
#include "app/navigation/page_lifecycle.h"
#include "app/navigation/presentation.h"
#include "platform/task_scope.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace orvane {

class AnimeLibrary;
class APIClient;
class CatalogModel;
class CreditStore;
class LayoutPreferences;
class MotionSettings;
class OrvanePaletteStore;
class Settings;
class Studio8;

// The layout the window shows, as the composition root last told it.
class ProfileLayoutMode : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    explicit ProfileLayoutMode(std::function<OrvaneLayoutMode()> source, QObject *parent = nullptr)
        : QObject(parent), m_source(std::move(source))
    {
        refresh();
    }
    OrvaneLayoutMode mode() const { return m_mode; }
    void setMode(OrvaneLayoutMode mode);
    // Reads the source again.
    void refresh();
signals:
    void changed();

private:
    std::function<OrvaneLayoutMode()> m_source;
    OrvaneLayoutMode m_mode = OrvaneLayoutMode::Phone;
};

// Where the hub's rows lead; the navigator in the app, recorders in tests.
struct HubNavigation
{
    std::function<bool(const QString &)> hasScreen;
    std::function<void(const QString &)> openScreen;
    // A screen about something: an information page with its kind, a public profile with its user id.
    std::function<void(const QString &, const QString &)> openScreenAbout;
    std::function<void()> openMovies;
    std::function<void(const QUrl &)> openUrl;
    // Marks this version's What's New as unseen and shows it; none where the hub cannot.
    std::function<void()> reopenWhatsNew;
};

class ProfileScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ProfileHub.")
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY accountChanged FINAL)
    Q_PROPERTY(QString name READ name NOTIFY accountChanged FINAL)
    Q_PROPERTY(QString avatar READ avatar NOTIFY accountChanged FINAL)
    Q_PROPERTY(QString banner READ banner NOTIFY accountChanged FINAL)
    Q_PROPERTY(QString status READ status NOTIFY accountChanged FINAL)
    Q_PROPERTY(QColor accent READ accent NOTIFY lookChanged FINAL)
    Q_PROPERTY(int level READ level NOTIFY ledgerChanged FINAL)
    Q_PROPERTY(double progress READ progress NOTIFY ledgerChanged FINAL)
    Q_PROPERTY(double balance READ balance NOTIFY ledgerChanged FINAL)
    Q_PROPERTY(double streak READ streak NOTIFY ledgerChanged FINAL)
    Q_PROPERTY(double episodes READ episodes NOTIFY ledgerChanged FINAL)
    Q_PROPERTY(QString episodesText READ episodesText NOTIFY ledgerChanged FINAL)
    Q_PROPERTY(QString hoursText READ hoursText NOTIFY ledgerChanged FINAL)
    Q_PROPERTY(QString seriesText READ seriesText NOTIFY ledgerChanged FINAL)
    Q_PROPERTY(QString equipped READ equipped NOTIFY ledgerChanged FINAL)
    Q_PROPERTY(QString collectionText READ collectionText NOTIFY ledgerChanged FINAL)
    Q_PROPERTY(QList<orvane::BadgeChip> badges READ badges NOTIFY badgesChanged FINAL)
    // The earned badges' ids, in the badge table's order.
    Q_PROPERTY(QStringList badgeIds READ badgeIds NOTIFY badgesChanged FINAL)
    Q_PROPERTY(bool statsShown READ statsShown NOTIFY lookChanged FINAL)
    Q_PROPERTY(bool showcaseShown READ showcaseShown NOTIFY lookChanged FINAL)
    Q_PROPERTY(orvane::AnimeListModel *showcase READ showcase CONSTANT FINAL)
    Q_PROPERTY(bool showcaseEmpty READ showcaseEmpty NOTIFY showcaseChanged FINAL)
    Q_PROPERTY(bool cardTilt READ cardTilt WRITE setCardTilt NOTIFY switchesChanged FINAL)
    Q_PROPERTY(bool forceWide READ forceWide WRITE setForceWide NOTIFY switchesChanged FINAL)
    Q_PROPERTY(QString layoutText READ layoutText NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QString footerText READ footerText NOTIFY layoutChanged FINAL)
    Q_PROPERTY(orvane::HubRowList *credits READ credits CONSTANT FINAL)
    Q_PROPERTY(orvane::HubRowList *library READ library CONSTANT FINAL)
    Q_PROPERTY(orvane::HubRowList *community READ community CONSTANT FINAL)
    Q_PROPERTY(orvane::HubRowList *explore READ explore CONSTANT FINAL)
    Q_PROPERTY(orvane::HubRowList *app READ app CONSTANT FINAL)
    // The counts at the end of the "Messages" and "Friends & user search" rows.
    Q_PROPERTY(orvane::CountBadge *unreadBadge READ unreadBadge CONSTANT FINAL)
    Q_PROPERTY(orvane::CountBadge *requestBadge READ requestBadge CONSTANT FINAL)
    Q_PROPERTY(orvane::PresentationModel *decorationSheet READ decorationSheet CONSTANT FINAL)
    Q_PROPERTY(orvane::PresentationModel *signInSheet READ signInSheet CONSTANT FINAL)
    Q_PROPERTY(QString decorationDraft READ decorationDraft WRITE setDecorationDraft NOTIFY draftChanged FINAL)

public:
    struct Services
    {
        APIClient &api;
        CatalogModel &catalog;
        AnimeLibrary &library;
        CreditStore &store;
        Studio8 &studio;
        MotionSettings &motion;
        LayoutPreferences &layout;
        ProfileLayoutMode &layoutMode;
        OrvanePaletteStore *palette = nullptr;
        // Its language key renames the translated rows.
        Settings *settings = nullptr;
        HubNavigation navigation;
        QString contactAddress;
        QString version;
        QString build;
    };

    ProfileScreen(Services services, QObject *parent = nullptr);

    bool signedIn() const;
    QString name() const;
    QString avatar() const;
    QString banner() const;
    QString status() const;
    QColor accent() const;
    int level() const;
    double progress() const;
    double balance() const;
    double streak() const;
    double episodes() const;
    QString episodesText() const;
    QString hoursText() const;
    QString seriesText() const;
    QString equipped() const;
    QString collectionText() const;
    QList<BadgeChip> badges() const;
    QStringList badgeIds() const;
    bool statsShown() const;
    bool showcaseShown() const;
    AnimeListModel *showcase() { return &m_showcase; }
    bool showcaseEmpty() const { return m_showcase.count() == 0; }
    bool cardTilt() const;
    void setCardTilt(bool on);
    bool forceWide() const;
    void setForceWide(bool on);
    QString layoutText() const;
    QString footerText() const;
    // The rows of "Credits & profile", "Your library", "Community", "Explore" and "OrvaneAnime".
    HubRowList *credits() { return &m_rows[0]; }
    HubRowList *library() { return &m_rows[1]; }
    HubRowList *community() { return &m_rows[2]; }
    HubRowList *explore() { return &m_rows[3]; }
    HubRowList *app() { return &m_rows[4]; }
    const QList<HubRow> &creditsRows() const { return m_rows[0].items(); }
    const QList<HubRow> &libraryRows() const { return m_rows[1].items(); }
    const QList<HubRow> &communityRows() const { return m_rows[2].items(); }
    const QList<HubRow> &exploreRows() const { return m_rows[3].items(); }
    const QList<HubRow> &appRows() const { return m_rows[4].items(); }
    CountBadge *unreadBadge() { return &m_unreadBadge; }
    CountBadge *requestBadge() { return &m_requestBadge; }
    PresentationModel *decorationSheet() { return &m_decorationSheet; }
    PresentationModel *signInSheet() { return &m_signInSheet; }
    QString decorationDraft() const { return m_draft; }
    // A change of the draft equips it (the empty draft as "none") and saves the ledger.
    void setDecorationDraft(const QString &draft);
    DecorationUploads &uploads() { return m_uploads; }

    // The hub came on screen (or went): each showing checks the earned badges once and fetches both
    // counts anew; going off screen stops a fetch under way.
    void setShown(bool shown);
    // What a row does, by its identifier.
    Q_INVOKABLE void activate(const QString &rowId);
    Q_INVOKABLE void signIn();
    Q_INVOKABLE void openDecorations();
    // The side of the decoration picker, the first page of the decoration sheet's `navigation`: what it
    // equips is the draft at once, and its "Done" and "Keep" close the sheet.
    Q_INVOKABLE orvane::PageLifecycle *decorationPicker(orvane::NavigationStackModel *navigation);
    // The hub whose decoration sheet opened last, while it lives.
    static ProfileScreen *sheetOwner() { return s_sheetOwner; }

signals:
    void accountChanged();
    void lookChanged();
    void ledgerChanged();
    void badgesChanged();
    void showcaseChanged();
    void switchesChanged();
    void layoutChanged();
    void rowsChanged();
    void draftChanged();

private:
    HubRowContext rowContext() const;
    std::optional<HubRow> rowById(const QString &id) const;
    void ledgerMoved();
    void refreshShowcase();
    void refreshRows();

    Services m_services;
    QString m_draft;
    QString m_lastEquipped;
    QList<BadgeChip> m_badges;
    AnimeListModel m_showcase;
    HubRowList m_rows[5];
    CountBadge m_unreadBadge;
    CountBadge m_requestBadge;
    PresentationModel m_decorationSheet;
    PresentationModel m_signInSheet;
    DecorationUploads m_uploads;
    TaskScope m_scope;
    static inline QPointer<ProfileScreen> s_sheetOwner;
};

} // namespace orvane
