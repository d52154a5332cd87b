#pragma once
// The comments of the stand-in service: listed per title, written by signed-in accounts and deleted only
// by their authors. A few are there from the start, by people who have no account here. Shared by every
// request thread behind one lock.

#include "accounts.h"
#include "catalog.h"
#include "reply.h"

#include <httplib.h>

#include <mutex>
#include <vector>

namespace standin {

class Comments
{
public:
    static constexpr int maxLength = 500; // characters as people count them
    // POST {"animeId": ID, "count": N}: N more comments on that title by people with no account here,
    // numbered from 1, for a test that needs a long thread.
    static constexpr const char *seedPath = "/__standin/comments";
    static constexpr int mostSeeded = 100000;

    explicit Comments(const Catalog &catalog);

    // GET, POST and DELETE of "/api/comments"; `account` is the signed-in one, if any.
    Reply handle(const httplib::Request &request, std::optional<qint64> account, Accounts &accounts, qint64 now);
    Reply seed(const httplib::Request &request, qint64 now);

private:
    struct Comment
    {
        qint64 id = 0;
        qint64 animeId = 0;
        qint64 userId = 0;
        QString username;
        QString text;
        qint64 createdAt = 0;
    };
    Reply list(qint64 animeId);
    QJsonObject toJson(const Comment &comment) const;

    const Catalog &m_catalog;
    std::mutex m_mutex;
    std::vector<Comment> m_comments;
    qint64 m_nextId = 1;
};

} // namespace standin
