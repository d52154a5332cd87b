#pragma once
// The two kinds of request the alert feeds make, each without cookies: a GET of one of the service's
// feeds, and a POST of one AniList query whose every failure reads as an empty answer.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <optional>
#include <stop_token>

namespace orvane {

class Transfer;

// What both service feeds show when the feed gives nothing usable.
QString feedUnavailableText();

// The body of a feed reply with a status of 200 to 299 and at most `maxBytes` bytes. Throws a Failure
// with feedUnavailableText() for any other reply, the transfer's own Failure when there was none, and
// Cancelled on a stop.
QCoro::Task<QByteArray> fetchFeedBody(Transfer &transfer, QUrl url, QByteArray userAgent, qint64 maxBytes,
                                      std::stop_token stop);

// The body of an AniList answer with a status of 200 to 299 and at most `maxBytes` bytes; nullopt for
// any failure. Throws only Cancelled.
QCoro::Task<std::optional<QByteArray>> postAniList(Transfer &transfer, QUrl endpoint, QByteArray body, qint64 maxBytes,
                                                   std::chrono::milliseconds timeout, std::stop_token stop);

} // namespace orvane
