#pragma once
// The invented titles of the stand-in: made once at start from a fixed seed, so that every run offers
// the same catalogue, with airing times laid out relative to the moment of start. Read-only afterwards,
// so routes on any thread may read it without a lock.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace standin {

struct Airing
{
    int episode = 0;
    qint64 airingAt = 0; // seconds since 1970
};

struct Title
{
    qint64 id = 0;   // the AniList id
    QString english; // empty when the title has no English name
    QString romaji;
    QString synopsis; // with the light markup that AniList descriptions carry
    QStringList genres;
    QString format;              // TV, TV_SHORT, MOVIE, OVA, ONA, SPECIAL
    QString status;              // FINISHED, RELEASING, NOT_YET_RELEASED
    std::optional<int> episodes; // planned count; absent while unknown
    QString season;              // WINTER, SPRING, SUMMER, FALL; empty when unknown
    int seasonYear = 0;          // 0 when unknown
    int averageScore = 0;        // 0 to 100; 0 when unscored
    int popularity = 0;
    int trending = 0;
    qint64 updatedAt = 0;
    bool hasHungarian = false;
    bool isAdult = false;
    bool hasBanner = true;
    // Episode k airs at firstAiring + (k - 1) * interval; firstAiring 0 means no date is known yet.
    qint64 firstAiring = 0;
    qint64 interval = 7 * 24 * 3600;
    quint32 hue = 0; // artwork colour seed

    QString displayTitle() const { return english.isEmpty() ? romaji : english; }
    // Episodes out at `now`.
    int airedEpisodes(qint64 now) const;
    // The next episode to air after `now`, if one is known.
    std::optional<Airing> nextAiring(qint64 now) const;
    // The most recently aired episode, if any.
    std::optional<Airing> lastAired(qint64 now) const;
};

struct SeasonOf
{
    QString season; // upper case
    int year = 0;
};
// The season of a moment by the UTC calendar.
SeasonOf seasonAt(qint64 secondsSinceEpoch);

class Catalog
{
public:
    // `count` titles, with times relative to `start`.
    Catalog(int count, qint64 start);
    // The titles a test gives in a fixture file instead: {"titles": [{"id": 21, "romaji": "...", ...}]}.
    // Each title needs a unique id above 0 and a romaji or English name; "english", "romaji", "synopsis",
    // "genres", "format" ("TV"), "status" ("FINISHED"), "episodes", "airedEpisodes" (of a releasing title:
    // how many are out at start; the next airs a day later), "seasonYear", "season", "averageScore",
    // "popularity", "trending", "hasHungarian" (true), "isAdult" and "hasBanner" (true) are optional.
    // Throws std::runtime_error with the reason for a fixture of the wrong shape.
    static Catalog fromFixture(const QByteArray &json, qint64 start);

    const std::vector<Title> &titles() const { return m_titles; }
    const Title *find(qint64 id) const;

private:
    Catalog() = default;
    std::vector<Title> m_titles;
};

} // namespace standin
