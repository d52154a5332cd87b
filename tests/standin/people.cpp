/*
 * Fills an AniList-style media object with the extra parts a query names: staff, studios,
 * characters, relations, recommendations and a trailer. One public function looks for each part in
 * the query text and calls a helper for it. The helpers for people, studios and trailers each seed
 * their own generator from the title id, so a part comes out the same whichever other parts are
 * asked for. Relations and recommendations draw nothing at random; they step through the catalogue
 * from the title's own position.
 */
#include "people.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <array>

namespace standin {

namespace {

// The same small generator as the catalogue's, seeded per title.
class Random
{
public:
    explicit Random(quint64 seed) : m_state(seed) {}
    // The state moves on by a fixed odd step and a mixed copy of it is returned, so nearby seeds
    // still give unlike numbers. The arithmetic relies on unsigned 64-bit wraparound and must stay
    // in quint64.
    quint64 next()
    {
        quint64 z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Gives 0 to bound - 1. The bound must be positive, since zero would divide by zero.
    int below(int bound) { return static_cast<int>(next() % static_cast<quint64>(bound)); }
    template<typename T, size_t N>
    const T &pick(const std::array<T, N> &items)
    {
        return items[static_cast<size_t>(below(static_cast<int>(N)))];
    }

private:
    quint64 m_state;
};

// Picks take the drawn number modulo the list's length, so adding, removing or moving a name
// changes the people of existing titles.
const std::array<const char *, 20> givenNames{"Aoi",   "Kenta",  "Mio",   "Takumi", "Rena", "Shun",   "Yui",
                                              "Daiki", "Hina",   "Kaito", "Saki",   "Ren",  "Nanami", "Sota",
                                              "Emi",   "Haruto", "Kaho",  "Itsuki", "Mayu", "Yamato"};
const std::array<const char *, 20> familyNames{"Aramaki",     "Fujisawa",  "Hoshino",   "Ichikawa", "Kaneshiro",
                                               "Kuroda",      "Matsunaga", "Mizuhara",  "Nagase",   "Ogura",
                                               "Sakuragi",    "Shimizu",   "Takeda",    "Tsukioka", "Uehara",
                                               "Wakabayashi", "Yanagi",    "Yoshimura", "Amano",    "Enomoto"};
const std::array<const char *, 12> staffRoles{
    "Director",         "Series Composition", "Character Design",        "Music",
    "Original Creator", "Animation Director", "Sound Director",          "Art Director",
    "Storyboard",       "Key Animation",      "Director of Photography", "Color Design"};
const std::array<const char *, 10> studioNames{
    "Studio Kairo", "Lanternworks", "Mizuchi Pictures", "Hoshizora Animation", "Paper Crane",
    "Studio Nagi",  "Tidewell",     "Orbit Frame",      "Kumo Digital",        "Sekai Motion"};
const std::array<const char *, 3> characterRoles{"MAIN", "SUPPORTING", "BACKGROUND"};
const std::array<const char *, 4> relationTypes{"SEQUEL", "PREQUEL", "SIDE_STORY", "ALTERNATIVE"};

// These are both the upper limit and the size used when the query gives none.
constexpr int staffPage = 30;
constexpr int characterPage = 28;

QString personName(Random &random)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(random.pick(givenNames)), QLatin1String(random.pick(familyNames)));
}

QJsonObject nameObject(const QString &full)
{
    return QJsonObject{{QStringLiteral("full"), full}};
}

// Takes exactly one draw whether or not there is a picture, so the people after this one are
// unaffected by the outcome. The address matches the media host's "/people/ID.jpg" route.
QJsonValue portrait(const Addresses &addresses, qint64 personId, Random &random)
{
    // Some people have no picture yet, as on AniList.
    if (random.below(8) == 0)
        return QJsonValue::Null;
    return QJsonObject{
        {QStringLiteral("large"), QStringLiteral("%1/people/%2.jpg").arg(addresses.media).arg(personId)}};
}

// The page size a part of the query asks for, held to `cap`.
int perPage(const QString &query, const QString &field, int cap)
{
    // For "staff(sort:RELEVANCE,perPage:25)" and a cap of 30 this captures 25; perPage:50 would be
    // cut to 30. Excluding ")" keeps the search inside this field's own arguments, so a later
    // field's size is not picked up. No space may stand between "perPage:" and the number.
    const QRegularExpression pattern(QRegularExpression::escape(field) + QStringLiteral(R"(\([^)]*perPage:(\d+))"));
    const QRegularExpressionMatch match = pattern.match(query);
    return match.hasMatch() ? std::min(cap, match.captured(1).toInt()) : cap;
}

QJsonArray staffEdges(const Addresses &addresses, const Title &title, int limit)
{
    // Each helper uses its own multiplier and offset for the seed, so a title's staff and
    // characters do not repeat one sequence of names.
    Random random(static_cast<quint64>(title.id) * 31 + 1);
    // The remainder gives 8, 13 or 18 people: title 5 has 5 % 3 = 2, so 18, unless the limit is
    // lower. A lower limit yields the start of the same list, because people are drawn in order.
    const int count = std::min(limit, 8 + static_cast<int>(title.id % 3) * 5);
    QJsonArray edges;
    for (int i = 0; i < count; ++i) {
        // Title 7 owns the ids from 700 on. With at most 18 people, the blocks of 100 for
        // neighbouring title ids do not overlap.
        const qint64 personId = title.id * 100 + i;
        // Roles go by position and start over after twelve, so the thirteenth person is a
        // "Director" again. Braced initialisers are evaluated left to right, which fixes the
        // name's draws before the picture's.
        edges.append(
            QJsonObject{{QStringLiteral("role"), QLatin1String(staffRoles[static_cast<size_t>(i) % staffRoles.size()])},
                        {QStringLiteral("node"),
                         QJsonObject{{QStringLiteral("id"), personId},
                                     {QStringLiteral("name"), nameObject(personName(random))},
                                     {QStringLiteral("image"), portrait(addresses, personId, random)}}}});
    }
    return edges;
}

QJsonArray characterEdges(const Addresses &addresses, const Title &title, int limit)
{
    Random random(static_cast<quint64>(title.id) * 37 + 2);
    // Gives 6, 10, 14 or 18 characters before the limit; title 7 has 7 % 4 = 3, so 18.
    const int count = std::min(limit, 6 + static_cast<int>(title.id % 4) * 4);
    QJsonArray edges;
    for (int i = 0; i < count; ++i) {
        const qint64 characterId = 500000 + title.id * 100 + i;
        QJsonArray voices;
        // The first two characters get one or two voices, later ones none or one. The count is
        // drawn once, in the loop's initialiser; drawing it in the condition would change the
        // bound on each pass.
        for (int v = 0, n = i < 2 ? 1 + random.below(2) : random.below(2); v < n; ++v)
            voices.append(QJsonObject{{QStringLiteral("name"), nameObject(personName(random))}});
        // Halving the position gives two MAIN, then two SUPPORTING; min holds the rest at index 2,
        // BACKGROUND.
        const char *role = characterRoles[static_cast<size_t>(std::min(2, i / 2))];
        edges.append(QJsonObject{{QStringLiteral("role"), QLatin1String(role)},
                                 {QStringLiteral("voiceActors"), voices},
                                 {QStringLiteral("node"),
                                  QJsonObject{{QStringLiteral("id"), characterId},
                                              {QStringLiteral("name"), nameObject(personName(random))},
                                              {QStringLiteral("image"), portrait(addresses, characterId, random)}}}});
    }
    return edges;
}

QJsonObject studios(const Title &title, bool main)
{
    // The main and sub calls start from the same seed and draw both names in the same order, so
    // `first` is the same studio in both answers. Keep both draws ahead of the branch. They are
    // independent and can land on the same name.
    Random random(static_cast<quint64>(title.id) * 41 + 3);
    const QString first = QLatin1String(random.pick(studioNames));
    const QString second = QLatin1String(random.pick(studioNames));
    QJsonArray nodes;
    if (main) {
        nodes.append(QJsonObject{{QStringLiteral("name"), first}});
    } else {
        // The main studio shows up among the others too, as it does on AniList.
        nodes.append(QJsonObject{{QStringLiteral("name"), second}});
        nodes.append(QJsonObject{{QStringLiteral("name"), first}});
    }
    return QJsonObject{{QStringLiteral("nodes"), nodes}};
}

// Another title of the catalogue, `step` places after this one.
const Title &neighbour(const Catalog &catalog, const Title &title, size_t step)
{
    const auto &titles = catalog.titles();
    // The position comes from pointer arithmetic, so `title` must be a reference to the
    // catalogue's own element, not a copy. The sum wraps: with 10 titles, position 8 and step 3
    // give position 1.
    const auto at = static_cast<size_t>(&title - titles.data());
    return titles[(at + step) % titles.size()];
}

QJsonObject relations(const Catalog &catalog, const Addresses &addresses, const Title &title, qint64 now)
{
    QJsonArray edges;
    // Between 0 and 3, which keeps the index into relationTypes in range. Title 6 has 6 % 4 = 2:
    // the next title as SEQUEL, the one after as PREQUEL, then the next again as ALTERNATIVE.
    const int count = static_cast<int>(title.id % 4);
    for (int i = 0; i < count; ++i) {
        const Title &other = neighbour(catalog, title, static_cast<size_t>(i) + 1);
        edges.append(QJsonObject{{QStringLiteral("relationType"), QLatin1String(relationTypes[static_cast<size_t>(i)])},
                                 {QStringLiteral("node"), anilistMedia(addresses, other, now)}});
    }
    // A sequel that is also an alternative version is listed under both.
    if (count > 0)
        edges.append(QJsonObject{{QStringLiteral("relationType"), QStringLiteral("ALTERNATIVE")},
                                 {QStringLiteral("node"), anilistMedia(addresses, neighbour(catalog, title, 1), now)}});
    return QJsonObject{{QStringLiteral("edges"), edges}};
}

QJsonObject recommendations(const Catalog &catalog, const Addresses &addresses, const Title &title, qint64 now,
                            int limit)
{
    QJsonArray nodes;
    for (int i = 0; i < std::min(limit, 8); ++i) {
        // Steps run 1, 4, 7 up to 22. In a small catalogue they can wrap back to the title itself,
        // as step 7 does among 7 titles, and the check below drops that entry, leaving a shorter
        // list.
        const Title &other = neighbour(catalog, title, static_cast<size_t>(i) * 3 + 1);
        if (&other != &title)
            nodes.append(QJsonObject{{QStringLiteral("mediaRecommendation"), anilistMedia(addresses, other, now)}});
    }
    return QJsonObject{{QStringLiteral("nodes"), nodes}};
}

QJsonValue trailer(const Title &title)
{
    // Titles such as 3, 10 and 17 have no trailer, so the null case can be reached by id.
    if (title.id % 7 == 3)
        return QJsonValue::Null;
    Random random(static_cast<quint64>(title.id) * 43 + 4);
    // Holds 64 characters before the closing zero, matching below(64) in the loop. Eleven of them
    // give the shape of a YouTube video id.
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    QString id;
    for (int i = 0; i < 11; ++i)
        id.append(QLatin1Char(alphabet[random.below(64)]));
    return QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("site"), QStringLiteral("youtube")}};
}

} // namespace

// The query is searched as plain text, not parsed: a part counts only when its name is followed
// directly by the bracket shown, without a space. Parts not named are left out of `media`, and a
// key already there is replaced. `title` must be an element of `catalog`, because relations and
// recommendations find its position by address.
void addTitleExtras(QJsonObject &media, const Catalog &catalog, const Addresses &addresses, const Title &title,
                    const QString &query, qint64 now)
{
    if (query.contains(QLatin1String("staff(")))
        media.insert(QStringLiteral("staff"),
                     QJsonObject{{QStringLiteral("edges"),
                                  staffEdges(addresses, title, perPage(query, QStringLiteral("staff"), staffPage))}});
    // Both studio parts are the same field under two aliases, and GraphQL answers under the alias,
    // so the keys are the alias names.
    if (query.contains(QLatin1String("mainStudios:studios(")))
        media.insert(QStringLiteral("mainStudios"), studios(title, true));
    if (query.contains(QLatin1String("subStudios:studios(")))
        media.insert(QStringLiteral("subStudios"), studios(title, false));
    if (query.contains(QLatin1String("characters(")))
        media.insert(QStringLiteral("characters"),
                     QJsonObject{{QStringLiteral("edges"),
                                  characterEdges(addresses, title,
                                                 perPage(query, QStringLiteral("characters"), characterPage))}});
    if (query.contains(QLatin1String("relations{")))
        media.insert(QStringLiteral("relations"), relations(catalog, addresses, title, now));
    // The 25 here only bounds the requested size; the helper itself stops at 8.
    if (query.contains(QLatin1String("recommendations(")))
        media.insert(
            QStringLiteral("recommendations"),
            recommendations(catalog, addresses, title, now, perPage(query, QStringLiteral("recommendations"), 25)));
    if (query.contains(QLatin1String("trailer{")))
        media.insert(QStringLiteral("trailer"), trailer(title));
}

} // namespace standin
