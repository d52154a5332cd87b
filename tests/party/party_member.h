/*
 * Each public call builds a JSON body and hands it to post(), which sends it to the watch party
 * call of that name and waits for the reply. The room code that create() returns is what the other
 * calls take, and the member does not remember it. Only control() identifies the member by client
 * id, the rest by name.
 */
#pragma once
// Another member of a watch party, played by the test: it makes, joins and posts to the stand-in's rooms
// under a name and a client id of its own, without an app of its own.

#include "test_support.h"

#include "platform/transfer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUuid>

#include <gtest/gtest.h>

namespace orvane::test {

class PartyMember
{
public:
    PartyMember(QUrl service, QString name) : m_service(std::move(service)), m_name(std::move(name)) {}

    const QString &name() const { return m_name; }
    const QString &client() const { return m_client; }

    // The code of a new room for that episode.
    QString create(qint64 animeId, int episode)
    {
        // A reply without a room code gives an empty string.
        return post(QStringLiteral("create"),
                    {{QStringLiteral("name"), m_name},
                     {QStringLiteral("animeId"), animeId},
                     {QStringLiteral("episode"), episode}})
            .value(u"roomId")
            .toString();
    }
    void join(const QString &room)
    {
        post(QStringLiteral("join"), {{QStringLiteral("roomId"), room}, {QStringLiteral("name"), m_name}});
    }
    void control(const QString &room, const QString &action, double seconds)
    {
        post(QStringLiteral("control"),
             {{QStringLiteral("roomId"), room},
              {QStringLiteral("action"), action},
              {QStringLiteral("time"), seconds},
              {QStringLiteral("clientId"), m_client}});
    }
    void say(const QString &room, const QString &text)
    {
        post(QStringLiteral("messages"),
             {{QStringLiteral("roomId"), room}, {QStringLiteral("name"), m_name}, {QStringLiteral("text"), text}});
    }
    void react(const QString &room, const QString &emoji)
    {
        post(QStringLiteral("reaction"),
             {{QStringLiteral("roomId"), room}, {QStringLiteral("name"), m_name}, {QStringLiteral("emoji"), emoji}});
    }

private:
    QJsonObject post(const QString &call, const QJsonObject &body)
    {
        QUrl url = m_service;
        // Replaces the whole path of the service's address, so only its scheme, host and port
        // carry over.
        url.setPath(QStringLiteral("/api/watchparty/") + call);
        TransferRequest request{.url = url, .method = "POST"};
        request.headers = {{"Content-Type", "application/json"}};
        request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
        request.cookies = false;
        const TransferReply reply = await(m_transfer.send(request, {}));
        // A failed expectation is recorded and the call goes on. A body that is not a JSON object
        // then comes back as an empty object.
        EXPECT_EQ(reply.status, 200) << call.toStdString() << ": " << reply.body.toStdString();
        return QJsonDocument::fromJson(reply.body).object();
    }

    QUrl m_service;
    QString m_name;
    // Made once for each member, so all its controls carry the same id.
    QString m_client = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    Transfer m_transfer;
};

} // namespace orvane::test
