#pragma once
// Saved looks: named snapshots of the main parts of the designer's look (layout, shape, ring, pattern,
// accent, tagline, genres, density), kept on this device under "studio8.presets" as one JSON array. The
// viewer saves the current look, applies a saved one back with one tap, and deletes it.

#include "platform/keyed_list_model.h"

#include <QObject>
#include <QStringList>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QJsonObject;

namespace orvane {

class Settings;
class Studio8;

struct StudioPreset8
{
    QUuid id;
    QString name;
    // The choices as their raw texts; they become cases only when the look is applied.
    QString layout;
    QString shape;
    QString ring;
    QString pattern;
    QString accent;
    QString tagline;
    QStringList genres;
    QString density;

    QJsonObject toJson() const;
    // Every one of the ten keys, each of its type; nothing otherwise.
    static std::optional<StudioPreset8> fromJson(const QJsonObject &object);
    // "layout · shape · ring", the row's second line.
    QString summary() const;

    friend bool operator==(const StudioPreset8 &, const StudioPreset8 &) = default;
};

template<>
struct ListTraits<StudioPreset8>
{
    enum Role { IdRole = Qt::UserRole + 1, NameRole, SummaryRole };
    using Key = QUuid;
    static Key key(const StudioPreset8 &preset) { return preset.id; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const StudioPreset8 &preset, int role);
};

class StudioPresetList : public KeyedListModel<StudioPreset8>
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    using KeyedListModel<StudioPreset8>::KeyedListModel;
};

// The stored list, decoded: a list of looks, or nothing when the data does not decode in full.
std::optional<QList<StudioPreset8>> decodePresets(const QByteArray &data);
QByteArray encodePresets(const QList<StudioPreset8> &presets);

class StudioPresetStore8 : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The composition root owns the one store.")
    Q_PROPERTY(orvane::StudioPresetList *presets READ presetList CONSTANT FINAL)
    Q_PROPERTY(int count READ count NOTIFY changed FINAL)
    // The Save button's limit: a sixth look may be saved, a seventh may not.
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed FINAL)
    Q_PROPERTY(QString caption READ caption NOTIFY changed FINAL)

public:
    static inline const QString key = QStringLiteral("studio8.presets");
    static constexpr int saveLimit = 6;

    // Reads the stored list once; data that does not decode gives an empty list and is left as it is
    // until the next write replaces it.
    StudioPresetStore8(Settings &settings, Studio8 &studio, QObject *parent = nullptr);

    const QList<StudioPreset8> &presets() const { return m_presets; }
    StudioPresetList *presetList() { return &m_list; }
    int count() const { return int(m_presets.size()); }
    bool canSave() const { return count() < saveLimit; }
    QString caption() const;

    // Appends a snapshot of the look under `name` ("Preset N" for an empty name) and stores the list.
    // The store itself has no limit; the Save button has.
    Q_INVOKABLE void save(const QString &name);
    // Writes the look into the designer's look, one property at a time; the list stays.
    void apply(const StudioPreset8 &preset);
    // Removes every look with the preset's id and stores the list.
    void remove(const QUuid &id);
    Q_INVOKABLE void apply(const QString &id);
    Q_INVOKABLE void remove(const QString &id);
    void persist();

signals:
    void changed();

private:
    void setList(const QList<StudioPreset8> &presets);

    Settings &m_settings;
    Studio8 &m_studio;
    // The looks as stored; the list the screen shows holds each identity once, so two looks that share
    // one (only hand-edited data can) would show as one, but neither is lost from the store.
    QList<StudioPreset8> m_presets;
    StudioPresetList m_list;
};

} // namespace orvane
