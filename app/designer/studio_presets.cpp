/*
 * Keeps the saved looks: snapshots of the shared look that can be named, applied again and
 * removed. The store reads its list from the settings once, when it is made; after that the list
 * in memory is the source, and each save or removal publishes a new list and writes all of it back
 * as one JSON array. Applying a preset changes only the shared look, not the list. Looks refer to
 * their choices by raw text, so decoding checks that the fields are texts but not that the choices
 * exist.
 */
#include "studio_presets.h"

#include "app/profile-look/studio8.h"
#include "platform/settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace orvane {

namespace {

const QString separator = QStringLiteral(" · ");

} // namespace

QJsonObject StudioPreset8::toJson() const
{
    // These keys and the ones fromJson reads must stay the same, since fromJson refuses an object
    // that lacks any of them. The id is written in capitals; reading it back ignores case.
    return QJsonObject{
        {QStringLiteral("id"), id.toString(QUuid::WithoutBraces).toUpper()},
        {QStringLiteral("name"), name},
        {QStringLiteral("layout"), layout},
        {QStringLiteral("shape"), shape},
        {QStringLiteral("ring"), ring},
        {QStringLiteral("pattern"), pattern},
        {QStringLiteral("accent"), accent},
        {QStringLiteral("tagline"), tagline},
        {QStringLiteral("genres"), QJsonArray::fromStringList(genres)},
        {QStringLiteral("density"), density},
    };
}

std::optional<StudioPreset8> StudioPreset8::fromJson(const QJsonObject &object)
{
    StudioPreset8 preset;
    // Copies one text field and reports whether it was there. A missing key gives an undefined
    // value, which is not a string and so fails like a wrong type, while an empty text is
    // accepted.
    const auto text = [&object](const char *key, QString &into) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (!value.isString())
            return false;
        into = value.toString();
        return true;
    };
    QString id;
    if (!text("id", id) || !text("name", preset.name) || !text("layout", preset.layout) || !text("shape", preset.shape)
        || !text("ring", preset.ring) || !text("pattern", preset.pattern) || !text("accent", preset.accent)
        || !text("tagline", preset.tagline) || !text("density", preset.density))
        return std::nullopt;
    preset.id = QUuid::fromString(id);
    // Text that is not a UUID parses to the null id. Refusing it here means that no preset read
    // from storage has the null id, which the lookups by text get for unreadable input.
    if (preset.id.isNull())
        return std::nullopt;
    const QJsonValue genres = object.value(QLatin1String("genres"));
    if (!genres.isArray())
        return std::nullopt;
    for (const QJsonValue &genre : genres.toArray()) {
        if (!genre.isString())
            return std::nullopt;
        preset.genres << genre.toString();
    }
    return preset;
}

QString StudioPreset8::summary() const
{
    return layout + separator + shape + separator + ring;
}

QHash<int, QByteArray> ListTraits<StudioPreset8>::roleNames()
{
    // The id's role is called presetId because id is a reserved word in QML, and a delegate could
    // not declare a property of that name.
    return {{IdRole, "presetId"}, {NameRole, "name"}, {SummaryRole, "summary"}};
}

QVariant ListTraits<StudioPreset8>::data(const StudioPreset8 &preset, int role)
{
    switch (role) {
    case IdRole:
        return preset.id.toString(QUuid::WithoutBraces);
    case NameRole:
        return preset.name;
    case SummaryRole:
        return preset.summary();
    default:
        return {};
    }
}

std::optional<QList<StudioPreset8>> decodePresets(const QByteArray &data)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    // Empty data is a parse error and gives no list, whereas a stored "[]" gives a list with
    // nothing in it.
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<StudioPreset8> presets;
    for (const QJsonValue &value : document.array()) {
        if (!value.isObject())
            return std::nullopt;
        std::optional<StudioPreset8> preset = StudioPreset8::fromJson(value.toObject());
        if (!preset)
            return std::nullopt; // one bad look loses the whole list, as a strict decoder does
        presets << *preset;
    }
    return presets;
}

QByteArray encodePresets(const QList<StudioPreset8> &presets)
{
    QJsonArray array;
    for (const StudioPreset8 &preset : presets)
        array.append(preset.toJson());
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

StudioPresetStore8::StudioPresetStore8(Settings &settings, Studio8 &studio, QObject *parent)
    : QObject(parent), m_settings(settings), m_studio(studio)
{
    // With nothing stored the list stays as it was made. Stored data that cannot be decoded counts
    // as an empty list; nothing is written here, so the stored bytes stay until the next save or
    // removal.
    if (const std::optional<QByteArray> stored = settings.data(key))
        setList(decodePresets(*stored).value_or(QList<StudioPreset8>{}));
}

QString StudioPresetStore8::caption() const
{
    return QString::number(count())
        + QStringLiteral("/6 saved looks. Everything in a preset is stored on this device.");
}

void StudioPresetStore8::setList(const QList<StudioPreset8> &presets)
{
    m_presets = presets;
    // The plain list and the QML model are both replaced before changed is emitted, so a listener
    // finds the two in agreement.
    m_list.setItems(presets);
    emit changed();
}

// Takes the look as it is now, under a fresh id. With two looks saved, an empty name becomes
// "Preset 3". Names may repeat, for instance after a removal, so only the id tells presets apart.
void StudioPresetStore8::save(const QString &name)
{
    StudioPreset8 preset{
        QUuid::createUuid(),
        name.isEmpty() ? QStringLiteral("Preset ") + QString::number(count() + 1) : name, // not trimmed
        m_studio.layoutRaw(),
        m_studio.shapeRaw(),
        m_studio.ringRaw(),
        m_studio.patternRaw(),
        m_studio.accentHex(),
        m_studio.tagline(),
        m_studio.genres(),
        m_studio.densityRaw(),
    };
    QList<StudioPreset8> next = presets();
    next << preset;
    setList(next);
    persist();
}

// Writes the eight look fields one by one, so listeners can see a mix of the old and the new look
// in between. The preset's id and name are not part of the look and stay behind.
void StudioPresetStore8::apply(const StudioPreset8 &preset)
{
    // Each an ordinary assignment: it publishes and writes its own key; unknown texts take the fallbacks.
    m_studio.setLayoutRaw(preset.layout);
    m_studio.setShapeRaw(preset.shape);
    m_studio.setRingRaw(preset.ring);
    m_studio.setPatternRaw(preset.pattern);
    m_studio.setAccentHex(preset.accent);
    m_studio.setTagline(preset.tagline);
    m_studio.setGenres(preset.genres);
    m_studio.setDensityRaw(preset.density);
}

void StudioPresetStore8::remove(const QUuid &id)
{
    QList<StudioPreset8> next = presets();
    // An id that matches nothing removes nothing, yet the list is still published and written
    // again.
    next.removeIf([&id](const StudioPreset8 &preset) { return preset.id == id; });
    setList(next);
    persist();
}

void StudioPresetStore8::apply(const QString &id)
{
    // Unreadable text becomes the null id, which neither createUuid nor fromJson lets into the
    // list, so nothing is applied.
    const QUuid wanted = QUuid::fromString(id);
    for (const StudioPreset8 &preset : presets()) {
        if (preset.id == wanted) {
            apply(StudioPreset8(preset)); // a copy: applying may not change the list, but stays safe if it did
            return;
        }
    }
}

void StudioPresetStore8::remove(const QString &id)
{
    remove(QUuid::fromString(id));
}

void StudioPresetStore8::persist()
{
    // Encodes whatever presets() holds at this moment, so callers must run setList first; in the
    // other order the list would be stored without the change.
    m_settings.setData(key, encodePresets(presets()));
    m_settings.flush(); // a saved or removed preset is on disk before the list shows it
}

} // namespace orvane
