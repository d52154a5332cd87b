/*
 * Asks AniList for a title's credits, reads the reply into plain records and shapes those into
 * tiles and chips. parseCredits walks the reply through the small readers at the top, which turn
 * missing or mistyped parts into empty values, so one bad entry does not cost the others. The tile
 * and chip builders then number their items by place, and that number is the key the list models
 * use.
 */
#include "credits.h"

#include "app/client/service_url.h"
#include "platform/json.h"

namespace orvane {

namespace {

// The objects of the list at `outer` -> `inner`; anything else in the list is passed over.
QList<QJsonObject> objectsAt(const QJsonObject &object, QStringView outer, QStringView inner)
{
    QList<QJsonObject> objects;
    // Each step falls back to an empty value, so a missing outer object or inner list simply gives
    // no rounds of the loop.
    for (const QJsonValue &value :
         json::array(json::object(object, outer).value_or(QJsonObject()), inner).value_or(QJsonArray())) {
        if (value.isObject())
            objects.append(value.toObject());
    }
    return objects;
}

std::optional<QString> fullName(const QJsonObject &object)
{
    return json::text(json::object(object, u"name").value_or(QJsonObject()), u"full");
}

std::optional<QString> largeImage(const QJsonObject &node)
{
    // An address that does not resolve is treated like a missing one: the entry stays, without an
    // image.
    const auto url = resolveServiceURL(json::text(json::object(node, u"image").value_or(QJsonObject()), u"large"));
    return url ? std::optional(url->toString()) : std::nullopt;
}

// The edge's node and its integer id, or nothing: such an edge is left out.
std::optional<std::pair<QJsonObject, qint64>> nodeOf(const QJsonObject &edge)
{
    const auto node = json::object(edge, u"node");
    if (!node)
        return std::nullopt;
    const auto id = json::integer(*node, u"id");
    if (!id)
        return std::nullopt;
    return std::pair(*node, *id);
}

QStringList studioNames(const QJsonObject &media)
{
    QStringList names;
    // Main studios stay as listed, repeats included.
    for (const QJsonObject &node : objectsAt(media, u"mainStudios", u"nodes")) {
        if (const auto name = json::text(node, u"name"))
            names.append(*name);
    }
    for (const QJsonObject &node : objectsAt(media, u"subStudios", u"nodes")) {
        // The test covers all names gathered so far, other studios included. Main studios A, A
        // with others A, B, B give A, A, B.
        if (const auto name = json::text(node, u"name"); name && !names.contains(*name))
            names.append(*name);
    }
    return names;
}

} // namespace

QString creditsQuery()
{
    // One field is asked for twice with different arguments, which GraphQL allows only under
    // aliases; studioNames reads the lists by these aliases, so the two must change together. The
    // perPage values cap the reply at 30 staff, 8 other studios and 28 characters.
    return QStringLiteral(
        "query($id:Int){Media(id:$id,type:ANIME){staff(sort:RELEVANCE,perPage:30){edges{role node{id name{full} "
        "image{large}}}}mainStudios:studios(isMain:true){nodes{name}}subStudios:studios(isMain:false,perPage:8){"
        "nodes{name}}characters(perPage:28,sort:ROLE){edges{role node{id name{full} image{large}} "
        "voiceActors(language:JAPANESE){name{full}}}}}}");
}

CreditsData parseCredits(const QJsonObject &data)
{
    const QJsonObject media = json::object(data, u"Media").value_or(QJsonObject());
    CreditsData credits;
    for (const QJsonObject &edge : objectsAt(media, u"staff", u"edges")) {
        const auto node = nodeOf(edge);
        if (!node)
            continue;
        // Edges are not merged by id: a person listed as both director and writer gives two
        // entries with the same id.
        credits.staff.append({node->second, fullName(node->first).value_or(QStringLiteral("Staff")),
                              json::text(edge, u"role").value_or(QString()), largeImage(node->first)});
    }
    credits.studios = studioNames(media);
    for (const QJsonObject &edge : objectsAt(media, u"characters", u"edges")) {
        const auto node = nodeOf(edge);
        if (!node)
            continue;
        NativeFullCast character{node->second,
                                 fullName(node->first).value_or(QStringLiteral("Character")),
                                 json::text(edge, u"role").value_or(QString()),
                                 largeImage(node->first),
                                 {}};
        for (const QJsonValue &actor : json::array(edge, u"voiceActors").value_or(QJsonArray())) {
            // An actor that is not an object converts to an empty one, has no name and is passed
            // over.
            if (const auto name = fullName(actor.toObject()))
                character.voices.append(*name);
        }
        credits.cast.append(std::move(character));
    }
    return credits;
}

QString creditsErrorText(const QString &description)
{
    // The match is case-sensitive and looks anywhere in the text: "Field" is caught, "field" is
    // not. One marker is enough for the fixed sentence.
    for (const QLatin1String marker : {QLatin1String("AniList:"), QLatin1String("GraphQL"), QLatin1String("Field")}) {
        if (description.contains(marker))
            return QStringLiteral("AniList did not return the credits for this title just now. Tap Retry.");
    }
    return description;
}

QList<CreditTile> staffTiles(const QList<CreditPerson> &staff, qsizetype limit)
{
    QList<CreditTile> tiles;
    // The smaller of limit and size bounds the loop, so a limit of 10 with 4 people gives 4 tiles
    // at positions 0 to 3, and an empty list gives none.
    for (qsizetype i = 0; i < std::min(limit, staff.size()); ++i) {
        const CreditPerson &person = staff[i];
        tiles.append({int(i), person.name, person.image.value_or(QString()), person.role, true});
    }
    return tiles;
}

QList<CreditTile> castTiles(const QList<NativeFullCast> &cast, qsizetype limit)
{
    QList<CreditTile> tiles;
    for (qsizetype i = 0; i < std::min(limit, cast.size()); ++i) {
        const NativeFullCast &character = cast[i];
        // Decides both the subtitle and its colour. Voices A and B give "A, B" without the accent;
        // a character with no named voice shows its role with the accent.
        const bool voiced = !character.voices.isEmpty();
        tiles.append({int(i), character.name, character.image.value_or(QString()),
                      voiced ? character.voices.join(QStringLiteral(", ")) : character.role, !voiced});
    }
    return tiles;
}

QHash<int, QByteArray> ListTraits<CreditTile>::roleNames()
{
    // QML delegates bind to these names, so a renamed role must be renamed there too. The position
    // is the key and is not exposed as a role.
    return {{NameRole, "name"}, {ImageRole, "image"}, {SubtitleRole, "subtitle"}, {AccentRole, "accent"}};
}

QVariant ListTraits<CreditTile>::data(const CreditTile &tile, int role)
{
    switch (role) {
    case NameRole:
        return tile.name;
    case ImageRole:
        return tile.image;
    case SubtitleRole:
        return tile.subtitle;
    case AccentRole:
        return tile.accent;
    default:
        return {};
    }
}

QList<ChipItem> studioChips(const QStringList &studios)
{
    QList<ChipItem> chips;
    // The place in the list is the key, so two studios of the same name remain two chips; they
    // share one symbol.
    for (qsizetype i = 0; i < studios.size(); ++i)
        chips.append({int(i), QStringLiteral("studio.fill"), studios[i]});
    return chips;
}

QHash<int, QByteArray> ListTraits<ChipItem>::roleNames()
{
    return {{IconRole, "icon"}, {TextRole, "text"}};
}

QVariant ListTraits<ChipItem>::data(const ChipItem &chip, int role)
{
    switch (role) {
    case IconRole:
        return chip.icon;
    case TextRole:
        return chip.text;
    // A role outside the enum gives an invalid QVariant, which is how Qt models say they have no
    // data for it.
    default:
        return {};
    }
}

} // namespace orvane
