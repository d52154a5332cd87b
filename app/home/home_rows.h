#pragma once
// The rows of the home screen's lists, with the texts and figures their views show: a continue-watching
// row, a trending row, an on-device pick and a visible section.

#include "home_layout.h"
#include "radar_suggestion.h"

#include "app/client/watch_record.h"
#include "platform/keyed_list_model.h"

namespace orvane {

// "Episode 3 · 12 min watched": whole minutes of the position.
QString continueLine(const WatchRecord &record);
// How much of the progress bar is filled, 0 to 1; without a duration, full only for a finished episode.
double progressFraction(const WatchRecord &record);

// One row of the continue-watching section.
struct ContinueEntry
{
    WatchRecord record;
    friend bool operator==(const ContinueEntry &, const ContinueEntry &) = default;
};

template<>
struct ListTraits<ContinueEntry>
{
    enum Role { IdRole = Qt::UserRole + 1, TitleRole, CoverRole, LineRole, ProgressRole, EpisodeRole, AnimeRole };
    using Key = qint64;
    static Key key(const ContinueEntry &entry) { return entry.record.anime.id; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const ContinueEntry &entry, int role);
};

class ContinueListModel : public KeyedListModel<ContinueEntry>
{
    Q_OBJECT
public:
    using KeyedListModel<ContinueEntry>::KeyedListModel;
};

// A title with its place in the trending list, counted from 0.
struct TrendingEntry
{
    Anime anime;
    int rank = 0;
    friend bool operator==(const TrendingEntry &, const TrendingEntry &) = default;
};

// "01" to "10".
QString rankText(int rank);

template<>
struct ListTraits<TrendingEntry>
{
    enum Role {
        RankRole = Qt::UserRole + 1,
        RankTextRole,
        TopRole,
        TitleRole,
        ArtworkRole,
        ScoreTextRole,
        FormatTextRole,
        AnimeRole
    };
    using Key = int; // the place: the rows are the list's first ten places
    static Key key(const TrendingEntry &entry) { return entry.rank; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const TrendingEntry &entry, int role);
};

class TrendingListModel : public KeyedListModel<TrendingEntry>
{
    Q_OBJECT
public:
    using KeyedListModel<TrendingEntry>::KeyedListModel;
};

template<>
struct ListTraits<RadarSuggestion>
{
    enum Role {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        CoverRole,
        ReasonRole,
        ScoreTextRole,
        GenresTextRole,
        HasHungarianRole,
        CardLabelRole,
        AnimeRole
    };
    using Key = qint64;
    static Key key(const RadarSuggestion &pick) { return pick.anime.id; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const RadarSuggestion &pick, int role);
};

class SuggestionListModel : public KeyedListModel<RadarSuggestion>
{
    Q_OBJECT
public:
    using KeyedListModel<RadarSuggestion>::KeyedListModel;
};

// One child of the home column: the fixed top (header, notices, hero), one of the viewer's sections, or the
// fixed bottom (genre shortcuts, surprise, metadata line). The fixed parts are rows too, so the whole column
// is one list that scrolls and refreshes as one.
struct HomeSectionRow
{
    static constexpr int top = 8;
    static constexpr int bottom = 9;
    int kind; // a HomeSection8, or top or bottom
    friend bool operator==(const HomeSectionRow &, const HomeSectionRow &) = default;
};

template<>
struct ListTraits<HomeSectionRow>
{
    enum Role { RawValueRole = Qt::UserRole + 1, KindRole };
    using Key = int;
    static Key key(const HomeSectionRow &row) { return row.kind; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const HomeSectionRow &row, int role);
};

class HomeSectionListModel : public KeyedListModel<HomeSectionRow>
{
    Q_OBJECT
public:
    using KeyedListModel<HomeSectionRow>::KeyedListModel;
};

} // namespace orvane
