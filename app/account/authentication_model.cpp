/*
 * Holds the state of one sign-in sheet and runs its requests as coroutines in a task scope that
 * outlives it. A submit or resend marks the sheet busy, copies what it needs and starts a static
 * coroutine, which reports back through finish() with an outcome, a failure text or neither. A
 * generation counter, raised by each reset, ties a result to the presentation that asked for it.
 * State changes are announced by the single signal `changed`, after the members are set.
 */
#include "authentication_model.h"

#include "app/client/api_client.h"
#include "app/client/reply_reading.h"
#include "app/navigation/presentation.h"
#include "platform/failure.h"
#include "platform/task_scope.h"

namespace orvane {

AuthenticationModel::AuthenticationModel(Services services, PresentationModel *presentation, QObject *parent)
    : QObject(parent), m_services(services), m_presentation(presentation)
{
    // Each presentation shows an empty sheet, whatever the last one left.
    if (presentation)
        connect(presentation, &PresentationModel::presentedChanged, this, [this] {
            // The signal tells of closing as well as opening, so the state is tested. The reset
            // comes first, so that whoever handles presentedAnew finds the fields already empty.
            if (m_presentation && m_presentation->isPresented()) {
                reset();
                emit presentedAnew();
            }
        });
}

AuthenticationModel::~AuthenticationModel() = default;

template<typename T>
void AuthenticationModel::assign(T &member, const T &value)
{
    // An equal value emits nothing, so a text field bound both ways does not set off another round
    // of updates.
    if (member == value)
        return;
    member = value;
    emit changed();
}

void AuthenticationModel::setRegistering(bool on)
{
    // Only the mode changes: what was typed, the code row and any notice stay.
    assign(m_registering, on);
}

void AuthenticationModel::setEmail(const QString &text)
{
    assign(m_email, text);
}

void AuthenticationModel::setUsername(const QString &text)
{
    assign(m_username, text);
}

void AuthenticationModel::setPassword(const QString &text)
{
    assign(m_password, text);
}

void AuthenticationModel::setCode(const QString &text)
{
    assign(m_code, text);
}

QString AuthenticationModel::passwordSymbol() const
{
    // Icon and label name what a press will do, not the present state.
    return m_showingPassword ? QStringLiteral("eye.slash.fill") : QStringLiteral("eye.fill");
}

QString AuthenticationModel::passwordToggleLabel() const
{
    return m_showingPassword ? QStringLiteral("Hide password") : QStringLiteral("Show password");
}

QString AuthenticationModel::note()
{
    return QStringLiteral("Email sign-in only: the website's OAuth callbacks open a browser session, which a "
                          "separate native app cannot reuse securely. AniList linking is available after you "
                          "sign in.");
}

void AuthenticationModel::togglePassword()
{
    m_showingPassword = !m_showingPassword;
    emit changed();
}

void AuthenticationModel::reset()
{
    // Cuts off requests still under way: one begun in generation 3 finds 4 in finish() and is
    // dropped. That is also why m_busy can be cleared here without waiting for them.
    ++m_generation;
    m_registering = false;
    m_verification = false;
    m_email.clear();
    m_username.clear();
    m_password.clear();
    m_code.clear();
    m_busy = false;
    m_message.clear();
    m_error.clear();
    m_showingPassword = false;
    emit changed();
}

void AuthenticationModel::close()
{
    dismiss();
}

void AuthenticationModel::dismiss()
{
    // A closed sheet keeps no password; a request under way has its own copy.
    if (!m_password.isEmpty()) {
        m_password.clear();
        emit changed();
    }
    if (m_presentation)
        m_presentation->dismiss();
    emit dismissed();
}

void AuthenticationModel::submit()
{
    if (!canSubmit())
        return;
    // Set before the task starts, because canSubmit() is false while busy and so refuses a second
    // press.
    m_busy = true;
    m_error.clear();
    emit changed();
    // The operation keeps the mode and the texts it started with.
    Input input{mode(), m_email, m_username, m_password, m_code};
    // The lambda is no coroutine itself: it hands its captures to runSubmit by value, and they
    // live on in that coroutine's frame. The QPointer turns null if the model is destroyed
    // meanwhile, whereas the client is held by plain pointer and must outlive the task.
    m_services.tasks.start(
        [self = QPointer(this), api = &m_services.api, input = std::move(input),
         generation = m_generation](std::stop_token stop) { return runSubmit(self, api, input, generation, stop); });
}

void AuthenticationModel::resendCode()
{
    if (m_busy || !m_verification)
        return;
    m_busy = true;
    emit changed();
    m_services.tasks.start([self = QPointer(this), api = &m_services.api, email = m_email, generation = m_generation](
                               std::stop_token stop) { return runResend(self, api, email, generation, stop); });
}

// Static, so that nothing after a co_await can reach members through a `this` that may be gone;
// `self` is tested once the awaiting is over. The outcome is set only after the calls of its case
// have succeeded, so an outcome and a failure text never reach finish() together.
QCoro::Task<> AuthenticationModel::runSubmit(QPointer<AuthenticationModel> self, APIClient *api, Input input,
                                             quint64 generation, std::stop_token stop)
{
    std::optional<Outcome> outcome;
    QString failure;
    try {
        switch (input.mode) {
        case AuthMode::VerifyEmail:
            co_await api->verifyEmail(input.email, input.code, stop);
            // The account is read again after the code is accepted, and whether a user is then
            // present decides between closing the sheet and asking for a sign-in.
            co_await api->refreshAccount(stop);
            outcome = api->user() ? Outcome::Dismiss : Outcome::VerifiedSignedOut;
            break;
        case AuthMode::CreateAccount:
            // True from registerAccount means that a code has to be entered next; false closes the
            // sheet at once.
            outcome = co_await api->registerAccount(input.username, input.email, input.password, stop)
                ? Outcome::AwaitCode
                : Outcome::Dismiss;
            break;
        case AuthMode::SignIn:
            co_await api->signIn(input.email, input.password, stop);
            outcome = Outcome::Dismiss;
            break;
        }
    } catch (const Cancelled &) {
        // Shown as nothing: the sheet only becomes usable again.
    } catch (const std::exception &error) {
        // An error that comes after a stop was requested gets no text, so finish() merely ends the
        // busy state, as it does for a cancellation.
        if (!stop.stop_requested())
            failure = failureText(error);
    }
    if (self)
        self->finish(generation, outcome, failure);
}

QCoro::Task<> AuthenticationModel::runResend(QPointer<AuthenticationModel> self, APIClient *api, QString email,
                                             quint64 generation, std::stop_token stop)
{
    std::optional<Outcome> outcome;
    QString failure;
    try {
        co_await api->resendVerificationCode(email, stop);
        outcome = Outcome::CodeResent;
    } catch (const Cancelled &) {
    } catch (const std::exception &error) {
        if (!stop.stop_requested())
            failure = failureText(error);
    }
    if (self)
        self->finish(generation, outcome, failure);
}

void AuthenticationModel::finish(quint64 generation, std::optional<Outcome> outcome, const QString &failure)
{
    // This must come before m_busy is touched, or an old request could free the button while a
    // newer one is still running.
    if (generation != m_generation)
        return;
    m_busy = false;
    if (!failure.isEmpty())
        m_error = failure;
    bool dismissing = false;
    if (outcome) {
        switch (*outcome) {
        case Outcome::Dismiss:
            dismissing = true;
            break;
        case Outcome::AwaitCode:
            // The registering switch stays on, but verification takes precedence in mode(), so the
            // next submit sends the code.
            m_verification = true;
            m_message = QStringLiteral("Check your email for a verification code.");
            break;
        case Outcome::VerifiedSignedOut:
            m_message = QStringLiteral("Email verified. Please sign in.");
            // With both switches off the mode is SignIn again, and the typed e-mail and password
            // are still there to submit.
            m_verification = false;
            m_registering = false;
            break;
        case Outcome::CodeResent:
            m_message = QStringLiteral("A new verification code was requested.");
            break;
        }
    }
    emit changed();
    // Left until last, so that listeners see the finished state before the sheet is dismissed.
    if (dismissing)
        dismiss();
}

} // namespace orvane
