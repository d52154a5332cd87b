// The edit profile screen's fields, calls and photo imports.

#include "edit_profile_screen.h"

#include "profile_image.h"
#include "profile_rules.h"

#include "app/client/api_client.h"
#include "app/client/reply_reading.h"
#include "app/credits/credit_store.h"
#include "app/decorations/view/decoration_chooser.h"
#include "app/navigation/navigation_stack.h"
#include "platform/failure.h"

#include <QJSEngine>

namespace orvane {

// Holds the profile form's edits in memory and moves them to and from the service. The account
// fills the fields, a read of the user's record then settles the banner, and a save sends the five
// fields in one request. The banner read runs in m_shownScope on the bare screen pointer, so
// hiding the page cancels it; saves, verification calls and photo imports run in the services'
// task scope, hold the screen through a QPointer and test it after waiting. save(),
// sendVerificationCode() and verifyCode() share m_busy, so one refuses while another runs. Changes
// to fields and state are all announced by the single changed() signal.
EditProfileScreen::EditProfileScreen(ProfileServices services, QObject *parent) : QObject(parent), m_services(services)
{
}

EditProfileScreen::~EditProfileScreen() = default;

void EditProfileScreen::setUsername(const QString &text)
{
    // An equal text emits nothing; without this a QML field bound both ways could set and be
    // notified in a circle. The other field setters follow the same pattern.
    if (text == m_username)
        return;
    m_username = text;
    emit changed();
}

void EditProfileScreen::setBio(const QString &text)
{
    if (text == m_bio)
        return;
    m_bio = text;
    emit changed();
}

void EditProfileScreen::setAvatar(const QString &text)
{
    if (text == m_avatar)
        return;
    m_avatar = text;
    emit changed();
}

void EditProfileScreen::setBanner(const QString &text)
{
    if (text == m_banner)
        return;
    m_banner = text;
    emit changed();
}

void EditProfileScreen::setDecoration(const QString &text)
{
    if (text == m_decoration)
        return;
    m_decoration = text;
    emit changed();
}

void EditProfileScreen::setCode(const QString &text)
{
    if (text == m_code)
        return;
    m_code = text;
    emit changed();
}

QString EditProfileScreen::avatarField() const
{
    // While m_avatar holds a photo's data text the field reads empty, yet m_avatar keeps the text
    // and a save still sends it.
    return addressFieldText(m_avatar);
}

QString EditProfileScreen::bannerField() const
{
    return addressFieldText(m_banner);
}

QString EditProfileScreen::decorationSummary() const
{
    // The qualifier is needed: a bare decorationSummary would find this member, which takes no
    // argument, and not the rule of the same name. The same goes for bioCounter below.
    return orvane::decorationSummary(m_decoration);
}

QString EditProfileScreen::bioCounter() const
{
    return orvane::bioCounter(m_bio);
}

bool EditProfileScreen::bioTooLong() const
{
    return !bioFits(m_bio);
}

bool EditProfileScreen::canSave() const
{
    return !m_busy && bioFits(m_bio);
}

void EditProfileScreen::setError(std::optional<QString> text)
{
    m_error = std::move(text);
    emit changed();
}

void EditProfileScreen::setMessage(std::optional<QString> text)
{
    m_message = std::move(text);
    emit changed();
}

void EditProfileScreen::setBusy(bool on)
{
    // Emits without comparing the old value: runSave and runVerification write m_message and
    // m_error directly and rely on this call to announce them together with the end of the work.
    m_busy = on;
    emit changed();
}

void EditProfileScreen::fillFromAccount()
{
    // With no user the texts become empty and the decoration "none"; an optional field the user
    // lacks becomes empty in the same way.
    const std::optional<NativeUser> &user = m_services.api->user();
    m_username = user ? user->username : QString();
    m_bio = user ? user->bio.value_or(QString()) : QString();
    m_avatar = user ? user->avatar.value_or(QString()) : QString();
    // The account's own banner until the service's record says otherwise, so that a save made before
    // that record arrives sends the banner back rather than erasing it.
    m_banner = user ? user->banner.value_or(QString()) : QString();
    m_decoration = user && user->decoration ? *user->decoration : QStringLiteral("none");
    emit changed();
}

void EditProfileScreen::shown()
{
    // The fields are filled once per opening: coming back from the decoration picker keeps the edits.
    if (!m_filled) {
        m_filled = true;
        fillFromAccount();
    }
    // m_bannerRead is set only by a read that succeeded, so a showing after a failed or stopped
    // read tries again, while one after a success leaves the banner as edited.
    if (!m_bannerRead && !m_loading)
        startLoad();
}

void EditProfileScreen::hidden()
{
    // This scope holds the banner read alone. A save, a verification call or a photo import goes
    // on while the page is hidden.
    m_shownScope.cancelAll();
    // A load stopped on its way gives up its state here, while the screen is sure to exist: its frame may
    // resume after the screen has gone, so it touches nothing. The next showing reads the record again.
    if (std::exchange(m_loading, false))
        emit changed();
}

void EditProfileScreen::retryLoad()
{
    // Two reads side by side would share m_loading, and the first to end would clear it while the
    // other still ran.
    if (!m_loading)
        startLoad();
}

void EditProfileScreen::startLoad()
{
    m_shownScope.start([this](std::stop_token stop) { return load(stop); });
}

QCoro::Task<> EditProfileScreen::load(std::stop_token stop)
{
    const std::optional<NativeUser> &user = m_services.api->user();
    // The id is put into the path before the wait, so the reference into the client is not used
    // afterwards, when the account may have changed. Without a user the id is 0.
    const QString path = QStringLiteral("/api/user/") + QString::number(user ? user->id : 0);
    m_loading = true;
    m_loadFailed = false;
    emit changed();
    try {
        const QByteArray body = co_await m_services.api->request(path, "GET", {}, std::nullopt, stop);
        const std::optional<QString> banner = bannerOfUserReply(replyObject(body));
        m_loading = false;
        // A reply without a "user" object counts as read too: the account's banner stays, and
        // later showings do not ask again.
        m_bannerRead = true;
        // An empty text is a real answer and clears the banner; only nullopt leaves it alone.
        if (banner)
            m_banner = *banner;
        emit changed();
    } catch (const Failure &failure) {
        // Both flags change before setError() emits changed(), so canRetryLoad is already true
        // when the page reads it again.
        m_loading = false;
        m_loadFailed = true;
        setError(failure.text());
    }
}

void EditProfileScreen::save()
{
    if (!canSave() || !m_services.tasks)
        return;
    // The body is a snapshot: edits made while the request runs are not in it. The values must
    // follow the member order of EditedProfile; as all five are QStrings, two swapped ones would
    // still compile.
    const QJsonObject body = editSaveBody({m_username, m_bio, m_avatar, m_banner, m_decoration});
    // Set here rather than in the coroutine, so that a second call finds canSave() false however
    // soon the task starts.
    setBusy(true);
    m_services.tasks->start([self = QPointer(this), services = m_services, body](std::stop_token stop) {
        // runSave takes its arguments by value and its coroutine frame keeps them, so the request
        // can finish after both this lambda and the screen have gone.
        return runSave(self, services, body, stop);
    });
}

// Runs the same save without the checks of save(): neither a long bio nor a running call holds it
// back, and no task scope is needed.
QCoro::Task<> EditProfileScreen::saveProfile(std::stop_token stop)
{
    const QJsonObject body = editSaveBody({m_username, m_bio, m_avatar, m_banner, m_decoration});
    setBusy(true);
    return runSave(this, m_services, body, stop);
}

QCoro::Task<> EditProfileScreen::runSave(QPointer<EditProfileScreen> self, ProfileServices services, QJsonObject body,
                                         std::stop_token stop)
{
    try {
        replyObject(co_await services.api->request(QStringLiteral("/api/user/profile"), "PATCH", {}, body, stop));
        // Stands outside the test of self: the account is renewed even when the screen was closed
        // during the save.
        co_await services.api->refreshAccount(stop);
        if (self) {
            self->m_message = QStringLiteral("Profile saved.");
            self->m_error.reset();
            self->setBusy(false);
        }
    } catch (const Failure &failure) {
        // The fields keep what was typed; an older success line stays beside the error.
        if (self) {
            self->m_error = failure.text();
            self->setBusy(false);
        }
    }
}

void EditProfileScreen::sendVerificationCode()
{
    if (!canSendCode() || !m_services.tasks)
        return;
    setBusy(true);
    m_services.tasks->start([self = QPointer(this), services = m_services](std::stop_token stop) {
        return runVerification(self, services, QStringLiteral("/api/auth/profile-send-code"), QJsonObject(),
                               QStringLiteral("Verification email requested."), stop);
    });
}

void EditProfileScreen::verifyCode()
{
    if (!canVerify() || !m_services.tasks)
        return;
    setBusy(true);
    // The code goes out as typed, surrounding blanks included; canVerify() turns away only an
    // empty one.
    m_services.tasks->start([self = QPointer(this), services = m_services, code = m_code](std::stop_token stop) {
        return runVerification(self, services, QStringLiteral("/api/auth/profile-verify-code"),
                               QJsonObject{{QStringLiteral("code"), code}}, QStringLiteral("Email verified."), stop);
    });
}

QCoro::Task<> EditProfileScreen::postVerification(QString path, QJsonObject body, QString success, std::stop_token stop)
{
    setBusy(true);
    return runVerification(this, m_services, std::move(path), std::move(body), std::move(success), stop);
}

// Serves both the sending and the checking of a code, which differ in path, body and success line.
// Success clears an older error, failure leaves an older message, and m_code is kept either way.
QCoro::Task<> EditProfileScreen::runVerification(QPointer<EditProfileScreen> self, ProfileServices services,
                                                 QString path, QJsonObject body, QString success, std::stop_token stop)
{
    try {
        replyObject(co_await services.api->request(path, "POST", {}, body, stop));
        if (self) {
            self->m_message = success;
            self->m_error.reset();
            self->setBusy(false);
        }
    } catch (const Failure &failure) {
        if (self) {
            self->m_error = failure.text();
            self->setBusy(false);
        }
    }
}

void EditProfileScreen::importPhoto(const QUrl &file, bool banner)
{
    // A URL that is not a local file is ignored without an error line. m_busy is not asked, so a
    // photo can be picked during a save.
    if (!file.isLocalFile() || !m_services.tasks)
        return;
    m_services.tasks->start([self = QPointer(this), services = m_services, path = file.toLocalFile(),
                             banner](std::stop_token stop) { return runImport(self, services, path, banner, stop); });
}

QCoro::Task<> EditProfileScreen::importPhotoFile(QString localFile, bool banner, std::stop_token stop)
{
    return runImport(this, m_services, std::move(localFile), banner, stop);
}

QCoro::Task<> EditProfileScreen::runImport(QPointer<EditProfileScreen> self, ProfileServices services,
                                           QString localFile, bool banner, std::stop_token stop)
{
    if (!self)
        co_return;
    // The bool is the index: false counts for the avatar, true for the banner. It is a count
    // because imports can overlap: with two running, the first to end leaves 1 and the field still
    // shows as importing. It must rise before Done exists, whose destructor takes it down again.
    ++self->m_imports[banner];
    emit self->changed();
    // The count goes down however the import ends, a stop included.
    struct Done
    {
        QPointer<EditProfileScreen> screen;
        bool banner;
        // Runs after the result or the error has been set, so the page has the new field value
        // before the import is reported as ended.
        ~Done()
        {
            if (screen) {
                --screen->m_imports[banner];
                emit screen->changed();
            }
        }
    } done{self, banner};
    try {
        const ProfileImageResult result = co_await encodePickedPhoto(
            localFile, banner ? editBannerPolicy() : editAvatarPolicy(), services.pixelRatio, stop);
        if (!self)
            co_return;
        // A file that yields no picture matches neither branch: the field keeps its value and no
        // error is set.
        if (const auto *text = std::get_if<QString>(&result))
            banner ? self->setBanner(*text) : self->setAvatar(*text);
        else if (std::holds_alternative<ProfileImageTooLarge>(result))
            self->setError(smallerImageText());
    } catch (const Failure &failure) {
        if (self)
            self->setError(failure.text());
    }
}

PageLifecycle *EditProfileScreen::decorationPicker(NavigationStackModel *navigation)
{
    // What the picker equips, buys or takes off is this screen's decoration at once.
    QPointer<EditProfileScreen> self = this;
    return DecorationChooser::open(m_decoration, navigation, [self](const QString &chosen) {
        // The callback belongs to a page on the navigation stack, which may outlive this screen,
        // hence the weak pointer.
        if (self)
            self->setDecoration(chosen);
    });
}

} // namespace orvane
