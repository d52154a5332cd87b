#pragma once
// A service client and catalogue wired as the app wires them, talking to a stand-in service of their own.

#include "standin_process.h"
#include "test_support.h"

#include "app/client/anime_library.h"
#include "app/client/api_client.h"
#include "app/client/catalog_model.h"
#include "app/client/connectivity.h"
#include "platform/clock.h"
#include "platform/keychain.h"
#include "platform/reachability.h"
#include "platform/settings.h"
#include "platform/transfer.h"

#include <QFile>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

namespace orvane::test {

// The Secret Service of the test bus, under a service name of this process alone.
inline QString keychainService()
{
    static const QString service = QStringLiteral("orvane-test-") + QUuid::createUuid().toString(QUuid::Id128);
    return service;
}

class ClientFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        standin = std::make_unique<StandinProcess>();
        ASSERT_FALSE(standin->caFile().isEmpty());
        keychain = std::make_unique<SecretServiceKeychain>(keychainService());
        QFile::remove(snapshotPath()); // every test starts as a first launch
        buildClient();
    }

    void TearDown() override
    {
        // Tasks stopped by the test resume on a later turn of the event loop and unwind: let them do so while
        // the objects they were working on still exist.
        unwind();
        catalog.reset();
        api.reset();
        await(keychain->remove(APIClient::cookieKey, {}));
    }

    // A fresh client over the same keychain and settings: what a relaunch of the app sees.
    void buildClient()
    {
        catalog.reset();
        api.reset();
        transfer = std::make_unique<Transfer>();
        mediaTransfer = std::make_unique<Transfer>();
        library = std::make_unique<AnimeLibrary>(settings, clock);
        api = std::make_unique<APIClient>(standin->serviceUrl(), standin->anilistUrl(),
                                          APIClient::Services{*transfer, *keychain, connectivity, clock, *library});
        catalog = std::make_unique<CatalogModel>(
            CatalogModel::Services{*api, connectivity, clock, settings, *mediaTransfer}, snapshotPath());
    }

    void waitForCookies()
    {
        ASSERT_TRUE(waitUntil([&] { return api->cookiesRestored(); }));
    }

    void waitForSettledAuth()
    {
        ASSERT_TRUE(
            waitUntil([&] { return api->cookiesRestored() && api->authKind() != APIClient::AuthKind::Unknown; }));
    }

    void signInDemo()
    {
        waitForSettledAuth();
        await(api->signIn(standin->demoEmail(), standin->demoPassword(), {}));
        ASSERT_EQ(api->authKind(), APIClient::AuthKind::SignedIn);
    }

    QString snapshotPath() const { return testHome() + QStringLiteral("/cache/") + CatalogModel::snapshotFileName; }

    ManualClock clock{QDateTime::currentDateTimeUtc()};
    Settings settings{QString()};
    Reachability reachability;
    Connectivity connectivity{reachability};
    std::unique_ptr<StandinProcess> standin;
    std::unique_ptr<Keychain> keychain;
    std::unique_ptr<Transfer> transfer;
    std::unique_ptr<Transfer> mediaTransfer;
    std::unique_ptr<AnimeLibrary> library;
    std::unique_ptr<APIClient> api;
    std::unique_ptr<CatalogModel> catalog;
};

// Runs `task` and returns the sentence of the Failure it threw; fails the test when it threw none.
template<typename T>
QString failureOf(QCoro::Task<T> task)
{
    try {
        await(std::move(task));
    } catch (const Failure &failure) {
        return failure.text();
    }
    ADD_FAILURE() << "expected a failure";
    return {};
}

} // namespace orvane::test
