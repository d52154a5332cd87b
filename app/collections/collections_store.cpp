/*
 * Holds the room's state in five members and keeps five settings keys in step with them. reload
 * reads the keys at construction and on demand, checking each value's shape; one that cannot be
 * read is copied to a spare key by setAside and replaced in memory by a default. An edit changes a
 * member, emits changed and calls save, which rewrites all five keys, so a value must be set aside
 * before the first save after loading. Export and import use the same JSON helpers as storage, but
 * import refuses bad values where loading sets them aside.
 */
#include "collections_store.h"

#include "platform/clock.h"
#include "platform/json.h"
#include "platform/settings.h"

#include <QJsonDocument>

#include <algorithm>
#include <limits>

namespace orvane {

namespace {

// Blanks are spaces of any kind and tabs; line breaks are not blanks.
bool isBlank(QChar c)
{
    // A tab is a control character in Unicode, not a space separator, so it needs its own test.
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QString trimmedOfBlanks(const QString &text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && isBlank(text.at(start)))
        ++start;
    // Stopping at start makes an all-blank text come out empty. For a space, a tab, "action" and a
    // space, start is 2 and end is 8, so six characters remain.
    while (end > start && isBlank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

// QString's own order goes by UTF-16 units, which puts U+1F600 (stored as D83D DE00) before
// U+FF21; comparing whole code points puts it after.
bool codePointsBefore(const QString &a, const QString &b)
{
    const QList<uint> left = a.toUcs4(), right = b.toUcs4();
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end());
}

// Entries keyed by decimal ids. When two keys read as the same id ("7" and "+7"), the one written as we
// write it wins.
template<typename Value>
void insertById(QHash<qint64, Value> &map, const QString &key, qint64 id, Value value)
{
    // If only "+7" and "07" are present, the first one read stays; a later "7" replaces it.
    if (!map.contains(id) || key == QString::number(id))
        map.insert(id, std::move(value));
}

// One element that is not a text makes the whole value unreadable, while an empty array is a valid
// empty list.
std::optional<QStringList> textsOf(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    QStringList texts;
    for (const QJsonValue &element : value.toArray()) {
        if (!element.isString())
            return std::nullopt;
        texts.append(element.toString());
    }
    return texts;
}

std::optional<QString> textOf(const QJsonValue &value)
{
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

template<typename Value>
QJsonObject mapToJson(const QHash<qint64, Value> &map)
{
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it) {
        if constexpr (std::is_same_v<Value, QStringList>)
            object.insert(QString::number(it.key()), QJsonArray::fromStringList(it.value()));
        else
            object.insert(QString::number(it.key()), it.value());
    }
    return object;
}

// A QSet has no dependable order, so the ids are sorted by number to give the same array for the
// same set.
QJsonArray hiddenToJson(const QSet<qint64> &hidden)
{
    QList<qint64> ids(hidden.begin(), hidden.end());
    std::sort(ids.begin(), ids.end());
    QJsonArray array;
    for (qint64 id : ids)
        array.append(id);
    return array;
}

// Repeated ids collapse, so [5, 5, 9] gives two entries; a single element that is not an integer
// refuses the whole array.
std::optional<QSet<qint64>> hiddenFromJson(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    QSet<qint64> hidden;
    for (const QJsonValue &element : value.toArray()) {
        const std::optional<qint64> id = json::integer(element);
        if (!id)
            return std::nullopt;
        hidden.insert(*id);
    }
    return hidden;
}

// An imported map: a key that is not a title id is skipped; a value not of its kind refuses the import.
template<typename Value, typename Read>
QHash<qint64, Value> importMap(const QJsonObject &payload, const QString &key, Read read, const char *kind)
{
    const QJsonValue value = payload.value(key);
    if (!value.isObject())
        throw json::JsonError(QStringLiteral("\"%1\" must be an object.").arg(key).toStdString());
    QHash<qint64, Value> map;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // The value is checked before the key, so under "notes" the entry "abc": 3 refuses the
        // import, while "abc": "x" is merely skipped.
        std::optional<Value> entry = read(it.value());
        if (!entry)
            throw json::JsonError(QStringLiteral("\"%1\": the entry of %2 must be %3.")
                                      .arg(key, it.key(), QLatin1String(kind))
                                      .toStdString());
        const std::optional<qint64> id = collections::idFromKey(it.key());
        if (!id)
            continue;
        insertById(map, it.key(), *id, std::move(*entry));
    }
    return map;
}

} // namespace

// Both references are kept, so the settings and the clock must outlive the store. The changed
// signal from this first reload comes before a caller can connect to it.
Collections15Store::Collections15Store(Settings &settings, const Clock &clock, QObject *parent)
    : QObject(parent), m_settings(settings), m_clock(clock)
{
    reload();
}

// The pointer leads into m_lists and holds only until the lists are next changed or reloaded.
const Collection15 *Collections15Store::list(const QUuid &id) const
{
    const auto it
        = std::find_if(m_lists.begin(), m_lists.end(), [&](const Collection15 &list) { return list.id == id; });
    return it == m_lists.end() ? nullptr : &*it;
}

// The non-const begin() detaches m_lists from copies callers may have taken of it, so writing
// through the pointer does not alter those copies.
Collection15 *Collections15Store::findList(const QUuid &id)
{
    const auto it
        = std::find_if(m_lists.begin(), m_lists.end(), [&](const Collection15 &list) { return list.id == id; });
    return it == m_lists.end() ? nullptr : &*it;
}

// The ids are new at each call, so until a save stores them, another reload shows the seed lists
// under different ids.
QList<Collection15> Collections15Store::seedLists() const
{
    const QDateTime now = m_clock.now();
    QList<Collection15> seed;
    for (const char *name : {"Watch next", "All time favourites"}) {
        Collection15 list;
        list.id = QUuid::createUuid();
        list.name = QString::fromLatin1(name);
        list.createdAt = now;
        seed.append(list);
    }
    return seed;
}

void Collections15Store::setAside(const QString &key)
{
    // Looks for a free key so that earlier copies survive: with ".unreadable" and ".unreadable2"
    // taken, the value goes to ".unreadable3". The original stays under its own key until a save
    // overwrites it.
    QString aside = key + setAsideSuffix;
    for (int n = 2; m_settings.contains(aside); ++n)
        aside = key + setAsideSuffix + QString::number(n);
    // The settings keep types apart; the value is copied with the type it has.
    if (const auto bytes = m_settings.data(key))
        m_settings.setData(aside, *bytes);
    else if (const auto text = m_settings.text(key))
        m_settings.setText(aside, *text);
    else if (const auto list = m_settings.list(key))
        m_settings.setList(aside, *list);
    else if (const auto map = m_settings.map(key))
        m_settings.setMap(aside, *map);
    else if (const auto integer = m_settings.integer(key))
        m_settings.setInteger(aside, *integer);
    else if (const auto real = m_settings.real(key))
        m_settings.setReal(aside, *real);
    else if (const auto flag = m_settings.flag(key))
        m_settings.setFlag(aside, *flag);
    else if (const auto date = m_settings.date(key))
        m_settings.setDate(aside, *date);
}

void Collections15Store::loadLists()
{
    // The seeds go in first and stay in place when the key is absent or reading fails, because
    // listsFromJson throws before its result is assigned.
    m_lists = seedLists();
    if (!m_settings.contains(listsKey))
        return;
    // A value stored under another type than bytes ends up as "not JSON" below and is set aside
    // like broken text.
    const std::optional<QByteArray> bytes = m_settings.data(listsKey);
    const std::optional<QJsonValue> value = bytes ? json::parse(*bytes) : std::nullopt;
    try {
        if (!value)
            throw json::JsonError("not JSON");
        m_lists = collections::listsFromJson(*value);
    } catch (const json::JsonError &) {
        setAside(listsKey);
    }
}

template<typename Map, typename Read>
Map Collections15Store::loadMap(const QString &key, Read read)
{
    if (!m_settings.contains(key))
        return {};
    const std::optional<QJsonObject> object = m_settings.map(key);
    if (!object) {
        setAside(key);
        return {};
    }
    Map map;
    bool skipped = false;
    for (auto it = object->begin(); it != object->end(); ++it) {
        // One value of the wrong kind gives up the whole map, whereas a key that is no id costs
        // only its own entry.
        auto entry = read(it.value());
        if (!entry) {
            setAside(key);
            return {};
        }
        const std::optional<qint64> id = collections::idFromKey(it.key());
        if (!id) {
            skipped = true;
            continue;
        }
        insertById(map, it.key(), *id, std::move(*entry));
    }
    // What was skipped would be lost at the next save; the stored map is kept aside with it.
    if (skipped)
        setAside(key);
    return map;
}

// The signal comes once, after all five members are replaced, so a listener never reads new lists
// beside old tags. References and pointers to the earlier contents should not be kept across this
// call.
void Collections15Store::reload()
{
    loadLists();
    m_tags = loadMap<QHash<qint64, QStringList>>(tagsKey, textsOf);
    m_notes = loadMap<QHash<qint64, QString>>(notesKey, textOf);
    m_rewatches
        = loadMap<QHash<qint64, qint64>>(rewatchesKey, [](const QJsonValue &value) { return json::integer(value); });
    m_hidden.clear();
    if (m_settings.contains(hiddenKey)) {
        const std::optional<QJsonArray> array = m_settings.list(hiddenKey);
        const std::optional<QSet<qint64>> hidden = array ? hiddenFromJson(*array) : std::nullopt;
        if (hidden)
            m_hidden = *hidden;
        else
            setAside(hiddenKey);
    }
    emit changed();
}

// All five keys are written whichever member changed. On a fresh store, adding a single tag
// therefore also stores the two seed lists and so fixes their ids.
void Collections15Store::save()
{
    m_settings.setData(listsKey, QJsonDocument(collections::toJson(m_lists)).toJson(QJsonDocument::Compact));
    m_settings.setMap(tagsKey, mapToJson(m_tags));
    m_settings.setMap(notesKey, mapToJson(m_notes));
    m_settings.setMap(rewatchesKey, mapToJson(m_rewatches));
    m_settings.setList(hiddenKey, hiddenToJson(m_hidden));
    // Every change here is a viewer's action that the screen confirms: it is on disk before it shows, in
    // one write however many keys it touched.
    m_settings.flush();
}

// A name of nothing but whitespace is ignored without a signal. Equal names are allowed, since
// lists are told apart by id.
void Collections15Store::createList(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return;
    Collection15 list;
    list.id = QUuid::createUuid();
    list.name = trimmed;
    list.createdAt = m_clock.now();
    m_lists.append(list);
    emit changed();
    save();
}

void Collections15Store::renameList(const QUuid &id, const QString &name)
{
    Collection15 *list = findList(id);
    const QString trimmed = name.trimmed();
    if (!list || trimmed.isEmpty())
        return;
    list->name = trimmed;
    emit changed();
    save();
}

void Collections15Store::duplicateList(const QUuid &id)
{
    const Collection15 *source = list(id);
    if (!source)
        return;
    // The copy is made before the append, which may move the storage that source points into.
    // Items with their dates, the note, the archived flag and createdAt carry over; "Watch next"
    // becomes "Watch next copy".
    Collection15 copy = *source;
    copy.id = QUuid::createUuid();
    copy.name += QStringLiteral(" copy");
    copy.pinned = false;
    m_lists.append(copy);
    emit changed();
    save();
}

// Only the flag changes; the list keeps its place in m_lists.
void Collections15Store::togglePinned(const QUuid &id)
{
    if (Collection15 *list = findList(id)) {
        list->pinned = !list->pinned;
        emit changed();
        save();
    }
}

void Collections15Store::toggleArchived(const QUuid &id)
{
    if (Collection15 *list = findList(id)) {
        list->archived = !list->archived;
        emit changed();
        save();
    }
}

// The note is kept exactly as given, and an empty one clears it.
void Collections15Store::setListNote(const QUuid &id, const QString &note)
{
    if (Collection15 *list = findList(id)) {
        list->note = note;
        emit changed();
        save();
    }
}

// Replaces every field of the list with the same id, items and dates included, without trimming
// the name or looking for repeated titles.
void Collections15Store::updateList(const Collection15 &changed)
{
    if (Collection15 *list = findList(changed.id)) {
        *list = changed;
        // The parameter hides the signal of the same name, hence the explicit this.
        emit this->changed();
        save();
    }
}

void Collections15Store::moveList(int from, int to)
{
    if (from < 0 || from >= m_lists.size() || to < 0 || to >= m_lists.size() || from == to)
        return;
    // The target counts positions after the list is taken out: moving 0 to 2 in A, B, C, D gives
    // B, C, A, D. A target equal to the size is refused above.
    m_lists.move(from, to);
    emit changed();
    save();
}

void Collections15Store::deleteList(const QUuid &id)
{
    // A count of zero means the id was unknown, so nothing is announced or written.
    if (m_lists.removeIf([&](const Collection15 &list) { return list.id == id; }) == 0)
        return;
    emit changed();
    save();
}

void Collections15Store::addTitle(qint64 animeID, const QString &title, const std::optional<QString> &cover,
                                  const QUuid &listID)
{
    // A title already in this list keeps its first name, cover and date. The check covers this
    // list alone, so the same title can be in several.
    Collection15 *list = findList(listID);
    if (!list || std::any_of(list->items.begin(), list->items.end(), [&](const Collection15Item &item) {
            return item.animeID == animeID;
        }))
        return;
    list->items.append(Collection15Item{animeID, title, cover, m_clock.now()});
    emit changed();
    save();
}

void Collections15Store::removeTitle(qint64 animeID, const QUuid &listID)
{
    Collection15 *list = findList(listID);
    if (!list)
        return;
    // Takes out every entry with the id, as updateList can bring in repeats.
    list->items.removeIf([&](const Collection15Item &item) { return item.animeID == animeID; });
    emit changed();
    save();
}

QStringList Collections15Store::cleanTags(const QStringList &tags)
{
    QStringList kept;
    QSet<QString> seen; // compared in composed form, so that canonically equal texts count as one
    for (const QString &tag : tags) {
        const QString trimmed = trimmedOfBlanks(tag);
        // The composed form serves only for comparison; the spelling met first is the one kept.
        // Case counts, so "Drama" and "drama" both stay.
        if (trimmed.isEmpty() || seen.contains(trimmed.normalized(QString::NormalizationForm_C)))
            continue;
        seen.insert(trimmed.normalized(QString::NormalizationForm_C));
        kept.append(trimmed);
    }
    std::sort(kept.begin(), kept.end(), codePointsBefore);
    return kept;
}

void Collections15Store::setTags(const QStringList &tags, qint64 animeID)
{
    const QStringList cleaned = cleanTags(tags);
    // A title left without tags loses its entry instead of keeping an empty list.
    if (cleaned.isEmpty())
        m_tags.remove(animeID);
    else
        m_tags.insert(animeID, cleaned);
    emit changed();
    save();
}

void Collections15Store::addTag(const QString &tag, qint64 animeID)
{
    // value() gives a copy, or an empty list for an untagged title; setTags then drops the tag if
    // it is a repeat.
    setTags(m_tags.value(animeID) << tag, animeID);
}

void Collections15Store::removeTag(const QString &tag, qint64 animeID)
{
    QStringList tags = m_tags.value(animeID);
    // The match is exact, so the tag has to be passed as it is stored, not with blanks around it.
    tags.removeAll(tag);
    setTags(tags, animeID);
}

void Collections15Store::setNote(const QString &text, qint64 animeID)
{
    // Trimming only decides whether there is a note at all; the text is stored with its outer
    // whitespace.
    if (text.trimmed().isEmpty())
        m_notes.remove(animeID);
    else
        m_notes.insert(animeID, text);
    emit changed();
    save();
}

void Collections15Store::addRewatch(qint64 animeID)
{
    // The lookup creates a missing entry at 0, so the first call gives 1. The limit matters
    // because signed overflow is undefined in C++.
    qint64 &count = m_rewatches[animeID];
    if (count < std::numeric_limits<qint64>::max())
        ++count;
    emit changed();
    save();
}

void Collections15Store::resetRewatches(qint64 animeID)
{
    m_rewatches.remove(animeID);
    emit changed();
    save();
}

void Collections15Store::toggleHidden(qint64 animeID)
{
    // remove tells whether the id was there, so a failed removal means the title was visible and
    // is now hidden.
    if (!m_hidden.remove(animeID))
        m_hidden.insert(animeID);
    emit changed();
    save();
}

// Counts entries, not distinct titles: one title in two lists counts twice, and archived lists are
// included.
qint64 Collections15Store::totalItems() const
{
    qint64 total = 0;
    for (const Collection15 &list : m_lists)
        total += list.items.size();
    return total;
}

QString Collections15Store::exportText() const
{
    // QJsonObject keeps its keys sorted, so every object of the text reads in key order.
    const QJsonObject payload{
        {QStringLiteral("lists"), collections::toJson(m_lists)}, {QStringLiteral("tags"), mapToJson(m_tags)},
        {QStringLiteral("notes"), mapToJson(m_notes)},           {QStringLiteral("rewatches"), mapToJson(m_rewatches)},
        {QStringLiteral("hidden"), hiddenToJson(m_hidden)},
    };
    return QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Indented));
}

std::optional<QString> Collections15Store::importText(const QString &text)
{
    const std::optional<QJsonObject> payload = json::parseObject(text.toUtf8());
    if (!payload)
        return QStringLiteral("The text is not a JSON object.");
    try {
        // Checked ahead of the readers so that an absent key is reported as missing, not as a
        // value of the wrong kind.
        for (const char *key : {"lists", "tags", "notes", "rewatches", "hidden"}) {
            if (!payload->contains(QLatin1String(key)))
                throw json::JsonError(QStringLiteral("\"%1\" is missing.").arg(QLatin1String(key)).toStdString());
        }
        QList<Collection15> lists = collections::listsFromJson(payload->value(QLatin1String("lists")));
        auto tags = importMap<QStringList>(*payload, QStringLiteral("tags"), textsOf, "an array of texts");
        auto notes = importMap<QString>(*payload, QStringLiteral("notes"), textOf, "a text");
        auto rewatches = importMap<qint64>(
            *payload, QStringLiteral("rewatches"), [](const QJsonValue &value) { return json::integer(value); },
            "an integer");
        const std::optional<QSet<qint64>> hidden = hiddenFromJson(payload->value(QLatin1String("hidden")));
        if (!hidden)
            throw json::JsonError("\"hidden\" must be an array of title ids.");
        // Everything has been read into locals by now, and nothing below throws a JsonError, so a
        // refused import leaves the members untouched.
        m_lists = std::move(lists);
        m_tags = std::move(tags);
        m_notes = std::move(notes);
        m_rewatches = std::move(rewatches);
        m_hidden = *hidden;
    } catch (const json::JsonError &error) {
        QString sentence = QString::fromUtf8(error.what());
        if (!sentence.endsWith(u'.'))
            sentence += u'.';
        return sentence;
    }
    emit changed();
    save();
    return std::nullopt;
}

} // namespace orvane
