#include "receiving_thread.h"

#include "platform/failure.h"
#include "platform/task_scope.h"
#include "platform/wakeup.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <exception>
#include <memory>
#include <optional>

namespace orvane {

// The receiving thread's side: its transfer and the tasks it runs, all touched on that thread alone.
class ReceivingThread::Receiver : public QObject
{
public:
    Receiver() : m_transfer(new Transfer(this)) {}

    Transfer &transfer() { return *m_transfer; }
    TaskScope &tasks() { return m_tasks; }
    int &running() { return m_running; }

    // Stops every task and ends the thread once the last one has unwound.
    void finish()
    {
        m_tasks.cancelAll();
        quitWhenIdle();
    }

private:
    void quitWhenIdle()
    {
        if (m_running == 0)
            thread()->quit();
        else
            QMetaObject::invokeMethod(this, [this] { quitWhenIdle(); }, Qt::QueuedConnection);
    }

    Transfer *m_transfer;
    TaskScope m_tasks;
    int m_running = 0;
};

ReceivingThread::ReceivingThread() : m_receiver(new Receiver)
{
    m_thread.setObjectName(QStringLiteral("receiving"));
    m_receiver->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_receiver.data(), &QObject::deleteLater);
    m_thread.start();
}

ReceivingThread::~ReceivingThread()
{
    QMetaObject::invokeMethod(
        m_receiver.data(), [receiver = m_receiver.data()] { receiver->finish(); }, Qt::QueuedConnection);
    m_thread.wait();
}

QCoro::Task<TransferReply> ReceivingThread::receive(TransferRequest request,
                                                    std::function<void(const QByteArray &)> read, std::stop_token stop)
{
    // Filled there, read here once the work has ended.
    auto answer = std::make_shared<std::optional<TransferReply>>();
    co_await run(
        [answer, request = std::move(request), read = std::move(read)](Transfer &transfer,
                                                                       std::stop_token there) mutable -> QCoro::Task<> {
            TransferReply reply = co_await transfer.send(std::move(request), there);
            if (reply.isSuccess()) {
                read(reply.body);
                reply.body.clear();
            }
            *answer = std::move(reply);
        },
        stop);
    co_return std::move(**answer);
}

QCoro::Task<> ReceivingThread::run(Work work, std::stop_token stop)
{
    throwIfStopped(stop);
    // Shared by both sides: `failure` and `wakeup` are the main thread's, `cancel` the receiving thread's.
    struct State
    {
        bool done = false;
        std::exception_ptr failure;
        Wakeup wakeup;
        std::stop_source cancel;
    };
    auto state = std::make_shared<State>();
    const QPointer<Receiver> receiver = m_receiver;

    QMetaObject::invokeMethod(
        receiver.data(),
        [receiver = receiver.data(), state, work = std::move(work)]() mutable {
            receiver->tasks().start(
                [receiver, state, work = std::move(work)](std::stop_token ending) mutable -> QCoro::Task<> {
                    ++receiver->running();
                    const auto counted = qScopeGuard([receiver] { --receiver->running(); });
                    // The caller's stop arrives as `cancel`; the thread's end as `ending`.
                    const std::stop_callback onEnd(ending, [state] { state->cancel.request_stop(); });
                    std::exception_ptr failure;
                    try {
                        // The work's frame ends inside this statement, before the answer leaves.
                        co_await work(receiver->transfer(), state->cancel.get_token());
                    } catch (const Cancelled &) {
                        co_return; // nobody waits for it any longer
                    } catch (...) {
                        failure = std::current_exception();
                    }
                    work = {};
                    QMetaObject::invokeMethod(
                        QCoreApplication::instance(),
                        [state, failure]() mutable {
                            state->done = true;
                            state->failure = failure;
                            state->wakeup.fire();
                        },
                        Qt::QueuedConnection);
                });
        },
        Qt::QueuedConnection);

    {
        // The stop is passed on to the receiving thread, where the work's own stop token lives.
        const std::stop_callback passOn(stop, [receiver, state] {
            if (receiver)
                QMetaObject::invokeMethod(
                    receiver.data(), [state] { state->cancel.request_stop(); }, Qt::QueuedConnection);
        });
        const StopWakeup onStop(stop, state->wakeup);
        co_await state->wakeup;
    }
    throwIfStopped(stop);
    if (state->failure)
        std::rethrow_exception(state->failure);
}

} // namespace orvane
