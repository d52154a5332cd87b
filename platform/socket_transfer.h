#pragma once
// A GET whose body is read straight from one TLS socket on the thread that awaits it, for the update
// package. Transfer's network manager receives on a thread of its own and posts every piece of the body
// across to the awaiting thread; for a package of hundreds of megabytes that hop and its copies cost more
// than the decryption, and the download must keep pace with a command-line client of the same address. So
// the socket is read here, in large pieces, and each piece goes to the request's sink as it comes.
//
// It speaks Transfer's request, reply and failures: the same time-outs, size cap, progress, stop and
// redirect rules, with the same kinds. HTTP/1.1 over verified TLS (the default configuration, so the
// authority Transfer::trustConfiguredAuthority adds; the host name for SNI), one connection per hop
// (`Connection: close`), an unencoded body, and never a cookie. Only GET without a body is sent.

#include "platform/transfer.h"

#include <QCoroTask>

#include <stop_token>

namespace orvane {

// Throws TransferFailure, or Cancelled once `stop` is requested. A reply that breaks off the HTTP grammar
// (status line, header block over its cap, chunk sizes) fails with BadReply; a body shorter than it was
// announced, or cut inside a chunk, with ConnectionLost.
QCoro::Task<TransferReply> sendOverSocket(TransferRequest request, std::stop_token stop);

// How many redirects are followed: as many as Transfer's network manager allows.
inline constexpr int socketTransferRedirects = 50;
// The largest status line and header block taken, and the largest trailer after a chunked body.
inline constexpr qint64 socketTransferHeaderCap = 64 * 1024;

} // namespace orvane
