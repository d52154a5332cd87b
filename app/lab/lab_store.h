#pragma once
// What every lab room's store can do for the lab's reset: read its keys again.

namespace orvane {

class LabStore
{
public:
    virtual ~LabStore() = default;
    // Reads the store's keys again, as if it were made now: a key that is gone shows its default at once,
    // and nothing is written back.
    virtual void reload() = 0;
};

} // namespace orvane
