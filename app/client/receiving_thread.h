#pragma once
// A thread with a transfer of its own, for the calls whose replies are megabytes: the body is received
// (inflated and gathered from its pieces) and read there, so that the main thread sees only the finished
// result. The service client keeps one; the update download has its own. The caller prepares the request,
// cookies included; nothing here touches the main thread's cookie jar.

#include "platform/transfer.h"

#include <QCoroTask>
#include <QPointer>
#include <QThread>

#include <functional>
#include <stop_token>

namespace orvane {

class ReceivingThread
{
public:
    ReceivingThread();
    ~ReceivingThread(); // stops every transfer under way there and waits for the thread to end
    ReceivingThread(const ReceivingThread &) = delete;
    ReceivingThread &operator=(const ReceivingThread &) = delete;

    // Sends `request` from the receiving thread. A 2xx body is handed to `read` there and left out of the
    // reply; any other reply comes back whole. Throws TransferFailure, whatever `read` threw, or Cancelled
    // once `stop` is requested, which also ends the transfer.
    QCoro::Task<TransferReply> receive(TransferRequest request, std::function<void(const QByteArray &)> read,
                                       std::stop_token stop);

    // Runs `work` on the receiving thread with its transfer and resumes here once the work has ended there,
    // its frame and everything in it gone. Throws what the work threw, or Cancelled once `stop` is
    // requested, which also stops the work. The work's result travels in its own captures.
    using Work = std::function<QCoro::Task<>(Transfer &transfer, std::stop_token stop)>;
    QCoro::Task<> run(Work work, std::stop_token stop);

private:
    class Receiver;
    QThread m_thread;
    QPointer<Receiver> m_receiver; // lives in m_thread
};

} // namespace orvane
