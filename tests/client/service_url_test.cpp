/*
 * Checks how address texts become URLs that the client may load. One function resolves relative
 * texts against a base address from the environment, the other takes absolute addresses only, and
 * both insist on https and a host. The table runs with a fixed base that is set before and removed
 * after each case. A separate test sets a base without https to show when the base matters.
 */
#include "test_support.h"

#include "app/client/service_url.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

struct UrlCase
{
    const char *name;
    const char *text;
    // Compared in fully encoded form, so special characters are written here as percent codes.
    const char *resolved; // nullptr: refused
};

class ResolveServiceUrlTest : public testing::TestWithParam<UrlCase>
{
protected:
    // The base address is configuration; fix it for these cases.
    void SetUp() override { qputenv("ORVANE_SERVICE_URL", "https://service.example"); }
    // The environment belongs to the whole process, so a base left behind would reach the tests
    // that follow.
    void TearDown() override { qunsetenv("ORVANE_SERVICE_URL"); }
};

TEST_P(ResolveServiceUrlTest, resolvesAndChecks)
{
    const auto url = resolveServiceURL(QString::fromUtf8(GetParam().text));
    if (!GetParam().resolved) {
        // The message is put together only when the check fails, that is, when there is a URL to
        // print. A correct refusal never reads the empty result.
        EXPECT_FALSE(url) << GetParam().text << " gave " << url->toString().toStdString();
        return;
    }
    ASSERT_TRUE(url) << GetParam().text;
    EXPECT_EQ(url->toString(QUrl::FullyEncoded).toStdString(), GetParam().resolved);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, ResolveServiceUrlTest,
    testing::Values(UrlCase{"absolutePath", "/covers/1.jpg", "https://service.example/covers/1.jpg"},
                    UrlCase{"relativePath", "covers/1.jpg", "https://service.example/covers/1.jpg"},
                    UrlCase{"secureAddress", "https://cdn.example/a.jpg", "https://cdn.example/a.jpg"},
                    UrlCase{"blankIsEncoded", "https://cdn.example/a b.jpg", "https://cdn.example/a%20b.jpg"},
                    UrlCase{"schemeRelative", "//cdn.example/a.jpg", "https://cdn.example/a.jpg"},
                    UrlCase{"empty", "", nullptr}, UrlCase{"plainHttp", "http://cdn.example/a.jpg", nullptr},
                    UrlCase{"capitalScheme", "HTTPS://cdn.example/a.jpg", nullptr},
                    UrlCase{"otherScheme", "ftp://cdn.example/a.jpg", nullptr},
                    UrlCase{"noHost", "https:///a.jpg", nullptr},
                    UrlCase{"schemeWithoutSlashes", "https:a.jpg", nullptr},
                    UrlCase{"userName", "https://user@cdn.example/a.jpg", nullptr},
                    UrlCase{"password", "https://:secret@cdn.example/a.jpg", nullptr},
                    UrlCase{"emptyUserInfo", "https://@cdn.example/a.jpg", nullptr},
                    UrlCase{"portOutOfRange", "https://cdn.example:99999/", nullptr},
                    UrlCase{"leadingBlank", " http://cdn.example/a.jpg", nullptr}),
    test::caseName);

TEST(ResolveServiceUrl, absentTextGivesNothing)
{
    EXPECT_FALSE(resolveServiceURL(std::nullopt));
}

TEST(ResolveServiceUrl, refusesRelativeAddressesWhenTheBaseIsNotHttps)
{
    // This test does not use the fixture above, so it sets and removes the base itself.
    qputenv("ORVANE_SERVICE_URL", "http://service.example");
    EXPECT_FALSE(resolveServiceURL(QStringLiteral("/covers/1.jpg")));
    // A complete https address does not depend on the base, so it still resolves.
    EXPECT_TRUE(resolveServiceURL(QStringLiteral("https://cdn.example/a.jpg")));
    qunsetenv("ORVANE_SERVICE_URL");
}

TEST(SecureRemoteUrl, needsAnAbsoluteHttpsAddress)
{
    EXPECT_EQ(secureRemoteURL("https://cdn.example/v.m3u8"), QUrl("https://cdn.example/v.m3u8"));
    // "/v.m3u8" and "v.m3u8" fail here because nothing is resolved against a base. "Https:" fails
    // on its capital letter alone.
    for (const char *refused : {"/v.m3u8", "v.m3u8", "http://cdn.example/v.m3u8", "Https://cdn.example/v.m3u8",
                                "https://u:p@cdn.example/v.m3u8", "https:///v.m3u8", ""})
        EXPECT_FALSE(secureRemoteURL(QString::fromUtf8(refused))) << refused;
}

} // namespace
