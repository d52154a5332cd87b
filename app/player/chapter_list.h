#pragma once
// The chapter rows of the options sheet's Chapters card: one row a marker, in the markers' order, each
// with its start written as the player's time text. The list changes with the route, never with the
// position; which rows are lit is the screen's `litChapters`.

#include "app/player/player_rules.h"
#include "platform/keyed_list_model.h"

#include <QtQml/qqmlregistration.h>

namespace orvane {

struct ChapterRow
{
    int index = 0;
    QString title;
    double start = 0;
    QString startText;
    friend bool operator==(const ChapterRow &, const ChapterRow &) = default;
};

template<>
struct ListTraits<ChapterRow>
{
    enum Role { IndexRole = Qt::UserRole + 1, TitleRole, StartRole, StartTextRole };
    using Key = int;
    static Key key(const ChapterRow &row) { return row.index; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const ChapterRow &row, int role);
};

class ChapterListModel : public KeyedListModel<ChapterRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the player screen")
public:
    using KeyedListModel::KeyedListModel;
    void setMarkers(const QList<ChapterMarker> &markers);
};

// One bit a marker, in list order: lit while `position` is less than a second away from its start.
int litChapterBits(const QList<ChapterMarker> &markers, double position);

} // namespace orvane
