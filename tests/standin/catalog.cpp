/*
 * Builds the list of titles in one of two ways and answers timing questions about them. The
 * generating constructor feeds one seeded Random through every helper in turn, so each draw
 * depends on how many came before it: adding, dropping or moving one changes every later title.
 * fromFixture() reads titles from JSON instead and throws at the first bad value. Both leave
 * m_titles in rising id order, which find() needs. A title stores only its first airing, interval
 * and planned count; the Title methods derive aired, next and last episodes from those and the
 * `now` they are given.
 */
#include "catalog.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>

namespace standin {

namespace {

constexpr quint64 catalogSeed = 0x6f7276616e65ULL;
constexpr qint64 day = 24 * 3600;
constexpr qint64 week = 7 * day;
constexpr qint64 firstId = 4000;

// A small generator with a fixed output on every platform (the standard distributions are not).
class Random
{
public:
    // SplitMix64: next() steps the state by a fixed odd constant, then mixes a copy of it with
    // shifts and multiplications. The arithmetic is unsigned, so overflow wraps by definition and
    // is part of the method.
    explicit Random(quint64 seed) : m_state(seed) {}
    quint64 next()
    {
        quint64 z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Gives 0 to bound - 1. The bound must be above 0: zero would divide by zero, and a negative
    // one would turn into a huge unsigned number.
    int below(int bound) { return static_cast<int>(next() % static_cast<quint64>(bound)); }
    // Both ends are included: between(2, 4) is 2 + below(3), so 2, 3 or 4. `high` must not be less
    // than `low`.
    int between(int low, int high) { return low + below(high - low + 1); }
    // below(100) gives 0 to 99, so 0 percent never holds and 100 always does. One number is drawn
    // either way.
    bool chance(int percent) { return below(100) < percent; }
    template<typename T, size_t N>
    const T &pick(const std::array<T, N> &items)
    {
        return items[static_cast<size_t>(below(static_cast<int>(N)))];
    }

private:
    quint64 m_state;
};

const std::array<const char *, 24> syllables{"ka", "ri", "mo", "su", "te", "na", "yo", "shi", "ra", "ku", "ze", "ho",
                                             "mi", "to", "re", "nu", "sa", "ki", "wa", "ro",  "fu", "me", "da", "n"};
// Repeats act as weights: "no" fills three of the six places and so comes up in about half of the
// draws.
const std::array<const char *, 6> particles{"no", "to", "wa", "no", "ni", "no"};
const std::array<const char *, 24> adjectives{"Crimson",     "Silent",    "Hollow",  "Gilded", "Paper", "Ninth",
                                              "Drifting",    "Lantern",   "Velvet",  "Brass",  "Glass", "Midnight",
                                              "Borrowed",    "Windup",    "Salt",    "Quiet",  "Neon",  "Amber",
                                              "Frostbitten", "Wandering", "Seventh", "Copper", "Misty", "Radiant"};
const std::array<const char *, 24> nouns{
    "Orchard",     "Signal",     "Archive",  "Tide",    "Compass",      "Engine",   "Harbor", "Choir",
    "Greenhouse",  "Lighthouse", "Kingdom",  "Relay",   "Atlas",        "Ember",    "Canal",  "Vault",
    "Observatory", "Sparrow",    "Meridian", "Foundry", "Ferris Wheel", "Teahouse", "Comet",  "Switchyard"};
const std::array<const char *, 16> places{
    "Vellmark",    "the Low Tides",  "Karsaville",       "Tenmori Bay",      "the Eastern Line", "Old Quarry Street",
    "Miraizen",    "the Ninth Ward", "Halcourt",         "the Frozen Rails", "Suzuhara",         "the Paper Capital",
    "Lake Oroven", "Dunmere",        "the Sky Terraces", "Hollowfield"};
const std::array<const char *, 16> genreNames{
    "Action",  "Adventure",     "Comedy",  "Drama",  "Fantasy",       "Horror", "Mecha",        "Music",
    "Mystery", "Psychological", "Romance", "Sci-Fi", "Slice of Life", "Sports", "Supernatural", "Thriller"};
const std::array<const char *, 12> heroes{"Ayane",  "Tomoro",     "Kessa",    "Riku Vale", "Minase", "Oto",
                                          "Yurika", "Dan Hollis", "Sora Kei", "Mireille",  "Haru",   "Ilka"};
const std::array<const char *, 12> roles{
    "courier",          "failed alchemist",  "lighthouse keeper",     "transfer student",
    "retired pilot",    "street musician",   "apprentice clockmaker", "detective's assistant",
    "shrine caretaker", "rookie goalkeeper", "cartographer",          "night-shift baker"};
const std::array<const char *, 10> goals{"a map that redraws itself every night",
                                         "the last working radio in the city",
                                         "a promise made ten summers ago",
                                         "a tournament nobody has won twice",
                                         "a creature that eats forgotten songs",
                                         "the reason the trains stopped running",
                                         "a debt owed to a very patient ghost",
                                         "an orchestra of abandoned robots",
                                         "the missing seventh floor of the dormitory",
                                         "a letter addressed to the future"};

QString word(Random &random)
{
    QString result;
    const int count = random.between(2, 4);
    for (int i = 0; i < count; ++i) {
        const char *syllable = random.pick(syllables);
        // The lone "n" is the only one-letter syllable, so its second char is the terminator.
        // Redrawing uses up extra numbers from the generator; later syllables may still be "n".
        while (i == 0 && syllable[1] == '\0') // no word starts with the lone "n"
            syllable = random.pick(syllables);
        result += QString::fromLatin1(syllable);
    }
    // Indexing is valid because at least two syllables have been added.
    result[0] = result[0].toUpper();
    return result;
}

QString romajiTitle(Random &random)
{
    switch (random.below(3)) {
    case 0:
        return word(random) + QLatin1Char(' ') + QString::fromLatin1(random.pick(particles)) + QLatin1Char(' ')
            + word(random);
    case 1:
        return word(random) + QLatin1Char(' ') + word(random);
    default:
        return word(random) + QStringLiteral("!");
    }
}

QString englishTitle(Random &random)
{
    // Both words are drawn before the form is chosen, even though the "After the" form leaves the
    // adjective unused. Two forms draw one word more, a place or a second noun.
    const QString adjective = QString::fromLatin1(random.pick(adjectives));
    const QString noun = QString::fromLatin1(random.pick(nouns));
    switch (random.below(6)) {
    case 0:
        return QStringLiteral("The %1 %2").arg(adjective, noun);
    case 1:
        return QStringLiteral("%1 %2 of %3").arg(adjective, noun, QString::fromLatin1(random.pick(places)));
    case 2:
        return QStringLiteral("My %1 %2 Is Too Loud").arg(adjective, noun);
    case 3:
        return QStringLiteral("%1 After the %2").arg(noun, QString::fromLatin1(random.pick(nouns)));
    case 4:
        return QStringLiteral("%1 Protocol: %2").arg(noun, adjective);
    default:
        return QStringLiteral("Letters from the %1 %2").arg(adjective, noun);
    }
}

QString synopsis(Random &random)
{
    const QString hero = QString::fromLatin1(random.pick(heroes));
    QString text = QStringLiteral("%1, a %2 from %3, stumbles upon %4.")
                       .arg(hero, QString::fromLatin1(random.pick(roles)), QString::fromLatin1(random.pick(places)),
                            QString::fromLatin1(random.pick(goals)));
    text += QStringLiteral("<br><br>What starts as an ordinary week turns into a chase across %1, "
                           "with unlikely friends, worse weather and one secret too many.")
                .arg(QString::fromLatin1(random.pick(places)));
    // The draw happens for every synopsis, so the generator moves on equally whether or not the
    // note is added.
    if (random.chance(40))
        text += QStringLiteral("<br><br><i>Note: the first episode runs a little longer than the others.</i>");
    return text;
}

QStringList genres(Random &random)
{
    QStringList result;
    const int count = random.between(2, 4);
    // Duplicates are drawn again rather than counted. The loop ends because at most 4 different
    // genres are wanted and the table holds 16.
    while (result.size() < count) {
        const QString genre = QString::fromLatin1(random.pick(genreNames));
        if (!result.contains(genre))
            result.append(genre);
    }
    return result;
}

int episodesFor(const QString &format, Random &random)
{
    // 12 is listed twice, so it is twice as likely as any other count. The smallest is 10, which
    // leaves a current series room for both aired and coming episodes.
    static const std::array<int, 9> tvCounts{12, 12, 13, 24, 25, 26, 10, 11, 50};
    if (format == u"TV")
        return random.pick(tvCounts);
    if (format == u"TV_SHORT")
        return random.chance(50) ? 12 : 24;
    if (format == u"MOVIE")
        return 1;
    if (format == u"OVA")
        return random.between(1, 6);
    if (format == u"ONA")
        return random.between(6, 15);
    // Any format not named above also ends here.
    return random.between(1, 3); // SPECIAL
}

QString finishedFormat(Random &random)
{
    // One roll is compared with rising limits, so each share is the gap between neighbours: 55%
    // TV, 15% MOVIE, 10% OVA, 8% ONA, 7% SPECIAL and the last 5% TV_SHORT.
    const int roll = random.below(100);
    if (roll < 55)
        return QStringLiteral("TV");
    if (roll < 70)
        return QStringLiteral("MOVIE");
    if (roll < 80)
        return QStringLiteral("OVA");
    if (roll < 88)
        return QStringLiteral("ONA");
    if (roll < 95)
        return QStringLiteral("SPECIAL");
    return QStringLiteral("TV_SHORT");
}

// The order is that of the calendar quarters. seasonAt(), seasonIndex() and seasonStart() all use
// the position as the quarter number, so it must not change.
const std::array<const char *, 4> seasonNames{"WINTER", "SPRING", "SUMMER", "FALL"};

int seasonIndex(const QString &season)
{
    for (int i = 0; i < 4; ++i) {
        if (season == QLatin1String(seasonNames[static_cast<size_t>(i)]))
            return i;
    }
    // An unknown name counts as winter. The constructor passes only names that seasonAt() took
    // from the same table.
    return 0;
}

// Index 0 to 3 gives the first of January, April, July or October at midnight UTC; index 2, for
// example, gives month 2 * 3 + 1 = 7.
qint64 seasonStart(int year, int index)
{
    return QDateTime(QDate(year, index * 3 + 1, 1), QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
}

// Decides which fields the constructor fills in. Current began this season, Continuing the season
// before; LongRunner has no planned count; UpcomingUndated has neither season nor first airing.
enum class Kind { Current, Continuing, LongRunner, Upcoming, UpcomingUndated, Finished };

Kind kindFor(int index, Random &random)
{
    // The first titles cover every kind, so that even a small catalogue has trending, seasonal and
    // upcoming titles; the rest are drawn.
    static const std::array<Kind, 8> leading{Kind::Current,  Kind::Current,         Kind::Current,    Kind::Continuing,
                                             Kind::Upcoming, Kind::UpcomingUndated, Kind::LongRunner, Kind::Current};
    // These titles take no number from the generator, while each later one takes a single roll.
    if (index < static_cast<int>(leading.size()))
        return leading[static_cast<size_t>(index)];
    // The limits add up as in finishedFormat(): 15% Current, 6% Continuing, 2% LongRunner, 6%
    // Upcoming, 2% UpcomingUndated and 69% Finished.
    const int roll = random.below(100);
    if (roll < 15)
        return Kind::Current;
    if (roll < 21)
        return Kind::Continuing;
    if (roll < 23)
        return Kind::LongRunner;
    if (roll < 29)
        return Kind::Upcoming;
    if (roll < 31)
        return Kind::UpcomingUndated;
    return Kind::Finished;
}

} // namespace

SeasonOf seasonAt(qint64 secondsSinceEpoch)
{
    // Months 1 to 12 become quarters 0 to 3: March is (3 - 1) / 3 = 0, winter, and December is 11
    // / 3 = 3, fall. Winter therefore belongs to the year of its January, and December to the fall
    // of its own year.
    const QDate date = QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, QTimeZone::utc()).date();
    return {QString::fromLatin1(seasonNames[static_cast<size_t>((date.month() - 1) / 3)]), date.year()};
}

int Title::airedEpisodes(qint64 now) const
{
    // Checking `now` against the first airing also keeps the division below from working on a
    // negative difference, which would round towards zero and count an episode too early.
    if (status == u"NOT_YET_RELEASED" || firstAiring == 0 || now < firstAiring)
        return 0;
    // Whole intervals passed, plus one for the episode that aired at the very start. With a weekly
    // title, ten days after the first airing gives 10 / 7 + 1 = 2, and the exact moment of the
    // first airing gives 1.
    const qint64 aired = (now - firstAiring) / interval + 1;
    // Without a planned count the cap is the computed number itself, so an open-ended title keeps
    // growing.
    const qint64 cap = episodes ? *episodes : aired;
    return static_cast<int>(std::min(aired, cap));
}

std::optional<Airing> Title::nextAiring(qint64 now) const
{
    // A finished title has no next episode whatever its dates say, and an undated one has no time
    // to report.
    if (status == u"FINISHED" || firstAiring == 0)
        return std::nullopt;
    const int next = airedEpisodes(now) + 1;
    // A releasing title whose planned episodes are all out has nothing left to air.
    if (episodes && next > *episodes)
        return std::nullopt;
    // Episode 1 lies at firstAiring itself, hence next - 1 intervals. For a title that is not yet
    // released, aired is 0 and this gives the first airing.
    return Airing{next, firstAiring + (next - 1) * interval};
}

std::optional<Airing> Title::lastAired(qint64 now) const
{
    const int aired = airedEpisodes(now);
    if (aired < 1)
        return std::nullopt;
    return Airing{aired, firstAiring + (aired - 1) * interval};
}

Catalog::Catalog(int count, qint64 start)
{
    // The seed is fixed and the titles are made in order, so with the same start a larger
    // catalogue begins with the same titles as a smaller one.
    Random random(catalogSeed);
    const SeasonOf current = seasonAt(start);
    const int currentIndex = seasonIndex(current.season);
    // Adding 3 modulo 4 steps back one season without going negative: winter (0) becomes fall (3),
    // which belongs to the year before. The next season wraps the other way, from fall to the
    // winter of the following year.
    const int previousIndex = (currentIndex + 3) % 4;
    const int previousYear = currentIndex == 0 ? current.year - 1 : current.year;
    const int nextIndex = (currentIndex + 1) % 4;
    const int nextYear = currentIndex == 3 ? current.year + 1 : current.year;

    QSet<QString> usedNames;
    m_titles.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Title title;
        // Each index owns a block of seven ids: 4000 to 4006 for the first title, 4007 to 4013 for
        // the second. Blocks do not overlap, so ids are unique and rising with gaps between them,
        // as find() requires.
        title.id = firstId + i * 7 + random.below(7);
        title.romaji = romajiTitle(random);
        if (random.chance(85))
            title.english = englishTitle(random);
        // Names repeat in a large catalogue; a number keeps every title apart, like a sequel's.
        const QString base = title.displayTitle();
        // The number goes on the name that displayTitle() shows, and always on the unnumbered
        // base, so a third "Silent Harbor" becomes "Silent Harbor 3" and not "Silent Harbor 2 3".
        for (int n = 2; usedNames.contains(title.displayTitle()); ++n) {
            if (title.english.isEmpty())
                title.romaji = base + QStringLiteral(" %1").arg(n);
            else
                title.english = base + QStringLiteral(" %1").arg(n);
        }
        usedNames.insert(title.displayTitle());
        title.synopsis = synopsis(random);
        title.genres = genres(random);
        title.hue = static_cast<quint32>(random.next());
        title.hasBanner = random.chance(80);

        const Kind kind = kindFor(i, random);
        switch (kind) {
        case Kind::Current:
        case Kind::Continuing: {
            const bool continuing = kind == Kind::Continuing;
            title.status = QStringLiteral("RELEASING");
            title.format = random.chance(80) ? QStringLiteral("TV") : QStringLiteral("ONA");
            // The ranges leave at least one episode to come: a continuing title has 24 or 25
            // planned and at most 20 aired, and a current one has at least 6 planned and airs at
            // most one fewer.
            title.episodes = continuing ? (random.chance(50) ? 24 : 25) : episodesFor(title.format, random);
            title.season
                = QString::fromLatin1(seasonNames[static_cast<size_t>(continuing ? previousIndex : currentIndex)]);
            title.seasonYear = continuing ? previousYear : current.year;
            // Aired so far, then the next one airs between one hour and six days from start; the very
            // first title airs its next episode three minutes after start, so a run sees one arrive.
            const int aired = continuing ? random.between(13, 20) : random.between(1, std::min(*title.episodes - 1, 9));
            const qint64 untilNext = i == 0 ? 180 : random.between(3600, static_cast<int>(6 * day));
            // Places episode aired + 1 exactly untilNext after start. With 3 aired and 180 seconds
            // to go, the time since the first airing is three weeks less 180 seconds, so
            // airedEpisodes() gives 2 + 1 = 3. This holds only while untilNext is above zero and
            // no more than a week.
            title.firstAiring = start + untilNext - aired * week;
            break;
        }
        // episodes stays empty, so airedEpisodes() has no cap and there is always a next one. The
        // season is worked out backwards from the first airing, 120 to 400 weeks ago.
        case Kind::LongRunner: {
            title.status = QStringLiteral("RELEASING");
            title.format = QStringLiteral("TV");
            const int aired = random.between(120, 400);
            title.firstAiring = start + random.between(3600, static_cast<int>(6 * day)) - aired * week;
            const SeasonOf began = seasonAt(title.firstAiring);
            title.season = began.season;
            title.seasonYear = began.year;
            break;
        }
        case Kind::Upcoming:
        case Kind::UpcomingUndated:
            title.status = QStringLiteral("NOT_YET_RELEASED");
            title.format = random.chance(75) ? QStringLiteral("TV") : QStringLiteral("MOVIE");
            // The rest keep an empty count, so readers must cope with an upcoming title of unknown
            // length.
            if (random.chance(70))
                title.episodes = episodesFor(title.format, random);
            if (kind == Kind::Upcoming) {
                title.season = QString::fromLatin1(seasonNames[static_cast<size_t>(nextIndex)]);
                title.seasonYear = nextYear;
                // The next season may begin only minutes after start; the max() keeps the first
                // airing at least a day, plus the drawn hours, away. At most 40 days are added, so
                // the date stays within the season named above.
                title.firstAiring = std::max(start + day, seasonStart(nextYear, nextIndex))
                    + random.between(0, 40) * day + random.between(10, 22) * 3600;
            }
            break;
        case Kind::Finished: {
            title.status = QStringLiteral("FINISHED");
            title.format = finishedFormat(random);
            title.episodes = episodesFor(title.format, random);
            // OVA episodes come 30 days apart instead of weekly; the Title methods pick this up
            // through interval.
            if (title.format == u"OVA")
                title.interval = 30 * day;
            const qint64 span = (*title.episodes - 1) * title.interval;
            const int latestYear = current.year - 1 - static_cast<int>(span / (365 * day));
            // The lower end follows latestYear down when that is before 1995, because between()
            // needs its low end first.
            title.seasonYear = random.between(std::min(1995, latestYear), latestYear);
            const int index = random.below(4);
            title.season = QString::fromLatin1(seasonNames[static_cast<size_t>(index)]);
            title.firstAiring
                = seasonStart(title.seasonYear, index) + random.between(0, 20) * day + random.between(10, 22) * 3600;
            // The index is tested first, so the first 16 titles are never adult and draw no number
            // here. Only finished titles can be.
            title.isAdult = i >= 16 && random.chance(4);
            break;
        }
        }

        const bool aired = title.status != u"NOT_YET_RELEASED";
        // The first four titles are all releasing ones, so even a tiny catalogue has some with
        // Hungarian. The draw is skipped for them and for unreleased titles.
        title.hasHungarian = aired && (i < 4 || random.chance(55));
        title.averageScore = aired ? random.between(48, 91) : 0;
        title.popularity = random.between(800, 40000) * (aired ? random.between(1, 6) : 1);
        // Every releasing title scores at least 60 and every other at most 50, so ordering by this
        // value puts all releasing titles first.
        title.trending = title.status == u"RELEASING" ? random.between(60, 900) : random.between(0, 50);
        title.updatedAt = start - random.between(60, static_cast<int>(30 * day));
        m_titles.push_back(std::move(title));
    }
}

// Returns null for an id that no title has, including those in the gaps between generated ids. The
// pointer leads into m_titles and must not outlive it.
const Title *Catalog::find(qint64 id) const
{
    // Ids rise with the index, so a binary search finds them.
    const auto it = std::lower_bound(m_titles.begin(), m_titles.end(), id,
                                     [](const Title &title, qint64 value) { return title.id < value; });
    // The end is tested before the iterator is read, since lower_bound() returns it when the id is
    // above every title's.
    return it != m_titles.end() && it->id == id ? &*it : nullptr;
}

} // namespace standin

namespace standin {

namespace {

// Never returns, so the readers below can use a value straight after its check without another
// branch.
[[noreturn]] void fixtureError(const QString &what)
{
    throw std::runtime_error(what.toStdString());
}

// Only a missing key takes the fallback. An explicit null is a value of the wrong type and is
// refused, as it is in the two readers that follow.
QString fixtureText(const QJsonObject &object, const char *key, const QString &fallback = {})
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        return fallback;
    if (!value.isString())
        fixtureError(QStringLiteral("\"%1\" is not a text").arg(QLatin1String(key)));
    return value.toString();
}

std::optional<int> fixtureCount(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        return std::nullopt;
    const double number = value.toDouble(-1);
    // The range is tested before the cast, so the cast always fits an int. 12.5 fails because it
    // becomes 12; 1000000 is the largest number accepted. A value that is not a number reads as -1
    // and fails too.
    if (!value.isDouble() || number < 0 || number > 1e6 || number != static_cast<int>(number))
        fixtureError(QStringLiteral("\"%1\" is not a whole number of 0 or more").arg(QLatin1String(key)));
    return static_cast<int>(number);
}

bool fixtureFlag(const QJsonObject &object, const char *key, bool fallback)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        return fallback;
    if (!value.isBool())
        fixtureError(QStringLiteral("\"%1\" is not true or false").arg(QLatin1String(key)));
    return value.toBool();
}

Title fixtureTitle(const QJsonObject &object, qint64 start)
{
    Title title;
    const std::optional<int> id = fixtureCount(object, "id");
    // A missing id and an id of 0 are refused alike. The id is read first so that later messages
    // can name the title.
    if (!id || *id < 1)
        fixtureError(QStringLiteral("a title has no id above 0"));
    title.id = *id;
    title.english = fixtureText(object, "english");
    title.romaji = fixtureText(object, "romaji");
    if (title.displayTitle().isEmpty())
        fixtureError(QStringLiteral("title %1 has no name").arg(title.id));
    title.synopsis = fixtureText(object, "synopsis");
    // A missing list reads as an empty array and leaves the title without genres.
    for (const QJsonValue genre : object.value(u"genres").toArray()) {
        if (!genre.isString())
            fixtureError(QStringLiteral("a genre of title %1 is not a text").arg(title.id));
        title.genres << genre.toString();
    }
    title.format = fixtureText(object, "format", QStringLiteral("TV"));
    title.status = fixtureText(object, "status", QStringLiteral("FINISHED"));
    // The airing methods compare status with these exact words, so a misspelt one is stopped here.
    if (title.status != u"FINISHED" && title.status != u"RELEASING" && title.status != u"NOT_YET_RELEASED")
        fixtureError(QStringLiteral("title %1 has the unknown status %2").arg(title.id).arg(title.status));
    title.episodes = fixtureCount(object, "episodes");
    title.season = fixtureText(object, "season");
    title.seasonYear = fixtureCount(object, "seasonYear").value_or(0);
    title.averageScore = fixtureCount(object, "averageScore").value_or(0);
    title.popularity = fixtureCount(object, "popularity").value_or(0);
    title.trending = fixtureCount(object, "trending").value_or(0);
    title.hasHungarian = fixtureFlag(object, "hasHungarian", true);
    title.isAdult = fixtureFlag(object, "isAdult", false);
    title.hasBanner = fixtureFlag(object, "hasBanner", true);
    // Multiplying by a large odd constant and keeping the low 32 bits spreads neighbouring ids far
    // apart, and the same id gets the same hue in every run.
    title.hue = static_cast<quint32>(title.id * 2654435761U);
    title.updatedAt = start;
    if (title.status == u"RELEASING") {
        // `aired` episodes are out; the next one airs a day after start.
        const int aired = fixtureCount(object, "airedEpisodes").value_or(1);
        // One episode must remain to air next. A releasing title with one planned episode
        // therefore fails even when "airedEpisodes" is left out, as the default is 1.
        if (aired < 1 || (title.episodes && aired >= *title.episodes))
            fixtureError(
                QStringLiteral("releasing title %1 needs 1 or more aired episodes, fewer than planned").arg(title.id));
        // With 5 aired weekly episodes the first airing is 34 days before start: 34 / 7 + 1 = 5
        // are out, and the sixth falls at 35 days, a day after start.
        title.firstAiring = start + day - aired * title.interval;
    } else if (title.status == u"FINISHED") {
        if (!title.episodes || *title.episodes < 1)
            fixtureError(QStringLiteral("finished title %1 needs 1 or more episodes").arg(title.id));
        // The extra interval puts the whole run in the past: 12 weekly episodes begin 13 weeks
        // before start, and the last airs two weeks before it.
        title.firstAiring = start - (*title.episodes + 1) * title.interval;
    } else {
        // Dated 30 days ahead, so nextAiring() reports episode 1 there.
        title.firstAiring = start + 30 * day;
    }
    return title;
}

} // namespace

Catalog Catalog::fromFixture(const QByteArray &json, qint64 start)
{
    QJsonParseError parsing;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parsing);
    // Text that fails to parse gives a document that is not an object, so this one test covers
    // broken JSON and the wrong shape. The parser's own message is added for the first case.
    if (!document.isObject() || !document.object().value(u"titles").isArray())
        fixtureError(QStringLiteral("a fixture is an object with a \"titles\" array (%1)").arg(parsing.errorString()));
    Catalog catalog;
    QSet<qint64> ids;
    for (const QJsonValue value : document.object().value(u"titles").toArray()) {
        if (!value.isObject())
            fixtureError(QStringLiteral("a title is not an object"));
        Title title = fixtureTitle(value.toObject(), start);
        // find() can return only one title per id, so a second one would be out of reach.
        if (ids.contains(title.id))
            fixtureError(QStringLiteral("the id %1 is given twice").arg(title.id));
        ids.insert(title.id);
        catalog.m_titles.push_back(std::move(title));
    }
    if (catalog.m_titles.empty())
        fixtureError(QStringLiteral("a fixture names at least one title"));
    // find() looks titles up by rising id.
    std::sort(catalog.m_titles.begin(), catalog.m_titles.end(),
              [](const Title &a, const Title &b) { return a.id < b.id; });
    // Titles may stand in any order in the fixture; the caller gets them sorted by id.
    return catalog;
}

} // namespace standin
