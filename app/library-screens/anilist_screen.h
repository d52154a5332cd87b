#pragma once
// The AniList link screen's side in C++: a thin view over one AniListSyncModel, which it takes from
// AniListModels and gives back when it goes. Every text, which control shows and which is enabled is
// decided here from the model's properties; the screen only lays them out.

#include "app/anilist/anilist_sync_model.h"

#include <QDateTime>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class AniListModels;

// The account's public profile on the AniList site; nothing for an id below 1 or a site that is no address.
QUrl anilistProfileUrl(const QUrl &site, qint64 anilistId);
// "Last list import: " with the date (abbreviated) and the time (short) in the language in force.
QString lastImportText(const QDateTime &lastSync);

class AniListScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by LibraryScreens.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(bool linked READ linked NOTIFY changed FINAL)
    Q_PROPERTY(bool linking READ linking NOTIFY changed FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
    Q_PROPERTY(bool hasToken READ hasToken NOTIFY changed FINAL)
    Q_PROPERTY(QString connectLabel READ connectLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString accountName READ accountName NOTIFY changed FINAL)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed FINAL)
    // The avatar's address when it is one worth fetching; empty for the symbol in its place.
    Q_PROPERTY(QString avatarSource READ avatarSource NOTIFY changed FINAL)
    Q_PROPERTY(bool showsRenew READ showsRenew NOTIFY changed FINAL)
    Q_PROPERTY(bool showsProfile READ showsProfile NOTIFY changed FINAL)
    Q_PROPERTY(bool switchOn READ switchOn NOTIFY changed FINAL)
    Q_PROPERTY(bool syncEnabled READ syncEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool disconnectEnabled READ disconnectEnabled NOTIFY changed FINAL)
    Q_PROPERTY(QString lastImport READ lastImport NOTIFY changed FINAL)
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)
    Q_PROPERTY(QString error READ error NOTIFY changed FINAL)
    // The browser sign-in is open and the app waits for it; the screen offers to give up.
    Q_PROPERTY(bool signInWaiting READ signInWaiting NOTIFY changed FINAL)

public:
    AniListScreen(AniListModels &models, QUrl site, QObject *parent = nullptr);
    ~AniListScreen() override;

    static QString title() { return QStringLiteral("AniList sync"); }
    AniListSyncModel *model() { return m_model; }
    bool linked() const;
    bool linking() const;
    bool busy() const;
    bool hasToken() const;
    QString connectLabel() const;
    QString accountName() const;
    QString statusText() const;
    QString avatarSource() const;
    bool showsRenew() const;
    bool showsProfile() const;
    bool switchOn() const;
    bool syncEnabled() const;
    bool disconnectEnabled() const;
    QString lastImport() const;
    QString message() const;
    QString error() const;
    bool signInWaiting() const;

    // The screen's fixed texts by key, in the language in force.
    Q_INVOKABLE static QString text(const QString &key);

    Q_INVOKABLE void shown();
    Q_INVOKABLE void hidden();
    Q_INVOKABLE void link();
    Q_INVOKABLE void cancelSignIn();
    Q_INVOKABLE void openProfile();
    Q_INVOKABLE void setAutosync(bool on);
    Q_INVOKABLE void importList();
    Q_INVOKABLE void unlink();

signals:
    void changed();

private:
    AniListModels &m_models;
    QUrl m_site;
    AniListSyncModel *m_model;
};

} // namespace orvane
