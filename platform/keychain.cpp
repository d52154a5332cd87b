#include "keychain.h"

#include "failure.h"
#include "task_scope.h"
#include "text.h"
#include "wakeup.h"

#include <qt6keychain/keychain.h>

namespace orvane {

namespace {

// Runs one QtKeychain job to its end. The job deletes itself later; a stop leaves it to finish alone.
QCoro::Task<QKeychain::Error> run(QKeychain::Job *job, std::stop_token stop)
{
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    Wakeup wakeup;
    bool done = false;
    // Only our own connection is ever removed: QtKeychain queues its jobs through connections of its own.
    const QMetaObject::Connection connection = QObject::connect(job, &QKeychain::Job::finished, job, [&wakeup, &done] {
        done = true;
        wakeup.fire();
    });
    job->start();
    {
        const StopWakeup onStop(stop, wakeup);
        co_await wakeup;
    }
    QObject::disconnect(connection);
    if (stop.stop_requested()) {
        // The job may still be running; it finishes and frees itself.
        if (done)
            job->deleteLater();
        else
            QObject::connect(job, &QKeychain::Job::finished, job, &QObject::deleteLater);
        throw Cancelled();
    }
    const QKeychain::Error error = job->error();
    job->deleteLater();
    co_return error;
}

} // namespace

SecretServiceKeychain::SecretServiceKeychain(QString service, QString formerService)
    : m_service(std::move(service)), m_formerService(std::move(formerService))
{
    if (m_formerService == m_service)
        m_formerService.clear();
}

QCoro::Task<std::optional<QString>> SecretServiceKeychain::read(QString key, std::stop_token stop)
{
    std::optional<QString> text = co_await readFrom(m_service, key, stop);
    if (text || m_formerService.isEmpty())
        co_return text;
    text = co_await readFrom(m_formerService, key, stop);
    if (!text)
        co_return text;
    // The item moves only once it is saved under the current name; a refusal leaves it where it was.
    try {
        co_await save(*text, key, stop);
    } catch (const AppFailure &) {
        co_return text;
    }
    auto *job = new QKeychain::DeletePasswordJob(m_formerService);
    job->setKey(key);
    co_await run(job, stop);
    co_return text;
}

QCoro::Task<std::optional<QString>> SecretServiceKeychain::readFrom(QString service, QString key, std::stop_token stop)
{
    auto *job = new QKeychain::ReadPasswordJob(service);
    job->setKey(key);
    // Read the data before the job is released.
    QByteArray data;
    const QMetaObject::Connection reader
        = QObject::connect(job, &QKeychain::Job::finished, job, [job, &data] { data = job->binaryData(); });
    const auto disconnectReader = qScopeGuard([&reader] { QObject::disconnect(reader); });
    const QKeychain::Error error = co_await run(job, stop);
    if (error != QKeychain::NoError)
        co_return std::nullopt;
    // A text that is not valid UTF-8 reads as absent.
    co_return decodeUtf8Strictly(data);
}

QCoro::Task<> SecretServiceKeychain::save(QString text, QString key, std::stop_token stop)
{
    co_await remove(key, stop);
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setBinaryData(text.toUtf8());
    const QKeychain::Error error = co_await run(job, stop);
    if (error != QKeychain::NoError)
        throw AppFailure(saveFailureText);
}

QCoro::Task<> SecretServiceKeychain::remove(QString key, std::stop_token stop)
{
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    co_await run(job, stop);
}

} // namespace orvane
