// The Profile tab's model.

#include "profile_screen.h"

#include "app/client/anime_library.h"
#include "app/client/api_client.h"
#include "app/client/catalog_model.h"
#include "app/credits/credit_store.h"
#include "app/decorations/decoration.h"
#include "app/decorations/view/decoration_chooser.h"
#include "app/navigation/navigation_stack.h"
#include "app/navigation/page_lifecycle.h"
#include "app/profile-look/accent.h"
#include "app/profile-look/studio8.h"
#include "app/theme/motion_settings.h"
#include "app/theme/palette_store.h"
#include "platform/language.h"
#include "platform/settings.h"

namespace orvane {

// Stands between the shared services and the Profile page. Most values are read from the services
// on demand, and the constructor turns service signals into this object's own so that QML reads
// again. Badges, row lists, showcase and decoration draft are held here and refreshed when their
// sources change. Activating a row looks it up in freshly built tables before navigating. A
// decoration picked in the sheet passes through setDecorationDraft into the store, and
// ledgerMoved, run on the store's change signal, uploads an equipped value that differs from the
// last one seen.
void ProfileLayoutMode::setMode(OrvaneLayoutMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    emit changed();
}

void ProfileLayoutMode::refresh()
{
    // Without a source the mode stays as last set. With one, setMode keeps an unchanged answer
    // from emitting.
    if (m_source)
        setMode(m_source());
}

// Members are initialised in the order of their declaration, so m_services must be declared before
// the two badges and the uploads, which take its api. The parameter has been moved from by then,
// so the body reads m_services only.
ProfileScreen::ProfileScreen(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_unreadBadge(m_services.api, CountBadge::Kind::UnreadMessages),
      m_requestBadge(m_services.api, CountBadge::Kind::FriendRequests), m_uploads(m_services.api)
{
    // Taken before the store is connected, so that the first ledger change is compared with the
    // real starting value and does not upload an unchanged decoration.
    m_lastEquipped = m_services.store.equipped();
    m_badges = badgeChips(m_services.store.badgesEarned(), accent());
    connect(&m_services.api, &APIClient::userChanged, this, [this] {
        emit accountChanged();
        emit lookChanged();
        emit rowsChanged();
    });
    connect(&m_services.store, &CreditStore::changed, this, &ProfileScreen::ledgerMoved);
    // The accent colours the chips of rarity 2, so a change of look also rebuilds the badges.
    connect(&m_services.studio, &Studio8::changed, this, [this] {
        emit lookChanged();
        m_badges = badgeChips(m_services.store.badgesEarned(), accent());
        emit badgesChanged();
    });
    // The palette is optional; accent() falls back to a fixed colour without it.
    if (m_services.palette)
        connect(m_services.palette, &OrvanePaletteStore::changed, this, [this] {
            emit lookChanged();
            m_badges = badgeChips(m_services.store.badgesEarned(), accent());
            emit badgesChanged();
        });
    connect(&m_services.motion, &MotionSettings::changed, this, &ProfileScreen::switchesChanged);
    connect(&m_services.layout, &LayoutPreferences::forceWideChanged, this, &ProfileScreen::switchesChanged);
    connect(&m_services.layoutMode, &ProfileLayoutMode::changed, this, &ProfileScreen::layoutChanged);
    // The showcase draws on three catalogue lists, the history and the favourites, so a change in
    // any of them rebuilds it.
    connect(&m_services.catalog, &CatalogModel::titlesChanged, this, &ProfileScreen::refreshShowcase);
    connect(&m_services.catalog, &CatalogModel::trendingChanged, this, &ProfileScreen::refreshShowcase);
    connect(&m_services.catalog, &CatalogModel::seasonalChanged, this, &ProfileScreen::refreshShowcase);
    connect(&m_services.library, &AnimeLibrary::favoritesChanged, this, &ProfileScreen::refreshShowcase);
    connect(&m_services.library, &AnimeLibrary::historyChanged, this, &ProfileScreen::refreshShowcase);
    if (m_services.settings)
        connect(m_services.settings, &Settings::changed, this, [this](const QString &key) {
            // Of all the settings only the language touches the rows, whose labels are translated
            // as they are built.
            if (key == QLatin1String(languageKey))
                emit rowsChanged();
        });
    // The decoration sheet is only ever shown at its full height.
    m_decorationSheet.setDetent(PresentationModel::Large);
    // Emitting rowsChanged is thus enough to rebuild the lists. Connected here, refreshRows runs
    // before slots that others connect later, so they find the new rows.
    connect(this, &ProfileScreen::rowsChanged, this, &ProfileScreen::refreshRows);
    // No signal has fired yet, so both lists get their first contents here.
    refreshShowcase();
    refreshRows();
}

bool ProfileScreen::signedIn() const
{
    return m_services.api.user().has_value();
}

QString ProfileScreen::name() const
{
    return signedIn() ? m_services.api.user()->username : QStringLiteral("Your Orvane Profile");
}

QString ProfileScreen::avatar() const
{
    return signedIn() ? m_services.api.user()->avatar.value_or(QString()) : QString();
}

QString ProfileScreen::banner() const
{
    return signedIn() ? m_services.api.user()->banner.value_or(QString()) : QString();
}

QString ProfileScreen::status() const
{
    return signedIn() ? m_services.api.user()->status.value_or(QString()) : QString();
}

QColor ProfileScreen::accent() const
{
    // A Studio 8 accent wins over the account's. Without one, the account's accent is resolved
    // together with the theme colour; signed out, nullopt takes its place.
    if (!m_services.studio.accentHex().isEmpty())
        return m_services.studio.accentColor();
    const QColor theme = m_services.palette ? m_services.palette->accent() : QColor(QStringLiteral("#7C5CFF"));
    return accentColorFromHex(signedIn() ? m_services.api.user()->accent : std::nullopt, theme);
}

int ProfileScreen::level() const
{
    // The limit is applied in 64 bits, before the cast: at 500 XP a level, a large enough total
    // gives a level beyond the range of int.
    return int(std::min<qint64>(levelOf(m_services.store.xp()).level, std::numeric_limits<int>::max()));
}

double ProfileScreen::progress() const
{
    return levelOf(m_services.store.xp()).progress;
}

double ProfileScreen::balance() const
{
    // A double holds whole numbers exactly up to 2^53.
    return double(m_services.store.balance());
}

double ProfileScreen::streak() const
{
    return double(m_services.store.streakDays());
}

double ProfileScreen::episodes() const
{
    return double(m_services.store.episodesCompleted());
}

QString ProfileScreen::episodesText() const
{
    return QString::number(m_services.store.episodesCompleted());
}

QString ProfileScreen::hoursText() const
{
    return watchHoursText(m_services.store.totalSeconds());
}

QString ProfileScreen::seriesText() const
{
    return QString::number(m_services.store.seriesCompleted());
}

QString ProfileScreen::equipped() const
{
    return m_services.store.equipped();
}

QString ProfileScreen::collectionText() const
{
    const CreditStore &store = m_services.store;
    // Both figures come from the same catalogue, so the owned count cannot exceed the total. The
    // lambda's reference to the store is used only during this call.
    return collectionCountText(ownedDecorationCount([&store](const QString &id) { return store.owns(id); }),
                               int(OrvaneDecoration::catalogue().size()));
}

QList<BadgeChip> ProfileScreen::badges() const
{
    return m_badges;
}

QStringList ProfileScreen::badgeIds() const
{
    QStringList ids;
    for (const BadgeChip &chip : m_badges)
        ids.append(chip.id);
    return ids;
}

bool ProfileScreen::statsShown() const
{
    return !m_services.studio.hideStats();
}

bool ProfileScreen::showcaseShown() const
{
    return !m_services.studio.hideCollection();
}

bool ProfileScreen::cardTilt() const
{
    return m_services.motion.cardTilt();
}

void ProfileScreen::setCardTilt(bool on)
{
    // Nothing is emitted here: switchesChanged follows from the settings object's own signal, as
    // it also does for setForceWide.
    m_services.motion.setCardTilt(on);
}

bool ProfileScreen::forceWide() const
{
    return m_services.layout.forceWide();
}

void ProfileScreen::setForceWide(bool on)
{
    m_services.layout.setForceWide(on);
}

QString ProfileScreen::layoutText() const
{
    return currentLayoutText(m_services.layoutMode.mode());
}

QString ProfileScreen::footerText() const
{
    return versionFooterText(m_services.version, m_services.build, m_services.layoutMode.mode());
}

HubRowContext ProfileScreen::rowContext() const
{
    const std::optional<NativeUser> &user = m_services.api.user();
    // The values are matched by position, so their order must follow the fields of HubRowContext.
    // The last one is true only when reopenWhatsNew can be called, and the What's New row depends
    // on it.
    return {signedIn(),
            m_services.navigation.hasScreen,
            contactLink(m_services.contactAddress),
            user ? user->id : 0,
            m_services.version,
            bool(m_services.navigation.reopenWhatsNew)};
}

std::optional<HubRow> ProfileScreen::rowById(const QString &id) const
{
    const HubRowContext context = rowContext();
    // The prefix picks the free functions that take a context, since this class has a
    // communityRows of its own that would hide the free one. The first match wins, so an
    // identifier must be unique across all five tables.
    for (const QList<HubRow> &rows :
         {orvane::creditsRows(context), orvane::libraryRows(context), orvane::communityRows(context),
          orvane::exploreRows(context), orvane::appRows(context)})
        for (const HubRow &row : rows)
            if (row.id == id)
                return row;
    return std::nullopt;
}

void ProfileScreen::activate(const QString &rowId)
{
    // Only a row that exists now does anything: a row of a signed-out account cannot be reached.
    const std::optional<HubRow> row = rowById(rowId);
    if (!row)
        return;
    const HubNavigation &navigation = m_services.navigation;
    switch (row->kind) {
    case HubRow::Kind::Screen:
        // The FAQ row calls openScreenAbout with "Information" and "faq"; the Settings row has no
        // subject and calls openScreen with "Settings".
        if (!row->subject.isEmpty()) {
            if (navigation.openScreenAbout)
                navigation.openScreenAbout(row->target, row->subject);
        } else if (navigation.openScreen) {
            navigation.openScreen(row->target);
        }
        break;
    case HubRow::Kind::Movies:
        if (navigation.openMovies)
            navigation.openMovies();
        break;
    case HubRow::Kind::DecorationSheet:
        openDecorations();
        break;
    case HubRow::Kind::Link:
        if (navigation.openUrl)
            navigation.openUrl(QUrl(row->target));
        break;
    case HubRow::Kind::SignOut:
        // No question: signing out always ends signed out on this device, whatever the service answers.
        m_scope.start([this](std::stop_token stop) { return m_services.api.signOut(stop); });
        break;
    case HubRow::Kind::WhatsNew:
        // Needs no test, unlike the other callbacks: rowById finds this row only while
        // reopenWhatsNew is set.
        navigation.reopenWhatsNew();
        break;
    }
}

void ProfileScreen::signIn()
{
    if (!signedIn())
        m_signInSheet.present();
}

void ProfileScreen::openDecorations()
{
    // The draft starts from what is equipped each time the sheet opens, never from an older draft.
    m_draft = m_services.store.equipped();
    emit draftChanged();
    // Set before the sheet is presented, because ProfileHub::decorationPicker uses it to find the
    // hub that opened the sheet. The draft must be ready by then too, as the picker starts from
    // it.
    s_sheetOwner = this;
    m_decorationSheet.present();
}

PageLifecycle *ProfileScreen::decorationPicker(NavigationStackModel *navigation)
{
    // A request to leave the picker's navigation closes the whole sheet.
    if (navigation)
        connect(navigation, &NavigationStackModel::leaveRequested, this, [this] { m_decorationSheet.dismiss(); });
    // The chooser may keep the callback longer than this screen lives. The QPointer turns null
    // when the screen is destroyed, and a late choice then does nothing.
    QPointer<ProfileScreen> self = this;
    return DecorationChooser::open(m_draft, navigation, [self](const QString &chosen) {
        if (self)
            self->setDecorationDraft(chosen);
    });
}

void ProfileScreen::setDecorationDraft(const QString &draft)
{
    // An unchanged draft neither signals nor writes.
    if (draft == m_draft)
        return;
    m_draft = draft;
    emit draftChanged();
    // Taking everything off is stored as "none", so the ledger never keeps the decorations it showed
    // as removed.
    const QString stored = storedDraft(draft);
    // Compares the stored form, not the draft: with "none" equipped, an empty draft becomes "none"
    // and nothing is written.
    if (stored == m_services.store.equipped())
        return;
    m_services.store.setEquipped(stored);
    // Saving comes after setEquipped, so the new value is part of what is saved.
    m_services.store.save();
}

void ProfileScreen::setShown(bool shown)
{
    if (!shown) {
        // A hidden page needs no counts, so both badges stop; showing the page fetches them again.
        m_unreadBadge.stop();
        m_requestBadge.stop();
        return;
    }
    m_services.store.evaluateBadges();
    // A count is fetched only for a row that is there to show it.
    for (const HubRow &row : communityRows()) {
        if (row.trailing == HubRow::Trailing::UnreadBadge)
            m_unreadBadge.refresh();
        else if (row.trailing == HubRow::Trailing::RequestBadge)
            m_requestBadge.refresh();
    }
}

void ProfileScreen::ledgerMoved()
{
    // Sent on every store change, while badges and uploads below go on only after a real
    // difference.
    emit ledgerChanged();
    const QList<BadgeChip> chips = badgeChips(m_services.store.badgesEarned(), accent());
    // The comparison covers the colour as well as the id, name and icon, so a chip that is only
    // recoloured also counts as a change.
    if (chips != m_badges) {
        m_badges = chips;
        emit badgesChanged();
    }
    const QString equipped = m_services.store.equipped();
    // The store also signals changes that leave the decoration alone, and this keeps them from
    // uploading it again.
    if (equipped == m_lastEquipped)
        return;
    // Recorded before the account test, so a change made while signed out is not uploaded by a
    // later ledger change after signing in.
    m_lastEquipped = equipped;
    // Every equipped change of a signed-in viewer goes to the service whole; signed out it stays here.
    if (signedIn())
        m_uploads.upload(equipped);
}

void ProfileScreen::refreshRows()
{
    // One context serves all five tables, so they agree on the account and the screens. The index
    // is the section: 0 credits, 1 library, 2 community, 3 explore, 4 app.
    const HubRowContext context = rowContext();
    m_rows[0].setItems(orvane::creditsRows(context));
    m_rows[1].setItems(orvane::libraryRows(context));
    m_rows[2].setItems(orvane::communityRows(context));
    m_rows[3].setItems(orvane::exploreRows(context));
    m_rows[4].setItems(orvane::appRows(context));
}

void ProfileScreen::refreshShowcase()
{
    QList<Anime> history;
    for (const WatchRecord &record : m_services.library.history())
        history.append(record.anime);
    // The order of the pool decides the result: a favourite found in both the catalogue and the
    // history appears once, with the catalogue's copy. A favourite in none of the four lists is
    // not shown.
    m_showcase.setItems(favouriteShowcase(
        {m_services.catalog.titles(), m_services.catalog.trending(), m_services.catalog.seasonal(), history},
        m_services.library.favorites()));
    emit showcaseChanged();
}

} // namespace orvane
