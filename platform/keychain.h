#pragma once
// One text per key in the desktop's Secret Service. The calls are asynchronous because a locked keyring
// answers only after its unlock prompt; they never fall back to storing anything in the clear.

#include <QCoroTask>
#include <QString>

#include <optional>
#include <stop_token>

namespace orvane {

class Keychain
{
public:
    virtual ~Keychain() = default;
    // The stored text; absent for a missing item and for every failure.
    virtual QCoro::Task<std::optional<QString>> read(QString key, std::stop_token stop) = 0;
    // Replaces the item. Throws AppFailure "Could not save the credential securely." when the Secret
    // Service refuses or is missing; the old item is gone either way.
    virtual QCoro::Task<> save(QString text, QString key, std::stop_token stop) = 0;
    // Removes the item; a missing item is no error and nothing is reported.
    virtual QCoro::Task<> remove(QString key, std::stop_token stop) = 0;
};

// The Secret Service through QtKeychain, under the service name given (the app's identifier). An item
// found only under `formerService`, the name an earlier build kept it under, moves to `service` on its
// first read, so that a change of the app's identifier signs nobody out.
class SecretServiceKeychain final : public Keychain
{
public:
    explicit SecretServiceKeychain(QString service, QString formerService = {});
    QCoro::Task<std::optional<QString>> read(QString key, std::stop_token stop) override;
    QCoro::Task<> save(QString text, QString key, std::stop_token stop) override;
    QCoro::Task<> remove(QString key, std::stop_token stop) override;

    static inline const QString saveFailureText = QStringLiteral("Could not save the credential securely.");

private:
    QCoro::Task<std::optional<QString>> readFrom(QString service, QString key, std::stop_token stop);

    QString m_service;
    QString m_formerService;
};

} // namespace orvane
