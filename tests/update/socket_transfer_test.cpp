// The socket transfer against a TLS peer that answers with bytes written here: the request it sends, the
// ways a body is framed, the replies it refuses and how, and the redirect limit. The stand-in's own modes
// (slow, chunked, cut, corrupt, missing, oversize, redirects) are driven through the update download.

#include "test_support.h"

#include "platform/failure.h"
#include "platform/socket_transfer.h"

#include "../standin/certificates.h"

#include <QBuffer>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

#include <openssl/pem.h>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

using Kind = TransferFailure::Kind;

// Turns an OpenSSL key into PEM text by way of a memory BIO, because QSslKey is built from encoded
// bytes. The null cipher and passphrase arguments leave the text unencrypted, so it loads without
// a passphrase.
QByteArray keyPem(EVP_PKEY *key)
{
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // BIO_get_mem_data only lends a pointer into the BIO's own memory, so the bytes are copied
    // here, before BIO_free releases them.
    QByteArray pem(data, qsizetype(size));
    BIO_free(bio);
    return pem;
}

// Answers every request with `answer(path)` and closes the connection; keeps what it was asked. An
// untrusted peer shows a certificate of an authority nobody trusts.
class RawPeer
{
public:
    enum class Certificate { Trusted, Untrusted };
    explicit RawPeer(Certificate certificate = Certificate::Trusted)
    {
        const standin::Certificates certificates = standin::makeCertificates();
        QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
        trusted.addCaCertificate(QSslCertificate(standin::toPem(certificates.authority.certificate.get())));
        // The default configuration belongs to the whole process, so the added authority stays in
        // it after this peer is gone. It has to be set before a client socket is made, as a socket
        // takes the default when it is constructed.
        QSslConfiguration::setDefaultConfiguration(trusted);

        QSslConfiguration own = QSslConfiguration::defaultConfiguration();
        // The authority is added to the trusted ones in both modes, so a refused connection is
        // down to the leaf chosen here.
        const standin::KeyPair &leaf
            = certificate == Certificate::Trusted ? certificates.leaf : certificates.untrustedLeaf;
        own.setLocalCertificate(QSslCertificate(standin::toPem(leaf.certificate.get())));
        // QSslKey does not work out the algorithm from the PEM text; it has to be told that the
        // key is an elliptic curve one.
        own.setPrivateKey(QSslKey(keyPem(leaf.key.get()), QSsl::Ec));
        m_server.setSslConfiguration(own);
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied until
            // it returns null.
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
        // With no port given the system picks a free one, which url() then reads back from the
        // server.
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
    }

    QString url(const QString &path) const
    {
        // The path goes in last, so a percent sign in it is not mistaken for a place marker by a
        // later arg().
        return QStringLiteral("https://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }

    // Looked up anew for each request, so a test can swap it between transfers. It must be set
    // before the first request arrives, because calling an empty std::function throws.
    std::function<QByteArray(const QByteArray &path)> answer;
    QList<QByteArray> asked;

private:
    void serve(QTcpSocket *socket)
    {
        // The header may arrive over several readyRead signals, so its buffer has to outlive a
        // single call. It belongs to the connection and is deleted when the socket disconnects.
        auto *request = new QByteArray;
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [socket, request] {
            delete request;
            // The socket is still emitting this signal, so it can only be deleted later from the
            // event loop.
            socket->deleteLater();
        });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
            request->append(socket->readAll());
            // The blank line ends the header, and the requests made here carry no body, so nothing
            // more needs to be awaited.
            if (!request->contains("\r\n\r\n"))
                return;
            asked.append(*request);
            // From "GET /package?at=1 HTTP/1.1" the second piece is "/package?at=1". A request
            // without a space gives an empty path instead of an access out of range.
            const QByteArray path = request->split(' ').value(1);
            request->clear();
            socket->write(answer(path));
            // Bytes still waiting are sent before the connection closes, and the close is what
            // ends a body without a length. It must stay last: the disconnect may be signalled
            // from within this call, which deletes the request buffer.
            socket->disconnectFromHost();
        });
    }

    QSslServer m_server;
};

class SocketTransfer : public testing::Test
{
protected:
    // Fetches `path` into a buffer, as the update download does into its file.
    TransferReply fetch(const QByteArray &reply, qint64 maxBytes = 1024)
    {
        // The reply is captured by value because the peer keeps this function after fetch() has
        // returned.
        peer.answer = [reply](const QByteArray &) { return reply; };
        TransferRequest request;
        request.url = QUrl(peer.url(QStringLiteral("/package?at=1")));
        request.headers = {{"User-Agent", "OrvaneAnime-iOS"}};
        request.maxBytes = maxBytes;
        request.sink = &sink;
        sink.open(QIODevice::WriteOnly);
        return await(sendOverSocket(request, {}));
    }
    Kind failureOf(const QByteArray &reply, qint64 maxBytes = 1024)
    {
        try {
            fetch(reply, maxBytes);
        } catch (const TransferFailure &failure) {
            return failure.kind();
        }
        // Reached only when the transfer succeeds. No row of the table expects Kind::Other, so the
        // caller's comparison fails as well and names the case.
        ADD_FAILURE() << "no failure";
        return Kind::Other;
    }

    RawPeer peer;
    QBuffer sink;
};

TEST_F(SocketTransfer, AsksForTheBodyAsItIsWithTheCallersHeadersAndNoCookie)
{
    const TransferReply reply = fetch("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nX-Tag: a b \r\n\r\nhello");
    EXPECT_EQ(reply.status, 200);
    // Spaces around the value are dropped and the one inside it is kept; the lookup ignores the
    // case of the name.
    EXPECT_EQ(reply.header("x-tag"), "a b");
    EXPECT_EQ(reply.url, QUrl(peer.url(QStringLiteral("/package?at=1"))));
    EXPECT_EQ(sink.data(), "hello");
    ASSERT_EQ(peer.asked.size(), 1);
    const QByteArray asked = peer.asked[0];
    EXPECT_TRUE(asked.startsWith("GET /package?at=1 HTTP/1.1\r\n")) << asked.toStdString();
    for (const QByteArray &line :
         {"Host: " + QUrl(peer.url({})).authority().toLatin1(), QByteArray("User-Agent: OrvaneAnime-iOS"),
          QByteArray("Accept-Encoding: identity"), QByteArray("Connection: close")})
        EXPECT_TRUE(asked.contains("\r\n" + line + "\r\n")) << line.toStdString();
    // Leaving out the first letter catches both "Cookie" and "cookie".
    EXPECT_FALSE(asked.contains("ookie")) << asked.toStdString();
}

TEST_F(SocketTransfer, ReadsEveryFramingOfTheBody)
{
    // Each reply carries the same 11 bytes. In the chunked one they come as 5 and 6, and neither
    // the extension nor the trailer may end up in the body; the interim 100 must not be reported
    // as the status.
    const struct
    {
        const char *name;
        QByteArray reply;
    } cases[] = {
        {"ended by the close", "HTTP/1.1 200 OK\r\n\r\nhello world"},
        {"chunked, with an extension and a trailer",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;name=x\r\nhello\r\n6\r\n world\r\n0\r\nX-Sum: "
         "1\r\n\r\n"},
        {"after an interim reply",
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.0 200 OK\r\nContent-Length: 11\r\n\r\nhello world"},
    };
    for (const auto &c : cases) {
        // QBuffer ignores setData() while it is open, and opening it write-only does not empty it.
        // Without both steps a case would still see the bytes of the one before.
        sink.close();
        sink.setData({});
        const TransferReply reply = fetch(c.reply);
        EXPECT_EQ(reply.status, 200) << c.name;
        EXPECT_EQ(sink.data(), "hello world") << c.name;
    }
}

TEST_F(SocketTransfer, RefusesRepliesThatBreakTheGrammarOrEndEarly)
{
    // The value alone is as long as the cap, so the name and the status line push the block past
    // it.
    const QByteArray longHeader = "X-Long: " + QByteArray(socketTransferHeaderCap, 'a') + "\r\n";
    // Broken grammar is BadReply, while a well-formed reply that stops early is ConnectionLost. In
    // the row with chunk size 3, "hel" is taken and "lo" stands where the line break is due. With
    // a cap of 8 the first chunk of 5 fits and the second brings the total to 11.
    const struct
    {
        const char *name;
        QByteArray reply;
        Kind kind;
        qint64 maxBytes = 1024;
    } cases[] = {
        {"no status line", "ICY 200 OK\r\n\r\nhello", Kind::BadReply},
        {"a status that is no number", "HTTP/1.1 2x0 OK\r\n\r\nhello", Kind::BadReply},
        {"lines ended by LF alone", "HTTP/1.1 200 OK\nContent-Length: 5\n\nhello", Kind::BadReply},
        {"a folded header", "HTTP/1.1 200 OK\r\nX-A: 1\r\n  2\r\n\r\nhello", Kind::BadReply},
        {"a header block over its cap", "HTTP/1.1 200 OK\r\n" + longHeader + "\r\nhello", Kind::BadReply},
        {"a length and chunks",
         "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
         Kind::BadReply},
        {"two lengths", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\nhello!", Kind::BadReply},
        {"a signed length", "HTTP/1.1 200 OK\r\nContent-Length: +5\r\n\r\nhello", Kind::BadReply},
        {"an encoding not asked for", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\nhello", Kind::BadReply},
        {"a bad chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nhello\r\n0\r\n\r\n",
         Kind::BadReply},
        {"a chunk longer than its size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nhello\r\n0\r\n\r\n",
         Kind::BadReply},
        {"a body shorter than its length", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello", Kind::ConnectionLost},
        {"chunks cut short", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\na\r\nhel", Kind::ConnectionLost},
        {"chunks without their last", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n",
         Kind::ConnectionLost},
        {"no reply at all", "", Kind::ConnectionLost},
        {"chunks past the cap",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n", Kind::TooLarge,
         8},
        {"a body past the cap, with no length", "HTTP/1.1 200 OK\r\n\r\nhello world", Kind::TooLarge, 8},
    };
    for (const auto &c : cases) {
        sink.close();
        EXPECT_EQ(failureOf(c.reply, c.maxBytes), c.kind) << c.name;
    }
}

TEST(SocketTransferPeer, AnUntrustedCertificateIsRefusedBeforeAnythingIsAsked)
{
    RawPeer untrusted(RawPeer::Certificate::Untrusted);
    // The peer would answer properly if asked, so a transfer that skipped the certificate check
    // would succeed and be reported below.
    untrusted.answer = [](const QByteArray &) -> QByteArray { return "HTTP/1.1 200 OK\r\n\r\nhello"; };
    TransferRequest request;
    request.url = QUrl(untrusted.url(QStringLiteral("/package")));
    try {
        await(sendOverSocket(request, {}));
        ADD_FAILURE() << "no failure";
    } catch (const TransferFailure &failure) {
        EXPECT_EQ(failure.kind(), Kind::InsecureConnection);
    }
    // The peer records a request before it answers, so an empty list shows that not even the
    // header was sent.
    EXPECT_TRUE(untrusted.asked.isEmpty());
}

TEST_F(SocketTransfer, FollowsRelativeRedirectsUpToTheLimit)
{
    int hops = 0;
    peer.answer = [&](const QByteArray &path) -> QByteArray {
        if (path == "/end")
            return "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
        // "/a/start" makes hops 1 and "../loop" resolves to "/loop". From there hops is 2, and
        // "../loop" cannot climb above the root, so it is "/loop" again. At 3 the 308 leads to
        // "/end", which makes three redirects in all.
        return ++hops < 3 ? "HTTP/1.1 307 Again\r\nLocation: ../loop\r\n\r\n"
                          : "HTTP/1.1 308 End\r\nLocation: /end\r\n\r\n";
    };
    TransferRequest request;
    request.url = QUrl(peer.url(QStringLiteral("/a/start")));
    request.maxBytes = 16;
    QList<QUrl> asked;
    // Called with the target already resolved to a full address, once for each redirect, so the
    // list records the path taken.
    request.acceptRedirect = [&](const QUrl &target) {
        asked.append(target);
        return true;
    };
    const TransferReply reply = await(sendOverSocket(request, {}));
    // No sink is set on this request, so the body comes back in the reply.
    EXPECT_EQ(reply.body, "ok");
    EXPECT_EQ(reply.url, QUrl(peer.url(QStringLiteral("/end"))));
    EXPECT_EQ(asked,
              (QList<QUrl>{QUrl(peer.url(QStringLiteral("/loop"))), QUrl(peer.url(QStringLiteral("/loop"))),
                           QUrl(peer.url(QStringLiteral("/end")))}));

    // A redirect that never ends stops once the limit has been followed.
    peer.answer = [](const QByteArray &) -> QByteArray { return "HTTP/1.1 302 Found\r\nLocation: /again\r\n\r\n"; };
    // The requests of the first transfer must go, or they would be counted in the last check.
    peer.asked.clear();
    try {
        await(sendOverSocket(request, {}));
        ADD_FAILURE() << "no failure";
    } catch (const TransferFailure &failure) {
        EXPECT_EQ(failure.kind(), Kind::InsecureRedirect);
    }
    // The first request is no redirect, hence the one on top of the limit. The callback still
    // accepts every target, so it is the limit that ends the chain.
    EXPECT_EQ(peer.asked.size(), socketTransferRedirects + 1);
}

} // namespace
