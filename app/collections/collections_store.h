#pragma once
// The Collections+ room's store: the viewer's named lists of catalogue titles, and per title its tags, a
// private note, a rewatch count and whether it is hidden from the room. All of it lives under five
// "lab15.collections." keys of the settings, read when the store is made and again after the lab's data is
// erased, and written whole after every change (the settings coalesce the disk writes). The whole state also
// travels as one JSON text: the export, and an import that replaces everything or, refused, nothing.

#include "collection_records.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>

namespace orvane {

class Clock;
class Settings;

class Collections15Store : public QObject
{
    Q_OBJECT
public:
    static inline const QString listsKey = QStringLiteral("lab15.collections.lists");
    static inline const QString tagsKey = QStringLiteral("lab15.collections.tags");
    static inline const QString notesKey = QStringLiteral("lab15.collections.notes");
    static inline const QString rewatchesKey = QStringLiteral("lab15.collections.rewatches");
    static inline const QString hiddenKey = QStringLiteral("lab15.collections.hidden");
    // Where a stored value that cannot be read is moved, so that the next save does not destroy it: the
    // key followed by this and, from the second one on, a number.
    static inline const QString setAsideSuffix = QStringLiteral(".unreadable");

    Collections15Store(Settings &settings, const Clock &clock, QObject *parent = nullptr);

    const QList<Collection15> &lists() const { return m_lists; }
    const QHash<qint64, QStringList> &tags() const { return m_tags; }
    const QHash<qint64, QString> &notes() const { return m_notes; }
    const QHash<qint64, qint64> &rewatches() const { return m_rewatches; }
    const QSet<qint64> &hidden() const { return m_hidden; }
    // The first list with this id, if any.
    const Collection15 *list(const QUuid &id) const;

    // Reads the five keys again, as if the store were made now: a key that is gone shows its default at
    // once (the two seed lists, empty maps), and nothing is written back.
    void reload();

    void createList(const QString &name);
    void renameList(const QUuid &id, const QString &name);
    void duplicateList(const QUuid &id);
    void togglePinned(const QUuid &id);
    void toggleArchived(const QUuid &id);
    void setListNote(const QUuid &id, const QString &note);
    void updateList(const Collection15 &list);
    // Moves list `from` to index `to` of the order after the move.
    void moveList(int from, int to);
    // Removes every list with this id.
    void deleteList(const QUuid &id);
    void addTitle(qint64 animeID, const QString &title, const std::optional<QString> &cover, const QUuid &listID);
    void removeTitle(qint64 animeID, const QUuid &listID);

    void setTags(const QStringList &tags, qint64 animeID);
    void addTag(const QString &tag, qint64 animeID);
    void removeTag(const QString &tag, qint64 animeID);
    void setNote(const QString &text, qint64 animeID);
    // Adds one, stopping at the largest 64-bit count.
    void addRewatch(qint64 animeID);
    void resetRewatches(qint64 animeID);
    void toggleHidden(qint64 animeID);

    QString exportText() const;
    // Replaces the whole state from an export text. On success returns nothing; otherwise the sentence
    // saying what is wrong, and nothing has changed.
    std::optional<QString> importText(const QString &text);

    qint64 totalItems() const;
    // Writes all five keys.
    void save();

    // The tags as setTags keeps them: trimmed of blanks, without empty ones or repeats, in code-point order.
    static QStringList cleanTags(const QStringList &tags);

signals:
    void changed();

private:
    Collection15 *findList(const QUuid &id);
    void loadLists();
    void setAside(const QString &key);
    template<typename Map, typename Read>
    Map loadMap(const QString &key, Read read);
    QList<Collection15> seedLists() const;

    Settings &m_settings;
    const Clock &m_clock;
    QList<Collection15> m_lists;
    QHash<qint64, QStringList> m_tags;
    QHash<qint64, QString> m_notes;
    QHash<qint64, qint64> m_rewatches;
    QSet<qint64> m_hidden;
};

} // namespace orvane
