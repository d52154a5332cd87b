#pragma once
// One row of the alert screens' lists (a release, a drop, a follow, a queued reminder, an announced
// episode, a suggestion), as QML reads it, and the one list model they all go through.

#include "app/client/anime.h"
#include "platform/keyed_list_model.h"

#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace orvane {

struct AlertRow
{
    QString key; // unique within its list
    qint64 animeId = 0;
    QString title;
    QString line;    // the second line
    QString detail;  // a third line, or the text of a trailing badge
    QString pill;    // "EP 7"
    QString section; // the heading shown above the row, on the first row of its group only
    QUrl cover;
    bool flag = false; // new series, notifications on, Hungarian: what the row's mark shows
    QString accessibleName;

    bool operator==(const AlertRow &) const = default;
};

template<>
struct ListTraits<AlertRow>
{
    enum Role {
        KeyRole = Qt::UserRole + 1,
        AnimeIdRole,
        TitleRole,
        LineRole,
        DetailRole,
        PillRole,
        SectionRole,
        CoverRole,
        FlagRole,
        AccessibleNameRole,
    };
    using Key = QString;
    static Key key(const AlertRow &row) { return row.key; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const AlertRow &row, int role);
};

class AlertRowModel : public KeyedListModel<AlertRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the alert screens.")
public:
    using KeyedListModel<AlertRow>::KeyedListModel;
};

// Makes keys unique: a key met again gets "#2", "#3" ..., so that repeated or empty feed ids break no list.
void makeKeysUnique(QList<AlertRow> &rows);

} // namespace orvane
