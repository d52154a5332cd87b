#pragma once
// The cells of a title's episode grid: one row per released episode, 1 to the latest, with its labels and
// whether the viewer has finished it. Rows are worked out when a view asks for them, never stored, so a
// title of thousands of episodes costs no more to open than one of twelve. A new released count adds or
// removes rows at the end, and a change of the ledger re-reads the watched marks; the model never resets,
// so the grid keeps its cells and its scroll position.

#include <QAbstractListModel>

#include <functional>

namespace orvane {

class EpisodeGridModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged FINAL)
public:
    enum Role { NumberRole = Qt::UserRole + 1, LabelRole, BadgeRole, WatchedRole };

    // The grid lists at most this many cells; a larger released count is not a real series.
    static constexpr qint64 maximumCells = 100000;

    using WatchedTest = std::function<bool(qint64 episode)>;
    explicit EpisodeGridModel(WatchedTest watched, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Lists episodes 1 to `latest` (none for 0 or less).
    void setLatest(qint64 latest);
    // The watched marks may have changed.
    void refreshWatched();

signals:
    void countChanged();

private:
    WatchedTest m_watched;
    int m_count = 0;
};

} // namespace orvane
