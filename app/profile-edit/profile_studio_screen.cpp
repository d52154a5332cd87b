// The profile studio's fields, card texts, photo import and save.

#include "profile_studio_screen.h"

#include "profile_image.h"
#include "profile_rules.h"

#include "app/banners/banner_preset.h"
#include "app/client/api_client.h"
#include "app/client/reply_reading.h"
#include "app/credits/credit_store.h"
#include "app/decorations/decoration.h"
#include "app/decorations/view/decoration_chooser.h"
#include "app/profile-look/accent.h"
#include "platform/clock.h"
#include "platform/failure.h"

namespace orvane {

// The accent starts at the first swatch, so the card has a colour even before `shown()` reads the
// account.
ProfileStudioScreen::ProfileStudioScreen(ProfileServices services, QObject *parent)
    : QObject(parent), m_services(services), m_accent(defaultAccent())
{
}

QString ProfileStudioScreen::defaultAccent()
{
    return accentSwatches().front().hex;
}

// Equal text returns early, so a field that writes back what it has just been given does not set
// off another round of `changed`. The other setters do the same.
void ProfileStudioScreen::setBio(const QString &text)
{
    if (text == m_bio)
        return;
    m_bio = text;
    emit changed();
}

void ProfileStudioScreen::setStatus(const QString &text)
{
    if (text == m_status)
        return;
    m_status = text;
    emit changed();
}

void ProfileStudioScreen::setBanner(const QString &text)
{
    if (text == m_banner)
        return;
    m_banner = text;
    emit changed();
}

void ProfileStudioScreen::setAccent(const QString &text)
{
    if (text == m_accent)
        return;
    m_accent = text;
    emit changed();
}

void ProfileStudioScreen::setDecoration(const QString &text)
{
    if (text == m_decoration)
        return;
    m_decoration = text;
    emit changed();
}

QStringList ProfileStudioScreen::statusSuggestions()
{
    return {QStringLiteral("Watching anime"), QStringLiteral("Looking for recs"),
            QStringLiteral("Rewatching a favourite")};
}

QString ProfileStudioScreen::cardName() const
{
    return m_name.isEmpty() ? QStringLiteral("Your name") : m_name;
}

// Read from the account on each call, not held in a field, so a new avatar appears once `changed`
// fires; `runSave` does that after refreshing the account.
QString ProfileStudioScreen::cardAvatar() const
{
    const std::optional<NativeUser> &user = m_services.api->user();
    return user ? user->avatar.value_or(QString()) : QString();
}

QString ProfileStudioScreen::cardStatus() const
{
    return statusShown(m_status);
}

QString ProfileStudioScreen::statusCounter() const
{
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // argument, and hides the free function.
    return orvane::statusCounter(m_status);
}

QString ProfileStudioScreen::bioCounter() const
{
    return orvane::bioCounter(m_bio);
}

QString ProfileStudioScreen::chosenPreset() const
{
    const std::optional<BannerPreset> preset = BannerPreset::fromBanner(m_banner);
    return preset ? preset->id : QString();
}

// A non-empty banner without the preset prefix counts as a photo, a web address included. After
// `choosePreset` the text starts with the prefix, so this turns false.
bool ProfileStudioScreen::showsRemovePhoto() const
{
    return !m_banner.isEmpty() && !m_banner.startsWith(bannerPresetPrefix);
}

QString ProfileStudioScreen::decorationTitle() const
{
    // Whatever resolves to no decoration reads so, the empty text included.
    return OrvaneDecoration::resolveEquipped(m_decoration).isEmpty() ? QStringLiteral("No decoration")
                                                                     : QStringLiteral("Decorated");
}

// Only the about-me text can block a save by its content; being busy blocks a second one until the
// first has failed or closed the screen.
bool ProfileStudioScreen::canSave() const
{
    return !m_busy && bioFits(m_bio);
}

QString ProfileStudioScreen::saveTitle() const
{
    return m_busy ? QStringLiteral("Saving…") : QStringLiteral("Save profile");
}

// Writes the fields directly, not through the setters, so that one `changed` covers them all. The
// decoration comes from the account first, then from the credit store, then "none".
void ProfileStudioScreen::fillFromAccount()
{
    const std::optional<NativeUser> &user = m_services.api->user();
    m_name = user ? user->username : QString();
    m_bio = user ? user->bio.value_or(QString()) : QString();
    m_status = user ? user->status.value_or(QString()) : QString();
    m_banner = user ? user->banner.value_or(QString()) : QString();
    m_accent = user && user->accent ? *user->accent : defaultAccent();
    if (user && user->decoration)
        m_decoration = *user->decoration;
    else
        m_decoration = m_services.credits ? m_services.credits->equipped() : QStringLiteral("none");
    emit changed();
}

void ProfileStudioScreen::shown()
{
    if (m_filled)
        return;
    m_filled = true;
    fillFromAccount();
}

void ProfileStudioScreen::choosePreset(const QString &id)
{
    setBanner(bannerPresetPrefix + id);
}

QJsonObject ProfileStudioScreen::body() const
{
    return studioSaveBody({m_name, m_bio, m_status, m_banner, m_accent, m_decoration});
}

// The body and the decoration are taken at the moment of the call, so edits made while the request
// runs reach neither the server nor the credit store. Busy is set before the task starts, which
// makes a second call return at once.
void ProfileStudioScreen::save()
{
    if (!canSave() || !m_services.tasks)
        return;
    m_busy = true;
    emit changed();
    // The captures are handed on as by-value parameters, which the coroutine keeps in its own
    // frame, so it does not depend on this lambda staying alive.
    m_services.tasks->start([self = QPointer(this), services = m_services, body = body(), decoration = m_decoration](
                                std::stop_token stop) { return runSave(self, services, body, decoration, stop); });
}

QCoro::Task<> ProfileStudioScreen::saveProfile(std::stop_token stop)
{
    m_busy = true;
    emit changed();
    return runSave(this, m_services, body(), m_decoration, stop);
}

// Static, because the task may outlive the screen: services and data are its own copies, and the
// screen is reached only through `self`, checked again after each wait. The order is request,
// credit store, account refresh, message, delay, close.
QCoro::Task<> ProfileStudioScreen::runSave(QPointer<ProfileStudioScreen> self, ProfileServices services,
                                           QJsonObject body, QString decoration, std::stop_token stop)
{
    try {
        replyObject(co_await services.api->request(QStringLiteral("/api/user/profile"), "PATCH", {}, body, stop));
    } catch (const Failure &failure) {
        // The ledger and the account stay as they were; the screen stays open with what was chosen.
        if (self) {
            self->m_error = failure.text();
            self->m_busy = false;
            emit self->changed();
        }
        co_return;
    }
    // Runs only once the request has succeeded, and before `self` is checked, so the equipped
    // decoration is stored even if the user has already left.
    if (services.credits) {
        services.credits->setEquipped(decoration);
        services.credits->save();
    }
    co_await services.api->refreshAccount(stop);
    if (!self)
        co_return;
    self->m_message = QStringLiteral("Profile saved.");
    self->m_error.reset();
    emit self->changed();
    // Busy stays on during the 700 ms that the message shows, so no second save can start. Without
    // a clock the screen closes straight away.
    if (services.clock)
        co_await services.clock->sleepAtLeast(closeDelay, stop);
    if (!self)
        co_return;
    self->m_busy = false;
    emit self->changed();
    emit self->closeRequested();
}

// A URL that is not a local file has no path to read, so it is ignored before any task starts.
void ProfileStudioScreen::importPhoto(const QUrl &file)
{
    if (!file.isLocalFile() || !m_services.tasks)
        return;
    m_services.tasks->start([self = QPointer(this), services = m_services, path = file.toLocalFile()](
                                std::stop_token stop) { return runImport(self, services, path, stop); });
}

QCoro::Task<> ProfileStudioScreen::importPhotoFile(QString localFile, std::stop_token stop)
{
    return runImport(this, m_services, std::move(localFile), stop);
}

QCoro::Task<> ProfileStudioScreen::runImport(QPointer<ProfileStudioScreen> self, ProfileServices services,
                                             QString localFile, std::stop_token stop)
{
    if (!self)
        co_return;
    // A count, not a flag, because imports can overlap: with two running, the first to finish
    // takes it from 2 to 1 and `importing()` stays true until the second brings it to 0.
    ++self->m_imports;
    emit self->changed();
    // The destructor lowers the count however the coroutine ends, by return, by exception or by
    // its frame being destroyed. It holds a QPointer because the screen may go during the
    // encoding.
    struct Done
    {
        QPointer<ProfileStudioScreen> screen;
        ~Done()
        {
            if (screen) {
                --screen->m_imports;
                emit screen->changed();
            }
        }
    } done{self};
    try {
        const ProfileImageResult result
            = co_await encodePickedPhoto(localFile, studioBannerPolicy(), services.pixelRatio, stop);
        // A photo that cannot be read or encoded changes nothing, silently.
        if (const auto *text = std::get_if<QString>(&result); text && self)
            self->setBanner(*text);
    } catch (const Failure &) {
    }
}

PageLifecycle *ProfileStudioScreen::decorationPicker(NavigationStackModel *navigation)
{
    // What the picker equips, buys or takes off is this screen's decoration at once.
    QPointer<ProfileStudioScreen> self = this;
    // The callback may come after this screen is gone, hence the guarded pointer. Going through
    // the setter refreshes the card, and the next `save()` sends the choice.
    return DecorationChooser::open(m_decoration, navigation, [self](const QString &chosen) {
        if (self)
            self->setDecoration(chosen);
    });
}

} // namespace orvane
