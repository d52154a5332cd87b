#pragma once
// The edit profile screen's side in C++: the five profile fields the service keeps (username, bio,
// avatar, banner, decoration), filled from the account once per opening, saved in one call; photos
// picked for the avatar or the banner, shrunk off the main thread into data texts; and the e-mail
// verification of the account by a mailed code. A failed call shows its error and keeps what was typed.

#include "profile_services.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "app/navigation/navigation_stack.h"
#include "platform/task_scope.h"

namespace orvane {

class EditProfileScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ProfileScreens.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY changed FINAL)
    Q_PROPERTY(QString bio READ bio WRITE setBio NOTIFY changed FINAL)
    Q_PROPERTY(QString avatar READ avatar WRITE setAvatar NOTIFY changed FINAL)
    Q_PROPERTY(QString banner READ banner WRITE setBanner NOTIFY changed FINAL)
    Q_PROPERTY(QString decoration READ decoration WRITE setDecoration NOTIFY changed FINAL)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed FINAL)
    // What the address fields show: nothing while the field holds a photo.
    Q_PROPERTY(QString avatarField READ avatarField NOTIFY changed FINAL)
    Q_PROPERTY(QString bannerField READ bannerField NOTIFY changed FINAL)
    Q_PROPERTY(QString decorationSummary READ decorationSummary NOTIFY changed FINAL)
    Q_PROPERTY(QString bioCounter READ bioCounter NOTIFY changed FINAL)
    Q_PROPERTY(bool bioTooLong READ bioTooLong NOTIFY changed FINAL)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed FINAL)
    Q_PROPERTY(bool canSendCode READ canSendCode NOTIFY changed FINAL)
    Q_PROPERTY(bool canVerify READ canVerify NOTIFY changed FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
    // The account's banner is being read from the service.
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    // The fields' footer meanwhile: "Loading your profile…", or empty.
    Q_PROPERTY(QString loadingNote READ loadingNote NOTIFY changed FINAL)
    // A photo picked for the avatar or the banner is being shrunk.
    Q_PROPERTY(bool importingAvatar READ importingAvatar NOTIFY changed FINAL)
    Q_PROPERTY(bool importingBanner READ importingBanner NOTIFY changed FINAL)
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)
    Q_PROPERTY(QString error READ error NOTIFY changed FINAL)
    // The last failure was the banner's load, which Retry runs again.
    Q_PROPERTY(bool canRetryLoad READ canRetryLoad NOTIFY changed FINAL)

public:
    explicit EditProfileScreen(ProfileServices services, QObject *parent = nullptr);
    ~EditProfileScreen() override;

    static QString title() { return QStringLiteral("Edit profile"); }
    QString username() const { return m_username; }
    void setUsername(const QString &text);
    QString bio() const { return m_bio; }
    void setBio(const QString &text);
    QString avatar() const { return m_avatar; }
    void setAvatar(const QString &text);
    QString banner() const { return m_banner; }
    void setBanner(const QString &text);
    QString decoration() const { return m_decoration; }
    void setDecoration(const QString &text);
    QString code() const { return m_code; }
    void setCode(const QString &text);
    QString avatarField() const;
    QString bannerField() const;
    QString decorationSummary() const;
    QString bioCounter() const;
    bool bioTooLong() const;
    bool canSave() const;
    bool canSendCode() const { return !m_busy; }
    bool canVerify() const { return !m_busy && !m_code.isEmpty(); }
    bool busy() const { return m_busy; }
    bool loading() const { return m_loading; }
    QString loadingNote() const { return m_loading ? QStringLiteral("Loading your profile…") : QString(); }
    bool importingAvatar() const { return m_imports[0] > 0; }
    bool importingBanner() const { return m_imports[1] > 0; }
    QString message() const { return m_message.value_or(QString()); }
    QString error() const { return m_error.value_or(QString()); }
    bool canRetryLoad() const { return m_loadFailed && !m_loading; }

    // The page's showing: the first fills the fields and reads the banner; hiding stops that reading.
    Q_INVOKABLE void shown();
    Q_INVOKABLE void hidden();
    Q_INVOKABLE void retryLoad();
    Q_INVOKABLE void save();
    Q_INVOKABLE void sendVerificationCode();
    Q_INVOKABLE void verifyCode();
    // A photo chosen in the file dialog, for the banner or the avatar.
    Q_INVOKABLE void importPhoto(const QUrl &file, bool banner);
    // The decoration picker over this screen's decoration, for the page to push; what it equips comes back
    // here. The stack takes it.
    Q_INVOKABLE orvane::PageLifecycle *decorationPicker(orvane::NavigationStackModel *navigation);

    // The same operations for tests, awaited.
    QCoro::Task<> load(std::stop_token stop);
    QCoro::Task<> saveProfile(std::stop_token stop);
    QCoro::Task<> postVerification(QString path, QJsonObject body, QString success, std::stop_token stop);
    QCoro::Task<> importPhotoFile(QString localFile, bool banner, std::stop_token stop);

signals:
    void changed();

private:
    // The operations that outlive the screen hold it weakly and touch it only while it exists.
    static QCoro::Task<> runSave(QPointer<EditProfileScreen> self, ProfileServices services, QJsonObject body,
                                 std::stop_token stop);
    static QCoro::Task<> runVerification(QPointer<EditProfileScreen> self, ProfileServices services, QString path,
                                         QJsonObject body, QString success, std::stop_token stop);
    static QCoro::Task<> runImport(QPointer<EditProfileScreen> self, ProfileServices services, QString localFile,
                                   bool banner, std::stop_token stop);
    void fillFromAccount();
    void startLoad();
    void setError(std::optional<QString> text);
    void setMessage(std::optional<QString> text);
    void setBusy(bool on);

    ProfileServices m_services;
    QString m_username;
    QString m_bio;
    QString m_avatar;
    QString m_banner;
    QString m_decoration = QStringLiteral("none");
    QString m_code;
    std::optional<QString> m_message;
    std::optional<QString> m_error;
    bool m_busy = false;
    bool m_loading = false;
    bool m_loadFailed = false;
    bool m_filled = false;
    bool m_bannerRead = false;
    int m_imports[2] = {0, 0}; // running imports for the avatar and for the banner
    // The banner's reading, stopped when the page is hidden or goes.
    TaskScope m_shownScope;
};

} // namespace orvane
