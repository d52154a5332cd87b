#pragma once
// The profile studio's side in C++: the status line, banner (a preset or a photo), accent, about-me text
// and decoration of the public profile, with what the live profile card shows of them, saved in one
// call; after a successful save the screen closes itself. The name is sent back as loaded, trimmed.

#include "profile_services.h"

#include "app/navigation/navigation_stack.h"
#include "platform/task_scope.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class ProfileStudioScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ProfileScreens.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString name READ name NOTIFY changed FINAL)
    Q_PROPERTY(QString bio READ bio WRITE setBio NOTIFY changed FINAL)
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY changed FINAL)
    Q_PROPERTY(QString banner READ banner WRITE setBanner NOTIFY changed FINAL)
    Q_PROPERTY(QString accent READ accent WRITE setAccent NOTIFY changed FINAL)
    Q_PROPERTY(QString decoration READ decoration WRITE setDecoration NOTIFY changed FINAL)
    Q_PROPERTY(QStringList statusSuggestions READ statusSuggestions CONSTANT FINAL)
    // What the live card shows.
    Q_PROPERTY(QString cardName READ cardName NOTIFY changed FINAL)
    Q_PROPERTY(QString cardAvatar READ cardAvatar NOTIFY changed FINAL)
    Q_PROPERTY(QString cardStatus READ cardStatus NOTIFY changed FINAL)
    Q_PROPERTY(QString statusCounter READ statusCounter NOTIFY changed FINAL)
    Q_PROPERTY(QString bioCounter READ bioCounter NOTIFY changed FINAL)
    // The preset the banner names, or empty for a photo, an address or none.
    Q_PROPERTY(QString chosenPreset READ chosenPreset NOTIFY changed FINAL)
    Q_PROPERTY(bool showsRemovePhoto READ showsRemovePhoto NOTIFY changed FINAL)
    Q_PROPERTY(QString decorationTitle READ decorationTitle NOTIFY changed FINAL)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed FINAL)
    Q_PROPERTY(QString saveTitle READ saveTitle NOTIFY changed FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
    Q_PROPERTY(bool importing READ importing NOTIFY changed FINAL)
    // The photo button's label: "Shrinking the photo…" while a picked photo is shrunk, else "Choose a photo".
    Q_PROPERTY(QString photoButtonText READ photoButtonText NOTIFY changed FINAL)
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)
    Q_PROPERTY(QString error READ error NOTIFY changed FINAL)

public:
    // The accent an account without one starts from: the first swatch.
    static QString defaultAccent();
    // How long "Profile saved." shows before the screen closes.
    static constexpr std::chrono::milliseconds closeDelay{700};

    explicit ProfileStudioScreen(ProfileServices services, QObject *parent = nullptr);

    static QString title() { return QStringLiteral("Customise profile"); }
    QString name() const { return m_name; }
    QString bio() const { return m_bio; }
    void setBio(const QString &text);
    QString status() const { return m_status; }
    void setStatus(const QString &text);
    QString banner() const { return m_banner; }
    void setBanner(const QString &text);
    QString accent() const { return m_accent; }
    void setAccent(const QString &text);
    QString decoration() const { return m_decoration; }
    void setDecoration(const QString &text);
    static QStringList statusSuggestions();
    QString cardName() const;
    QString cardAvatar() const;
    QString cardStatus() const;
    QString statusCounter() const;
    QString bioCounter() const;
    QString chosenPreset() const;
    bool showsRemovePhoto() const;
    QString decorationTitle() const;
    bool canSave() const;
    QString saveTitle() const;
    bool busy() const { return m_busy; }
    bool importing() const { return m_imports > 0; }
    QString photoButtonText() const
    {
        return importing() ? QStringLiteral("Shrinking the photo…") : QStringLiteral("Choose a photo");
    }
    QString message() const { return m_message.value_or(QString()); }
    QString error() const { return m_error.value_or(QString()); }

    // The first showing fills the fields from the account; coming back from the picker keeps the edits.
    Q_INVOKABLE void shown();
    Q_INVOKABLE void hidden() {}
    Q_INVOKABLE void choosePreset(const QString &id);
    Q_INVOKABLE void removePhoto() { setBanner(QString()); }
    Q_INVOKABLE void importPhoto(const QUrl &file);
    Q_INVOKABLE void save();
    Q_INVOKABLE orvane::PageLifecycle *decorationPicker(orvane::NavigationStackModel *navigation);

    // The same operations for tests, awaited.
    QCoro::Task<> saveProfile(std::stop_token stop);
    QCoro::Task<> importPhotoFile(QString localFile, std::stop_token stop);

signals:
    void changed();
    // The save went through and its message has shown: the page goes back.
    void closeRequested();

private:
    static QCoro::Task<> runSave(QPointer<ProfileStudioScreen> self, ProfileServices services, QJsonObject body,
                                 QString decoration, std::stop_token stop);
    static QCoro::Task<> runImport(QPointer<ProfileStudioScreen> self, ProfileServices services, QString localFile,
                                   std::stop_token stop);
    void fillFromAccount();
    QJsonObject body() const;

    ProfileServices m_services;
    QString m_name;
    QString m_bio;
    QString m_status;
    QString m_banner;
    QString m_accent;
    QString m_decoration = QStringLiteral("none");
    std::optional<QString> m_message;
    std::optional<QString> m_error;
    bool m_busy = false;
    bool m_filled = false;
    int m_imports = 0;
};

} // namespace orvane
