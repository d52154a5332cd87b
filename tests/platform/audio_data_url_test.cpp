// The voice note's data URL: written as the service expects it, and read back only when it is strictly
// what a writer makes of a file.

#include "test_support.h"

#include "platform/audio_data_url.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(AudioDataUrl, WritesStandardBase64AndReadsItBack)
{
    // Bytes whose Base64 needs "+", "/" and padding, long enough that a line-breaking encoder would break.
    QByteArray file("\xfb\xff\xfe", 3);
    file += QByteArray(200, '\x3f');
    const QString url = audioDataUrl(file);
    EXPECT_TRUE(url.startsWith(QLatin1String("data:audio/mp4;base64,+//+")));
    EXPECT_FALSE(url.contains(u'\n'));
    EXPECT_TRUE(url.endsWith(u'='));
    EXPECT_EQ(readAudioDataUrl(url), file);
}

struct ReadCase
{
    const char *name;
    const char *payload;
    std::optional<QByteArray> bytes;
};

class AudioDataUrlRead : public testing::TestWithParam<ReadCase>
{
};

TEST_P(AudioDataUrlRead, ReadsOnlyStrictVoiceNotes)
{
    EXPECT_EQ(readAudioDataUrl(QString::fromUtf8(GetParam().payload)), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioDataUrlRead,
                         testing::Values(ReadCase{"Written", "data:audio/mp4;base64,AAEC", QByteArray("\0\1\2", 3)},
                                         // Recognised by its start alone; the rest up to the first comma is not read.
                                         ReadCase{"OtherAudioLabel", "data:audio/aac;charset=x,QUJD",
                                                  QByteArray("ABC")},
                                         ReadCase{"FirstCommaCounts", "data:audio,QUJD", QByteArray("ABC")},
                                         ReadCase{"NoComma", "data:audio/mp4;base64", std::nullopt},
                                         ReadCase{"Picture", "data:image/jpeg;base64,QUJD", std::nullopt},
                                         ReadCase{"UpperCasePrefix", "DATA:AUDIO/mp4;base64,QUJD", std::nullopt},
                                         ReadCase{"LineBreak", "data:audio/mp4;base64,QUJD\nQUJD", std::nullopt},
                                         ReadCase{"Blank", "data:audio/mp4;base64,QU JD", std::nullopt},
                                         ReadCase{"UrlSafeAlphabet", "data:audio/mp4;base64,-_-_", std::nullopt},
                                         ReadCase{"SecondComma", "data:audio/mp4;base64,QUJD,QUJD", std::nullopt},
                                         ReadCase{"PaddingInTheMiddle", "data:audio/mp4;base64,QQ==QUJD", std::nullopt},
                                         ReadCase{"WideCharacter", "data:audio/mp4;base64,QUJ\xc4\x90", std::nullopt}),
                         test::caseName);

} // namespace
} // namespace orvane
