#pragma once
// A keychain that holds nothing, for scenes whose service client never signs in: their pages ask nothing of
// the keychain while they are not shown, and the client only reads its cookies.

#include "platform/keychain.h"

namespace orvane {

class NoKeychain final : public Keychain
{
public:
    QCoro::Task<std::optional<QString>> read(QString, std::stop_token) override { co_return std::nullopt; }
    QCoro::Task<> save(QString, QString, std::stop_token) override { co_return; }
    QCoro::Task<> remove(QString, std::stop_token) override { co_return; }
};

} // namespace orvane
