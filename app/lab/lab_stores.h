#pragma once
// The lab rooms' stores, one for the whole process each, made the first time a room asks for it (the
// first time the hub opens that room) and kept after it closes, so that what a room shows survives leaving
// it. The lab's reset erases the rooms' keys and then has every store made so far read them again.

#include <QObject>

#include <memory>
#include <vector>

namespace orvane {

class LabStore;
class Reading15Store;
class Settings;
class Taste15Store;

class LabStores : public QObject
{
    Q_OBJECT
public:
    explicit LabStores(Settings &settings, QObject *parent = nullptr);
    ~LabStores() override;

    Settings &settings() const { return m_settings; }
    Taste15Store &taste();
    // Whether the room's store has been made yet.
    bool hasTaste() const { return m_taste != nullptr; }
    Reading15Store &reading();
    bool hasReading() const { return m_reading != nullptr; }

    // After the lab's keys were erased: every store made so far reads its keys again, showing its defaults
    // at once, and writes none of what it held back.
    void reloadAll();

private:
    Settings &m_settings;
    std::unique_ptr<Taste15Store> m_taste;
    std::unique_ptr<Reading15Store> m_reading;
    std::vector<LabStore *> m_made;
};

} // namespace orvane
