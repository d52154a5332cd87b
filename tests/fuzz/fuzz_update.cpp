// The update manifest over any bytes: the strict reading and What's New's lenient one agree on the notes
// of every manifest the strict one accepts, a size shown is 1 byte or more, and the notes' items keep their
// lines' text: a title never empty, cut at 44 characters unless a colon ends it.

#include "fuzz_support.h"

#include "app/update/update_manifest.h"
#include "app/whats-new/whats_new_notes.h"
#include "platform/text.h"

using namespace orvane;
using orvane::fuzz::require;

namespace {

void checkNotes(const QStringList &lines)
{
    const QList<WhatsNewItem> items = parseNotes(lines);
    require(items.size() <= lines.size(), "every item comes from a line of its own");
    for (const WhatsNewItem &item : items) {
        require(!item.title.isEmpty() && !item.symbol.isEmpty(), "an item has a title and a symbol");
        if (graphemeCount(item.title) > whatsNewTitleGraphemes)
            require(!item.detail.isEmpty(), "only a title that a colon ends is longer than the cut");
    }
    for (const QString &line : lines) {
        const std::optional<WhatsNewItem> item = whatsNewItem(line.trimmed());
        if (!item || line.contains(u':'))
            continue;
        const QString text = line.trimmed().mid(1).trimmed(); // after the bullet
        require(item->title + item->detail == text, "a title cut by length loses none of its line");
        require(graphemeCount(item->title) <= whatsNewTitleGraphemes, "a title without a colon is cut");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = fuzz::bytesOf(data, size);
    const std::optional<AppManifestFile> manifest = readAppManifest(body);
    const std::optional<QStringList> notes = readAppManifestNotes(body);
    if (manifest) {
        require(notes == (manifest->ios ? manifest->ios->notes : std::nullopt),
                "What's New reads the notes of every manifest the check accepts");
        if (manifest->ios && manifest->ios->shownSize())
            require(*manifest->ios->shownSize() >= 1, "a size shown is 1 byte or more");
    }
    if (notes)
        checkNotes(*notes);
    return 0;
}
