// The watch history read back from the settings, over any bytes. Where the bytes are a whole JSON array, the
// reading element by element gives its elements as the whole document's parser does, and the history
// read from them is the one read from the whole parsed document; where they are not, what is read is still
// one record per title, at most the limit.

#include "fuzz_support.h"

#include "app/client/anime_library.h"
#include "platform/json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

using namespace orvane;
using orvane::fuzz::require;

namespace {

// The history as read from the whole parsed document: the reading the element-by-element one must match.
std::optional<AnimeLibrary::StoredHistory> readWhole(const QJsonArray &items)
{
    AnimeLibrary::StoredHistory read;
    QSet<qint64> titles;
    try {
        for (const QJsonValue &item : items) {
            if (read.records.size() == AnimeLibrary::historyLimit)
                break;
            WatchRecord record = WatchRecord::fromJson(json::strict::asObject(item));
            if (!titles.contains(record.anime.id)) {
                titles.insert(record.anime.id);
                read.records.append(std::move(record));
            }
        }
    } catch (const json::JsonError &) {
        return std::nullopt;
    }
    read.trimmed = read.records.size() < items.size();
    return read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    QJsonParseError error{};
    const QJsonDocument whole = QJsonDocument::fromJson(bytes, &error);
    const bool isArray = error.error == QJsonParseError::NoError && whole.isArray();

    QJsonArray elements;
    const json::ArrayRead reading = json::readArrayElements(bytes, [&](const QJsonValue &element) {
        elements.append(element);
        return true;
    });
    if (isArray)
        require(reading == json::ArrayRead::Whole && elements == whole.array(),
                "a whole array reads as the document's elements");
    require(reading != json::ArrayRead::Stopped, "a read that takes every element is never stopped");

    const AnimeLibrary::StoredHistory history = AnimeLibrary::readHistory(bytes);
    require(history.records.size() <= AnimeLibrary::historyLimit, "the history holds at most the limit");
    QSet<qint64> titles;
    for (const WatchRecord &record : history.records)
        titles.insert(record.anime.id);
    require(titles.size() == history.records.size(), "the history holds one record per title");
    require(!history.records.isEmpty() || !history.trimmed, "an empty history leaves the stored value alone");
    if (isArray) {
        const std::optional<AnimeLibrary::StoredHistory> expected = readWhole(whole.array());
        if (expected)
            require(history.records == expected->records && history.trimmed == expected->trimmed,
                    "the history read a record at a time is the one read from the whole document");
        else
            require(history.records.isEmpty(), "a document the history cannot read leaves it empty");
    }
    return 0;
}
