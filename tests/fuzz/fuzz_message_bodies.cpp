// The texts a message body or picture field holds, over any input: data URLs (pictures and voice notes) are
// read strictly and a file written as one reads back byte for byte, and a share card is whole or plain
// text, reading back the same from its own text.

#include "fuzz_support.h"

#include "app/social/share_card.h"
#include "platform/audio_data_url.h"
#include "platform/data_url.h"

using namespace orvane;
using orvane::fuzz::require;

namespace {

// Only the characters are checked, not the length or where the padding stands, so "=A" passes, as
// does an empty payload.
bool isBase64Alphabet(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool letter = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9');
        if (!letter && u != u'+' && u != u'/' && u != u'=')
            return false;
    }
    return true;
}

void checkDataUrl(const QString &text)
{
    const std::optional<QByteArray> decoded = readDataUrl(text);
    // This is -1 without a comma, and mid(comma + 1) would then take the whole text, so the next
    // check has to come before the payload is cut out.
    const qsizetype comma = text.indexOf(u',');
    require(!decoded || comma >= 0, "a data URL without a comma reads as nothing");
    if (decoded) {
        require(isBase64Alphabet(QStringView(text).mid(comma + 1)),
                "a data URL reads only when its payload keeps to the Base64 alphabet");
        // The bytes are compared, not the text, since the new URL has a fixed prefix in place of
        // whatever stood before the comma.
        require(readDataUrl(dataUrl(QLatin1StringView("data:x;base64,"), *decoded)) == decoded,
                "what a data URL held reads back the same once written again");
    }
    // This holds for refusals too: both readers give the same bytes or both give nothing. What
    // precedes the comma must not matter, so "x,QUJD" has to read as the three bytes "ABC".
    require(comma < 0 || readBase64(QStringView(text).mid(comma + 1)) == decoded,
            "a payload reads as its data URL does");
    require(readAudioDataUrl(text) == (isAudioDataUrl(text) ? decoded : std::nullopt),
            "a voice note reads as its data URL does, and only with its prefix");
}

// An empty input counts as a file too: it must read back as empty bytes, since an optional without
// a value never equals the file.
void checkWrittenFile(const QByteArray &file)
{
    const QString picture = dataUrl(QLatin1StringView("data:image/png;base64,"), file);
    require(readDataUrl(picture) == file, "a file written as a data URL reads back byte for byte");
    const QString note = audioDataUrl(file);
    require(isAudioDataUrl(note) && readAudioDataUrl(note) == file, "a voice note reads back byte for byte");
}

void checkShareCard(const QString &body)
{
    const std::optional<ShareCard> card = ShareCard::parse(body);
    if (!card)
        return;
    const QString &prefix = card->kind == ShareCard::Kind::Episode ? ShareCard::episodePrefix
        : card->kind == ShareCard::Kind::Party                     ? ShareCard::partyPrefix
                                                                   : ShareCard::callPrefix;
    require(body.startsWith(prefix), "a card comes only from a body with its prefix");
    // An episode card is exempt from the upper case rule; for the other kinds a code such as "ab1"
    // fails here.
    require(card->kind == ShareCard::Kind::Episode || card->code == card->code.toUpper(), "a code is upper case");
    require(card->kind != ShareCard::Kind::Episode || !card->title.isEmpty(), "an episode card has a title");
    require(ShareCard::parse(card->text()) == card, "a card reads back the same from its own text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzz::textOf(data, size);
    checkDataUrl(text);
    checkWrittenFile(fuzz::bytesOf(data, size));
    checkShareCard(text);
    return 0;
}
