/*
 * Checks how caption files are named, validated, stored and pruned in the cache folder. The naming
 * tests compare hashes and local URLs without writing anything. The fixture tests work on the real
 * folder that captionCacheDirectory() returns, so the fixture empties it before each of them. They
 * plant files of chosen size and age, call saveCaption(), then compare the bytes or the names left
 * behind. Refusals are recognised by the exact text of the AppFailure.
 */
#include "app/captions/caption_cache.h"

#include "platform/failure.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

const QByteArray validCaptions = "WEBVTT\n\n00:01.000 --> 00:02.000\nHello\n";
const QString refusal = QStringLiteral("Only valid caption files up to 2 MB can be saved.");

// The padding goes into a NOTE block after the cue, so the data stays valid at the requested size.
// The cue and the NOTE prefix take 44 bytes, so `size` must be at least that.
QByteArray captionsOfSize(qsizetype size)
{
    QByteArray data = validCaptions + "\nNOTE ";
    data.append(size - data.size(), 'x');
    return data;
}

class CaptionCacheTest : public testing::Test
{
protected:
    // Files left by an earlier test would count towards the limits and change what gets pruned.
    void SetUp() override { QDir(captionCacheDirectory()).removeRecursively(); }

    // A file in the cache folder, last modified `minutesAgo` minutes before now.
    static QString plant(const QString &name, qint64 size, int minutesAgo)
    {
        QDir().mkpath(captionCacheDirectory());
        const QString path = captionCacheDirectory() + u'/' + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Resizing gives the file its length without writing content. It comes before the time is
        // set, because changing the size would renew the modification time.
        file.resize(size);
        EXPECT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * qint64(minutesAgo)),
                                     QFileDevice::FileModificationTime));
        return path;
    }

    static QStringList names() { return QDir(captionCacheDirectory()).entryList(QDir::Files, QDir::Name); }
    static QStringList sorted(QStringList list)
    {
        list.sort();
        return list;
    }

    static void expectRefused(const QByteArray &data)
    {
        // Another exception type is not caught here and fails the test through the framework. The
        // failure message takes 60 bytes, since the data can be 2 MB.
        try {
            saveCaption(data, QUrl("https://cdn.example/a.vtt"));
            ADD_FAILURE() << "saved " << data.left(60).toStdString();
        } catch (const AppFailure &failure) {
            EXPECT_EQ(failure.text(), refusal);
        }
    }
};

TEST(CaptionCacheNaming, sha256HexIsLowerCaseAndUnseparated)
{
    EXPECT_EQ(sha256Hex(QCryptographicHash::hash("abc", QCryptographicHash::Sha256)),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(CaptionCacheNaming, namesFollowTheAddressExactly)
{
    const QUrl url = cachedCaptionURL(QUrl("https://cdn.example/subs/ep1.vtt"));
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(QFileInfo(url.toLocalFile()).absolutePath(), QFileInfo(captionCacheDirectory()).absoluteFilePath());
    EXPECT_TRUE(url.fileName().endsWith(".vtt"));
    EXPECT_EQ(url.fileName().size(), 64 + 4);
    EXPECT_EQ(url, cachedCaptionURL(QUrl("https://cdn.example/subs/ep1.vtt")));
    // The query and the letter case of the path both count, so two addresses that differ in either
    // do not share a file.
    EXPECT_NE(url, cachedCaptionURL(QUrl("https://cdn.example/subs/ep1.vtt?v=2")));
    EXPECT_NE(url, cachedCaptionURL(QUrl("https://cdn.example/subs/EP1.vtt")));
}

TEST_F(CaptionCacheTest, firstSaveCreatesTheFolderAndKeepsTheBytes)
{
    ASSERT_FALSE(QDir(captionCacheDirectory()).exists());
    const QByteArray srt = "1\r\n00:00:01,000 --> 00:00:02,000\r\nHi\r\n";
    const QUrl address("https://cdn.example/a.srt");
    const QUrl stored = saveCaption(srt, address);
    EXPECT_EQ(stored, cachedCaptionURL(address));
    QFile file(stored.toLocalFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), srt);
}

TEST_F(CaptionCacheTest, sizeLimitIsInclusive)
{
    EXPECT_NO_THROW(saveCaption(captionsOfSize(captionCacheFileLimit), QUrl("https://cdn.example/a.vtt")));
    expectRefused(captionsOfSize(captionCacheFileLimit + 1));
}

TEST_F(CaptionCacheTest, refusesDataWithoutCues)
{
    expectRefused("WEBVTT\n\n");
    expectRefused("WEBVTT\n\nNOTE 00:01.000 --> 00:02.000\nnothing\n");
    expectRefused("WEBVTT\n\n00:01.000 --> 00:02.000\nsprite.jpg#xywh=0,0,10,10\n");
    // 0xFF and 0xFE cannot occur in UTF-8, so the valid timing does not save this one.
    expectRefused("WEBVTT\n\n00:01.000 --> 00:02.000\n\xff\xfe bytes\n");
    EXPECT_TRUE(names().isEmpty());
}

TEST_F(CaptionCacheTest, savingAgainReplacesAndMakesTheFileNewest)
{
    const QUrl address("https://cdn.example/a.vtt");
    const QString path = saveCaption(validCaptions, address).toLocalFile();
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    // Backdating makes a replacement that kept the old time fail the last check.
    old.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime);
    old.close();

    // Same length as validCaptions, so only the content tells the two versions apart.
    const QByteArray newer = "WEBVTT\n\n00:05.000 --> 00:06.000\nNewer\n";
    saveCaption(newer, address);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), newer);
    EXPECT_GT(QFileInfo(path).lastModified(), QDateTime::currentDateTime().addSecs(-60));
}

TEST_F(CaptionCacheTest, eightyFilesLoseTheirOldestForANewOne)
{
    // A higher number means an older file. At 10 bytes each the files stay far below the byte
    // limit, so the count alone causes the pruning.
    for (int i = 0; i < captionCacheCountLimit; ++i)
        plant(QStringLiteral("old-%1.vtt").arg(i, 2, 10, QChar(u'0')), 10, 100 + i);
    const QString fresh = saveCaption(validCaptions, QUrl("https://cdn.example/new.vtt")).toLocalFile();
    const QStringList left = names();
    EXPECT_EQ(left.size(), captionCacheCountLimit);
    EXPECT_FALSE(left.contains("old-79.vtt")); // planted 179 minutes ago: the oldest
    EXPECT_TRUE(left.contains("old-78.vtt"));
    EXPECT_TRUE(left.contains(QFileInfo(fresh).fileName()));
}

TEST_F(CaptionCacheTest, bytesOverTheLimitGoOldestFirstButNeverTheNewFile)
{
    // Foreign entries count like caption files.
    plant("oldest.bin", 9'000'000, 30);
    // Once oldest.bin is gone, 12,999,000 bytes remain and pruning stops, so this file stays.
    plant("middle.vtt", 9'000'000, 20);
    plant("newer.vtt", 1'999'000, 10);
    const QString fresh
        = saveCaption(captionsOfSize(captionCacheFileLimit), QUrl("https://cdn.example/big.vtt")).toLocalFile();
    // 21,999,000 bytes before pruning; removing the oldest is enough.
    EXPECT_EQ(names(), sorted({QFileInfo(fresh).fileName(), "middle.vtt", "newer.vtt"}));
}

TEST_F(CaptionCacheTest, newFileSurvivesEvenWhenItIsTheOldestEntry)
{
    // A clock that went back makes the fresh file look oldest; pruning still skips it.
    plant("future-a.vtt", 10'000'000, -600);
    // Negative minutes lie in the future: this file is 5 hours ahead, future-a 10. The total is
    // 20,000,038 bytes, and with the new file skipped this one is the oldest left to remove.
    plant("future-b.vtt", 10'000'000, -300);
    const QString fresh = saveCaption(validCaptions, QUrl("https://cdn.example/a.vtt")).toLocalFile();
    EXPECT_EQ(names(), sorted({QFileInfo(fresh).fileName(), "future-a.vtt"}));
}

} // namespace
