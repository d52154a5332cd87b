#pragma once
// The app's self-update on the stand-in: the manifest that the service publishes at "/api/app/version",
// which tests replace (status and body) through "/__standin/update", and the packages the media host serves
// under "/updates/", made by update_package_bytes.h. The query of a package's address picks how it is served:
//   size=N          its length in bytes (default 1 MiB)
//   delayMs=N       the answer starts N ms after the request, as from a distant host
//   mode=normal     all of it with its length announced
//   mode=slow       in pieces of 64 KiB, `pieceDelayMs` (default 20) apart
//   mode=chunked    in chunks, no length announced
//   mode=cut        the whole length announced, the connection dropped at half of it
//   mode=corrupt    one byte in the middle changed
//   mode=missing    404 with an error page
// and "/updates/redirect?to=ADDRESS" sends the client to any address.

#include "reply.h"
#include "update_package_bytes.h"

#include <QByteArray>
#include <QString>

#include <httplib.h>

#include <mutex>
#include <optional>

namespace standin {

inline constexpr qint64 defaultUpdatePackageSize = 1024 * 1024;

bool handlesUpdatePackage(const QString &path);
// The package's body, or nothing when the request asks for an error (or is malformed): then
// updatePackageError answers it.
std::optional<StreamedBody> streamedUpdatePackage(const httplib::Request &request);
Reply updatePackageError(const httplib::Request &request);

class UpdateManifest
{
public:
    // `media` is the media host's address, where the default manifest's package lies.
    explicit UpdateManifest(QString media);

    // The manifest's answer to GET "/api/app/version".
    Reply answer();
    // POST {"status": N, "manifest": any JSON} or {"status": N, "raw": "text"} replaces the answer; DELETE
    // brings the default back: the build the app is (2.2.4, 224), with notes in both languages.
    Reply control(const httplib::Request &request);

private:
    QByteArray defaultBody() const;

    QString m_media;
    std::mutex m_mutex;
    int m_status = 200;
    QByteArray m_body;
};

} // namespace standin
