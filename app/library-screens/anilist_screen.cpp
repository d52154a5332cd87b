/*
 * Presents one AniList account model to a screen: labels, visibility and enabled states are worked
 * out from the model at each call, and user actions are passed on to it. The constructor acquires
 * the model from `AniListModels` and the destructor releases it. Signals of the model and of the
 * shared browser sign-in all lead to the single `changed` signal, after which the getters give the
 * new state. Apart from the site address, the screen caches nothing itself.
 */
#include "anilist_screen.h"

#include "anilist_models.h"

#include "app/anilist/anilist_sync_model.h"
#include "platform/language.h"

#include <QHash>
#include <QLocale>

namespace orvane {

// Returns an empty, invalid URL when no link can be built, which `showsProfile` and `openProfile`
// test with `isValid`. Only an https site with a host and an id from 1 up qualify.
QUrl anilistProfileUrl(const QUrl &site, qint64 anilistId)
{
    if (anilistId < 1 || !site.isValid() || site.scheme() != u"https" || site.host().isEmpty())
        return {};
    QUrl profile = site;
    // One trailing slash is dropped to avoid a double one: a site path of "/base/" and id 5 give
    // "/base/user/5". The path is taken fully decoded because `setPath` expects decoded text by
    // default; passing it encoded would encode its percent signs again.
    profile.setPath(site.path(QUrl::FullyDecoded).chopped(site.path().endsWith(u'/') ? 1 : 0) + QStringLiteral("/user/")
                    + QString::number(anilistId));
    return profile;
}

// Both the locale and the date pattern follow the language in force in the app, not the system's
// locale, so month names match the words around them. In English, 5 March 2025 is written "Mar 5,
// 2025", followed by the short local time.
QString lastImportText(const QDateTime &lastSync)
{
    const QLocale locale(hungarianInForce() ? QLocale::Hungarian : QLocale::English);
    const QDateTime local = lastSync.toLocalTime();
    return bilingualText(QStringLiteral("Last list import: "), QStringLiteral("Listaimportálás ideje: "))
        + locale.toString(local.date(),
                          hungarianInForce() ? QStringLiteral("yyyy. MMM d.") : QStringLiteral("MMM d, yyyy"))
        + u' ' + locale.toString(local.time(), QLocale::ShortFormat);
}

// The screen uses `models` until its destructor has run, so that object must outlive it.
AniListScreen::AniListScreen(AniListModels &models, QUrl site, QObject *parent)
    : QObject(parent), m_models(models), m_site(std::move(site)), m_model(models.acquire())
{
    // The loop works because the five signals share one member pointer type; a signal with other
    // parameters needs its own `connect`.
    for (const auto signal :
         {&AniListSyncModel::stateChanged, &AniListSyncModel::busyChanged, &AniListSyncModel::linkingChanged,
          &AniListSyncModel::messageChanged, &AniListSyncModel::errorChanged})
        connect(m_model, signal, this, &AniListScreen::changed);
    connect(&m_models.signIn(), &WebSignIn::waitingChanged, this, &AniListScreen::changed);
}

// The model may outlive this call: it is dropped at once only if no operation runs, otherwise
// after the last one ends. `m_model` must not be used after the release, since it may already be
// gone.
AniListScreen::~AniListScreen()
{
    m_models.release(m_model);
}

bool AniListScreen::linked() const
{
    return m_model->linked();
}

bool AniListScreen::linking() const
{
    return m_model->linking();
}

bool AniListScreen::busy() const
{
    return m_model->busy();
}

bool AniListScreen::hasToken() const
{
    return m_model->hasToken();
}

// Three cases: the invitation to connect while idle, the model's stage text while linking, and a
// general "Connecting…" as long as no stage is reported.
QString AniListScreen::connectLabel() const
{
    if (!m_model->linking())
        return text(QStringLiteral("connect"));
    return m_model->linkingStage().isEmpty() ? text(QStringLiteral("connecting")) : m_model->linkingStage();
}

QString AniListScreen::accountName() const
{
    return m_model->name().isEmpty() ? QStringLiteral("AniList") : m_model->name();
}

// Looks only at the token, so for an account that isn't linked it gives the text for linking
// without sign-in.
QString AniListScreen::statusText() const
{
    return text(m_model->hasToken() ? QStringLiteral("connected") : QStringLiteral("withoutSignIn"));
}

// Strict parsing rejects malformed addresses instead of repairing them. Anything but https with a
// host gives an empty string, so an http picture is not offered.
QString AniListScreen::avatarSource() const
{
    const QUrl avatar(m_model->avatar(), QUrl::StrictMode);
    return avatar.isValid() && avatar.scheme() == u"https" && !avatar.host().isEmpty() ? avatar.toString() : QString();
}

// A linked account can lack a token, and this is the state in which signing in again is offered.
bool AniListScreen::showsRenew() const
{
    return m_model->linked() && !m_model->hasToken();
}

bool AniListScreen::showsProfile() const
{
    return m_model->linked() && anilistProfileUrl(m_site, m_model->anilistId()).isValid();
}

// The switch reads as off without a token, even if the model's autosync is on.
bool AniListScreen::switchOn() const
{
    return m_model->autosync() && m_model->hasToken();
}

bool AniListScreen::syncEnabled() const
{
    return m_model->linked() && m_model->hasToken() && !m_model->busy();
}

// Unlike `syncEnabled` this asks for no token, so an account whose sign-in is gone can still be
// disconnected.
bool AniListScreen::disconnectEnabled() const
{
    return m_model->linked() && !m_model->busy();
}

QString AniListScreen::lastImport() const
{
    return m_model->lastSync() ? lastImportText(*m_model->lastSync()) : QString();
}

QString AniListScreen::message() const
{
    return m_model->messageText();
}

QString AniListScreen::error() const
{
    return m_model->errorText();
}

// The sign-in object is shared by all the models, so its waiting state may belong to another
// screen. Checking `linking` ties the answer to this screen's own model.
bool AniListScreen::signInWaiting() const
{
    return m_model->linking() && m_models.signIn().waiting();
}

QString AniListScreen::text(const QString &key)
{
    struct Pair
    {
        QString english;
        QString hungarian;
    };
    // Built once and holding both languages. The pair is handed to `bilingualText` at each call,
    // so no choice of language is stored in the table.
    static const QHash<QString, Pair> texts{
        {QStringLiteral("account"), {QStringLiteral("AniList account"), QStringLiteral("AniList-fiók")}},
        {QStringLiteral("explanation"),
         {QStringLiteral("Connect your AniList account: what you watch here updates your AniList list automatically, "
                         "and your AniList list can be imported with one tap."),
          QStringLiteral("Kapcsold össze az AniList-fiókod: amit itt nézel, automatikusan az AniList-listádra kerül, "
                         "és a listád egy koppintással behozható.")}},
        {QStringLiteral("connect"), {QStringLiteral("Connect with AniList"), QStringLiteral("Összekötés AniListtal")}},
        {QStringLiteral("connecting"), {QStringLiteral("Connecting…"), QStringLiteral("Kapcsolódás…")}},
        {QStringLiteral("connected"),
         {QStringLiteral("Connected · two-way sync ready"), QStringLiteral("Összekötve · kétirányú szinkron kész")}},
        {QStringLiteral("withoutSignIn"),
         {QStringLiteral("Linked without sign-in — renew to sync"),
          QStringLiteral("Bejelentkezés nélkül linkelve — megújítás kell")}},
        {QStringLiteral("renew"), {QStringLiteral("Renew sign-in"), QStringLiteral("Bejelentkezés megújítása")}},
        {QStringLiteral("profile"),
         {QStringLiteral("Open AniList profile"), QStringLiteral("AniList-profil megnyitása")}},
        {QStringLiteral("sync"), {QStringLiteral("Sync"), QStringLiteral("Szinkron")}},
        {QStringLiteral("autosync"),
         {QStringLiteral("Auto-send watched episodes"), QStringLiteral("Megnézett részek automatikus küldése")}},
        {QStringLiteral("import"),
         {QStringLiteral("Import my AniList list"), QStringLiteral("AniList-listám importálása")}},
        {QStringLiteral("disconnect"),
         {QStringLiteral("Disconnect AniList"), QStringLiteral("AniList szétkapcsolása")}},
        {QStringLiteral("cancel"), {QStringLiteral("Cancel"), QStringLiteral("Mégse")}},
        {QStringLiteral("waiting"),
         {QStringLiteral("Finish signing in in your browser."),
          QStringLiteral("Fejezd be a bejelentkezést a böngészőben.")}},
    };
    // A key missing from the table gives a pair of empty strings, not an error, so a mistyped key
    // shows up as a blank label.
    const Pair pair = texts.value(key);
    return bilingualText(pair.english, pair.hungarian);
}

void AniListScreen::shown()
{
    m_model->startRefresh();
}

// Stops only the refresh. A running import or other operation goes on while the screen is hidden.
void AniListScreen::hidden()
{
    m_model->stopRefresh();
}

void AniListScreen::link()
{
    m_model->startLinking();
}

// Goes to the shared sign-in, not the model, because that is where the wait for the browser takes
// place.
void AniListScreen::cancelSignIn()
{
    m_models.signIn().cancel();
}

// Builds and checks the address again instead of relying on `showsProfile`, so a call without a
// usable id opens nothing.
void AniListScreen::openProfile()
{
    const QUrl profile = anilistProfileUrl(m_site, m_model->anilistId());
    if (profile.isValid())
        m_models.openExternal(profile);
}

void AniListScreen::setAutosync(bool on)
{
    m_model->startAutosync(on);
}

void AniListScreen::importList()
{
    m_model->startImport();
}

// Only starts the operation. If the screen closes meanwhile, `AniListModels` keeps the model until
// it has ended.
void AniListScreen::unlink()
{
    m_model->startUnlink();
}

} // namespace orvane
