#pragma once
// A list of titles for the screens: one row per title, keyed by its id, with the values the cards show.

#include "anime.h"

#include "platform/keyed_list_model.h"

namespace orvane {

template<>
struct ListTraits<Anime>
{
    enum Role {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        CoverRole,
        BannerRole,
        ScoreTextRole,
        FormatTextRole,
        HasHungarianRole,
        CardLabelRole,
        AnimeRole,
    };
    using Key = qint64;
    static Key key(const Anime &anime) { return anime.id; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const Anime &anime, int role);
};

// The score as the cards show it: one decimal, also when whole ("7.0"); empty without a score.
QString scoreText(const std::optional<double> &score);
// The format under a card's title, "Anime" when the title has none.
QString formatText(const std::optional<QString> &format);
// What assistive tools read for a card: the title, the format and the score, as the card shows them.
QString cardLabel(const Anime &anime);

class AnimeListModel : public KeyedListModel<Anime>
{
    Q_OBJECT
public:
    using KeyedListModel<Anime>::KeyedListModel;
};

} // namespace orvane
