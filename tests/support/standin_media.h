#pragma once
// Addresses of the stand-in's episode streams. Titles get ids a few apart from 4000 on, so the first one
// is found by asking for its playlist.

#include "standin_process.h"
#include "test_support.h"

#include "platform/transfer.h"

#include <QUrl>

namespace orvane::test {

inline QUrl standinStream(const StandinProcess &standin, qint64 animeId, const QString &file, int episode = 1)
{
    return QUrl(standin.mediaUrl().toString() + QStringLiteral("/stream/%1/%2/").arg(animeId).arg(episode) + file);
}

// The id of the first title of the stand-in's catalogue, 0 when none answers.
inline qint64 firstStandinTitle(const StandinProcess &standin)
{
    Transfer transfer;
    for (qint64 id = 4000; id < 4007; ++id) {
        if (await(transfer.send({.url = standinStream(standin, id, QStringLiteral("master.m3u8"))}, {})).isSuccess())
            return id;
    }
    return 0;
}

} // namespace orvane::test
