#pragma once
// The sign-in sheet's side in C++: what the viewer typed, the mode the sheet is in, and its three
// operations (sign in, create an account, confirm the mailed code) with the resend of the code. Every
// text the sheet shows and whether its buttons are enabled is decided here.
//
// A request runs on in the app's task scope when the sheet closes, so that its effect on the account
// still takes place; it then changes nothing of the sheet's state. Each presentation starts afresh.

#include "auth_rules.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <stop_token>

namespace orvane {

class APIClient;
class PresentationModel;
class TaskScope;

class AuthenticationModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by Account.")
    Q_PROPERTY(bool registering READ registering WRITE setRegistering NOTIFY changed FINAL)
    Q_PROPERTY(bool verification READ verification NOTIFY changed FINAL)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY changed FINAL)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY changed FINAL)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY changed FINAL)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)
    Q_PROPERTY(QString error READ error NOTIFY changed FINAL)
    Q_PROPERTY(bool showingPassword READ showingPassword NOTIFY changed FINAL)
    Q_PROPERTY(QString heading READ heading NOTIFY changed FINAL)
    Q_PROPERTY(QString subheading READ subheading NOTIFY changed FINAL)
    Q_PROPERTY(QString submitTitle READ submitTitle NOTIFY changed FINAL)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed FINAL)
    Q_PROPERTY(double submitOpacity READ submitOpacity NOTIFY changed FINAL)
    Q_PROPERTY(bool showsCode READ verification NOTIFY changed FINAL)
    Q_PROPERTY(bool showsResend READ verification NOTIFY changed FINAL)
    Q_PROPERTY(bool showsUsername READ registering NOTIFY changed FINAL)
    Q_PROPERTY(QString passwordSymbol READ passwordSymbol NOTIFY changed FINAL)
    Q_PROPERTY(QString passwordToggleLabel READ passwordToggleLabel NOTIFY changed FINAL)
    // The password field offers to suggest a new password while an account is being created.
    Q_PROPERTY(bool newPassword READ registering NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString closeTitle READ closeTitle CONSTANT FINAL)
    Q_PROPERTY(QString resendTitle READ resendTitle CONSTANT FINAL)
    Q_PROPERTY(QString note READ note CONSTANT FINAL)
    Q_PROPERTY(QString emailPlaceholder READ emailPlaceholder CONSTANT FINAL)
    Q_PROPERTY(QString usernamePlaceholder READ usernamePlaceholder CONSTANT FINAL)
    Q_PROPERTY(QString passwordPlaceholder READ passwordPlaceholder CONSTANT FINAL)
    Q_PROPERTY(QString codePlaceholder READ codePlaceholder CONSTANT FINAL)

public:
    struct Services
    {
        APIClient &api;
        // Outlives the sheet: the operations it starts run here.
        TaskScope &tasks;
    };

    // `presentation` is the sheet this model fills: each presentation starts with an empty sheet, and the
    // sheet is dismissed after a successful operation. Without one, `dismissed` alone tells.
    AuthenticationModel(Services services, PresentationModel *presentation, QObject *parent = nullptr);
    ~AuthenticationModel() override;

    bool registering() const { return m_registering; }
    void setRegistering(bool on);
    bool verification() const { return m_verification; }
    QString email() const { return m_email; }
    void setEmail(const QString &text);
    QString username() const { return m_username; }
    void setUsername(const QString &text);
    QString password() const { return m_password; }
    void setPassword(const QString &text);
    QString code() const { return m_code; }
    void setCode(const QString &text);
    bool busy() const { return m_busy; }
    QString message() const { return m_message; }
    QString error() const { return m_error; }
    bool showingPassword() const { return m_showingPassword; }

    AuthMode mode() const { return authMode(m_registering, m_verification); }
    QString heading() const { return authHeading(m_registering); }
    QString subheading() const { return authSubheading(m_registering); }
    QString submitTitle() const { return authSubmitTitle(mode()); }
    bool canSubmit() const { return canSubmitAuth(m_busy, m_email, m_verification, m_password); }
    double submitOpacity() const { return authSubmitOpacity(canSubmit()); }
    QString passwordSymbol() const;
    QString passwordToggleLabel() const;

    static QString title() { return QStringLiteral("Orvane Account"); }
    static QString closeTitle() { return QStringLiteral("Close"); }
    static QString resendTitle() { return QStringLiteral("Resend code"); }
    static QString note();
    static QString emailPlaceholder() { return QStringLiteral("you@example.com"); }
    static QString usernamePlaceholder() { return QStringLiteral("orvanefan"); }
    static QString passwordPlaceholder() { return QStringLiteral("At least 8 characters"); }
    static QString codePlaceholder() { return QStringLiteral("123456"); }

    // Sign in, create the account or confirm the code, as the mode says; ignored while not enabled.
    Q_INVOKABLE void submit();
    // Asks for a new code; ignored while busy or outside verification.
    Q_INVOKABLE void resendCode();
    Q_INVOKABLE void togglePassword();
    // "Close": the sheet goes at once, whatever is running.
    Q_INVOKABLE void close();
    // Forgets everything typed and shown, as a sheet presented anew.
    void reset();

signals:
    void changed();
    // The sheet was dismissed by a successful operation or by "Close".
    void dismissed();
    // The sheet was presented anew, empty: its first field takes the keyboard.
    void presentedAnew();

private:
    struct Input
    {
        AuthMode mode;
        QString email;
        QString username;
        QString password;
        QString code;
    };
    enum class Outcome { Dismiss, AwaitCode, VerifiedSignedOut, CodeResent };

    static QCoro::Task<> runSubmit(QPointer<AuthenticationModel> self, APIClient *api, Input input, quint64 generation,
                                   std::stop_token stop);
    static QCoro::Task<> runResend(QPointer<AuthenticationModel> self, APIClient *api, QString email,
                                   quint64 generation, std::stop_token stop);
    // The end of an operation begun in `generation`: nothing changes when the sheet was presented anew.
    void finish(quint64 generation, std::optional<Outcome> outcome, const QString &failure);
    void dismiss();
    template<typename T>
    void assign(T &member, const T &value);

    Services m_services;
    QPointer<PresentationModel> m_presentation;
    quint64 m_generation = 0;
    bool m_registering = false;
    bool m_verification = false;
    QString m_email;
    QString m_username;
    QString m_password;
    QString m_code;
    bool m_busy = false;
    QString m_message;
    QString m_error;
    bool m_showingPassword = false;
};

} // namespace orvane
