#pragma once
// Keeps the AniList screens' models. Each screen gets a fresh model; when the screen goes, its refresh
// stops, but a sign-in, import, switch or unlink it started runs to its end, so the model stays here until
// the last of them ends. The composition root owns the one instance, which ends what is left.

#include "platform/web_sign_in.h"

#include <QObject>
#include <QUrl>

#include <memory>
#include <vector>

namespace orvane {

class AniListSyncModel;
class Clock;

class AniListModels : public QObject
{
    Q_OBJECT
public:
    AniListModels(QUrl serviceBase, QString callbackScheme, WebSignIn &signIn, Clock &clock, QObject *parent = nullptr);
    ~AniListModels() override;

    // A new model for a screen that opens.
    AniListSyncModel *acquire();
    // The screen of `model` went: its refresh stops; the model goes once no operation of it runs.
    void release(AniListSyncModel *model);
    // Models kept, in use or finishing an operation.
    int count() const { return int(m_models.size()); }

    WebSignIn &signIn() { return m_signIn; }
    // Opens a page outside the app (the AniList profile): the desktop's browser unless a test says otherwise.
    void openExternal(const QUrl &page) const { m_opener(page); }
    void setOpener(WebSignIn::Opener opener) { m_opener = std::move(opener); }

private:
    void drop(AniListSyncModel *model);

    QUrl m_serviceBase;
    QString m_callbackScheme;
    WebSignIn &m_signIn;
    Clock &m_clock;
    WebSignIn::Opener m_opener = WebSignIn::openInBrowser;
    std::vector<std::unique_ptr<AniListSyncModel>> m_models;
};

} // namespace orvane
