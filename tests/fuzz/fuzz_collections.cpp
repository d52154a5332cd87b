// The Collections+ import over any text: a refused import says why in a sentence and changes nothing; an
// accepted one reads back the same from its own export and from the settings it saved to.

#include "fuzz_support.h"

#include "app/collections/collections_store.h"
#include "platform/clock.h"
#include "platform/settings.h"

using namespace orvane;
using orvane::fuzz::require;

namespace {

struct State
{
    QList<Collection15> lists;
    QHash<qint64, QStringList> tags;
    QHash<qint64, QString> notes;
    QHash<qint64, qint64> rewatches;
    QSet<qint64> hidden;

    explicit State(const Collections15Store &store)
        : lists(store.lists()), tags(store.tags()), notes(store.notes()), rewatches(store.rewatches()),
          hidden(store.hidden())
    {
    }
    friend bool operator==(const State &, const State &) = default;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ManualClock clock;
    Settings settings{QString()};
    Collections15Store store(settings, clock);
    const State before(store);

    const std::optional<QString> refusal = store.importText(fuzz::textOf(data, size));
    if (refusal) {
        require(refusal->endsWith(u'.') && refusal->size() > 1, "a refused import says why in a sentence");
        require(State(store) == before, "a refused import changes nothing");
        return 0;
    }
    const State imported(store);

    Settings exportedSettings{QString()};
    Collections15Store exported(exportedSettings, clock);
    require(!exported.importText(store.exportText()), "an export imports");
    require(State(exported) == imported, "an import reads back the same from its own export");

    const Collections15Store reloaded(settings, clock);
    require(State(reloaded) == imported, "an import reads back the same from the settings it saved to");
    return 0;
}
