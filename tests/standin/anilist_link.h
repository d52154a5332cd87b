#pragma once
// The service's side of linking an AniList account: the browser sign-in page that approves a device
// code, the device's poll for that code, the link state, the list import, the automatic-sending switch,
// unlinking and progress reports. No AniList is involved; an approved code links an invented AniList
// user to the signed-in account.

#include "reply.h"

#include <httplib.h>

#include <QJsonArray>
#include <QString>

#include <map>
#include <mutex>
#include <optional>
#include <set>

namespace standin {

class AniListLink
{
public:
    // `appScheme` is where the sign-in page sends the browser when it is done; `avatar` is the linked
    // account's picture.
    AniListLink(QString appScheme, QString avatar);

    // Whether `path` is one of these routes.
    static bool handles(const std::string &path);
    // `account` is the signed-in account of the request, if any.
    Reply handle(const httplib::Request &request, std::optional<qint64> account, qint64 now);

private:
    struct State
    {
        bool linked = false;
        bool hasToken = false;
        bool autosync = true;
        qint64 lastSync = 0;
        QJsonArray progress; // the reports received, oldest first
    };

    Reply loginPage(const httplib::Request &request);
    QJsonObject stateJson(qint64 account) const;

    QString m_appScheme;
    QString m_avatar;
    mutable std::mutex m_mutex;
    std::set<QString> m_approvedCodes;
    std::map<qint64, State> m_states;
};

} // namespace standin
