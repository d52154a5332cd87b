// The update manifest's strict reader as a table of bodies, the notes-only reading of What's New, and the
// manifest's address and request.

#include "test_support.h"

#include "app/update/update_manifest.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

const QByteArray fullRelease = R"({"generatedAt":"2026-12-01T10:00:00Z","ios":{"version":"2.3.0","build":58,
    "minOS":"26.0","url":"https://cdn.example/OrvaneAnime-2.3.0.ipa","size":1000,"sha256":"AB12",
    "releasedAt":"2026-12-01","notes":["First line","\u2022 Second"],"extra":{"ignored":true}}})";

// gtest wants parameter names that are unique within a suite and made of letters, digits and
// underscores, so a new row needs such a name.
struct BadCase
{
    const char *name;
    QByteArray body;
};

class BadManifests : public testing::TestWithParam<BadCase>
{
};

TEST_P(BadManifests, OfferNothing)
{
    // An empty optional means the whole document was refused. That differs from a readable
    // manifest that offers no release, where the outer optional holds a value and only its ios
    // member is empty.
    EXPECT_EQ(readAppManifest(GetParam().body), std::nullopt);
}

// Apart from the rows that are no JSON object at all, a body has one defect in an otherwise
// acceptable manifest, so a failure points at one rule. For example 9223372036854775808 is 2^63,
// one more than a qint64 holds, and "Version" with a capital leaves the required "version"
// missing. The generatedAt row shows that a wrong type outside ios also refuses the document.
INSTANTIATE_TEST_SUITE_P(
    Manifest, BadManifests,
    testing::Values(BadCase{"notJson", "<html>502</html>"}, BadCase{"array", R"([{"ios":{}}])"},
                    BadCase{"text", R"("ios")"}, BadCase{"iosNotObject", R"({"ios":[1]})"},
                    BadCase{"buildAsText", R"({"ios":{"version":"2","build":"58","url":"https://a.b/p"}})"},
                    BadCase{"buildFraction", R"({"ios":{"version":"2","build":58.5,"url":"https://a.b/p"}})"},
                    BadCase{"buildPast64Bits",
                            R"({"ios":{"version":"2","build":9223372036854775808,"url":"https://a.b/p"}})"},
                    BadCase{"buildHuge", R"({"ios":{"version":"2","build":1e300,"url":"https://a.b/p"}})"},
                    BadCase{"noBuild", R"({"ios":{"version":"2","url":"https://a.b/p"}})"},
                    BadCase{"noVersion", R"({"ios":{"build":3,"url":"https://a.b/p"}})"},
                    BadCase{"nullUrl", R"({"ios":{"version":"2","build":3,"url":null}})"},
                    BadCase{"versionNumber", R"({"ios":{"version":2,"build":3,"url":"https://a.b/p"}})"},
                    BadCase{"sizeText", R"({"ios":{"version":"2","build":3,"url":"https://a.b/p","size":"9"}})"},
                    BadCase{"shaNumber", R"({"ios":{"version":"2","build":3,"url":"https://a.b/p","sha256":1}})"},
                    BadCase{"notesText", R"({"ios":{"version":"2","build":3,"url":"https://a.b/p","notes":"x"}})"},
                    BadCase{"notesMixed", R"({"ios":{"version":"2","build":3,"url":"https://a.b/p","notes":["a",1]}})"},
                    BadCase{"generatedAtNumber", R"({"generatedAt":5})"},
                    BadCase{"keysMatchExactly", R"({"ios":{"Version":"2","build":3,"url":"https://a.b/p"}})"}),
    test::caseName);

TEST(Manifest, ReadsEveryFieldAndIgnoresUnknownKeys)
{
    const std::optional<AppManifestFile> manifest = readAppManifest(fullRelease);
    // The members are read through the optional below, so the test has to stop here if it is
    // empty.
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->generatedAt, QStringLiteral("2026-12-01T10:00:00Z"));
    ASSERT_TRUE(manifest->ios);
    const AppRelease &release = *manifest->ios;
    EXPECT_EQ(release.version, QStringLiteral("2.3.0"));
    EXPECT_EQ(release.build, 58);
    EXPECT_EQ(release.minOS, QStringLiteral("26.0"));
    EXPECT_EQ(release.url, QStringLiteral("https://cdn.example/OrvaneAnime-2.3.0.ipa"));
    EXPECT_EQ(release.size, 1000);
    // The digest keeps the upper case it was sent in; reading does not normalise it.
    EXPECT_EQ(release.sha256, QStringLiteral("AB12"));
    EXPECT_TRUE(release.hasChecksum());
    EXPECT_EQ(release.releasedAt, QStringLiteral("2026-12-01"));
    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between macro arguments.
    EXPECT_EQ(release.notes, (QStringList{QStringLiteral("First line"), QStringLiteral("\u2022 Second")}));
}

TEST(Manifest, NullOptionalMembersCountAsAbsent)
{
    // The required members are checked for presence and type, not for sense: a build of -4 and an
    // empty url are both read. Null stands for absence only in the optional members, since a null
    // url is refused in the table above.
    const std::optional<AppManifestFile> manifest = readAppManifest(
        R"({"generatedAt":null,"ios":{"version":"2","build":-4,"url":"","minOS":null,"size":null,"sha256":"",
            "releasedAt":null,"notes":null}})");
    ASSERT_TRUE(manifest && manifest->ios);
    EXPECT_EQ(manifest->generatedAt, std::nullopt);
    EXPECT_EQ(manifest->ios->build, -4);
    EXPECT_EQ(manifest->ios->size, std::nullopt);
    EXPECT_EQ(manifest->ios->notes, std::nullopt);
    EXPECT_FALSE(manifest->ios->hasChecksum()); // empty: not verified
    EXPECT_EQ(manifest->ios->shownSize(), std::nullopt);

    // A missing ios and a null one both leave a readable manifest without a release, which is why
    // the outer optional is asserted to be set.
    for (const QByteArray &noBuild : {QByteArray("{}"), QByteArray(R"({"ios":null})")}) {
        const std::optional<AppManifestFile> empty = readAppManifest(noBuild);
        ASSERT_TRUE(empty) << noBuild.constData();
        EXPECT_EQ(empty->ios, std::nullopt);
    }
}

TEST(Manifest, TheLargestBuildIsRead)
{
    const std::optional<AppManifestFile> manifest
        = readAppManifest(R"({"ios":{"version":"9","build":9223372036854775807,"url":"https://a.b/p"}})");
    ASSERT_TRUE(manifest && manifest->ios);
    // This is 2^63 - 1, the neighbour of the refused buildPast64Bits row. A double has 53 bits of
    // precision and would round it up to 2^63, so the comparison holds only if the number stays an
    // integer all the way through.
    EXPECT_EQ(manifest->ios->build, std::numeric_limits<qint64>::max());
}

TEST(Manifest, ShownSizeIsOneByteOrMore)
{
    AppRelease release;
    // Only the first pair names its type; the braced ones after it take theirs from the deduced
    // list. The values sit on both sides of the limit: 0 and -5 show nothing, 1 is the smallest
    // size shown.
    for (const auto &[size, shown] : {std::pair<std::optional<qint64>, std::optional<qint64>>{0, std::nullopt},
                                      {-5, std::nullopt},
                                      {std::nullopt, std::nullopt},
                                      {1, 1}}) {
        release.size = size;
        EXPECT_EQ(release.shownSize(), shown);
    }
}

TEST(Manifest, NotesAreReadLenientlyOnTheirOwn)
{
    EXPECT_EQ(readAppManifestNotes(fullRelease),
              (QStringList{QStringLiteral("First line"), QStringLiteral("\u2022 Second")}));
    // The rest of the release may be anything: only the notes are wanted.
    EXPECT_EQ(readAppManifestNotes(R"({"ios":{"build":"x","notes":["Hello"]}})"), QStringList{QStringLiteral("Hello")});
    // Lenient reading still takes the list whole or not at all: ["a",2] gives nothing rather than
    // just "a". A body that cannot be parsed and a release without notes give the same empty
    // result.
    for (const QByteArray &body : {QByteArray("[]"), QByteArray(R"({"ios":[]})"), QByteArray(R"({"ios":{}})"),
                                   QByteArray(R"({"ios":{"notes":["a",2]}})"), QByteArray("not json")})
        EXPECT_EQ(readAppManifestNotes(body), std::nullopt) << body.constData();
}

TEST(Manifest, AddressAndRequest)
{
    EXPECT_EQ(appManifestAddress(QStringLiteral("https://svc.example")),
              QUrl(QStringLiteral("https://svc.example/api/app/version")));
    // A base address that ends in a slash must give the same URL, not one with a double slash
    // before "api".
    EXPECT_EQ(appManifestAddress(QStringLiteral("https://svc.example/")),
              QUrl(QStringLiteral("https://svc.example/api/app/version")));
    const TransferRequest request = appManifestRequest(QStringLiteral("https://svc.example"), std::chrono::seconds(8));
    EXPECT_EQ(request.method, QByteArrayLiteral("GET"));
    // The one duration passed in sets both limits, so a silent server and a slowly trickling one
    // are each cut off after 8 seconds.
    EXPECT_EQ(request.totalTimeout, std::chrono::seconds(8));
    EXPECT_EQ(request.idleTimeout, std::chrono::seconds(8));
    EXPECT_EQ(request.maxBytes, appManifestMaxBytes);
    EXPECT_TRUE(request.headers.isEmpty());
}

} // namespace
