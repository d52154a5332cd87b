#pragma once
// The two sheets that a conversation raises from its share menu: the episode share picker, which searches
// the loaded catalogue for one title, and the party invite sheet, which takes a watch-party room code.
// Neither calls the service nor builds a message: each hands its result to whoever presented it, which
// then closes it. Both start empty on every presentation and keep nothing afterwards.

#include "app/client/anime.h"
#include "platform/keyed_list_model.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqml.h>

namespace orvane {

class CatalogModel;

// One row of the picker: the title with its cover and its episode count as the row reads it.
struct SharePickRow
{
    Anime anime;
    QString episodesText;

    friend bool operator==(const SharePickRow &a, const SharePickRow &b)
    {
        return a.anime.id == b.anime.id && a.anime.title == b.anime.title && a.anime.cover == b.anime.cover
            && a.episodesText == b.episodesText;
    }
};

template<>
struct ListTraits<SharePickRow>
{
    using Key = qint64;
    enum Role { AnimeId = Qt::UserRole + 1, Title, Cover, EpisodesText, Spoken };
    static Key key(const SharePickRow &row) { return row.anime.id; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const SharePickRow &row, int role);
};

namespace chat {

// With no query at all the picker lists the catalogue's first titles only.
constexpr int unfilteredPicks = 40;

// The titles the picker lists: the first 40 of the catalogue for an empty query (not trimmed: a query of
// spaces is a query), else every title holding the query, letter case aside, accents counting.
QList<Anime> shareMatches(const QList<Anime> &titles, const QString &query);
// "<count> episodes", one wording for every count.
QString episodesText(qint64 episodes);
// A typed room code as an invite sends it: trimmed of spaces (every Unicode space separator) and tabs at
// both ends, not of line breaks, and upper-cased the same way in every locale. Empty when nothing is left.
QString inviteCode(const QString &typed);

} // namespace chat

// The picker's list as QML sees it: a model of rows, never made by QML.
struct SharePickListForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::KeyedListModelBase)
    QML_ANONYMOUS
};

class EpisodeSharePickerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chat screen.")
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged FINAL)
    Q_PROPERTY(orvane::KeyedListModelBase *matches READ matches CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString closeLabel MEMBER closeLabel CONSTANT FINAL)
    Q_PROPERTY(QString prompt MEMBER prompt CONSTANT FINAL)
public:
    const QString title = QStringLiteral("Share an episode");
    const QString closeLabel = QStringLiteral("Close");
    const QString prompt = QStringLiteral("Search anime");

    // Without a catalogue the list stays empty.
    explicit EpisodeSharePickerModel(CatalogModel *catalog, QObject *parent = nullptr);

    const QString &query() const { return m_query; }
    void setQuery(const QString &query);
    KeyedListModelBase *matches() { return &m_matches; }
    const QList<SharePickRow> &rows() const { return m_matches.items(); }
    // A new presentation: the query empties and the list follows the catalogue as it is now.
    void reset();

    // A row was tapped: tells `picked` once, with the title as the catalogue has it.
    Q_INVOKABLE void pick(qint64 animeId);

signals:
    void queryChanged();
    void picked(const orvane::Anime &anime);

private:
    void refresh();

    CatalogModel *m_catalog;
    QString m_query;
    KeyedListModel<SharePickRow> m_matches;
};

class PartyInviteModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chat screen.")
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged FINAL)
    Q_PROPERTY(bool canSend READ canSend NOTIFY codeChanged FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString closeLabel MEMBER closeLabel CONSTANT FINAL)
    Q_PROPERTY(QString heading MEMBER heading CONSTANT FINAL)
    Q_PROPERTY(QString placeholder MEMBER placeholder CONSTANT FINAL)
    Q_PROPERTY(QString sendLabel MEMBER sendLabel CONSTANT FINAL)
public:
    const QString title = QStringLiteral("Invite to watch party");
    const QString closeLabel = QStringLiteral("Close");
    const QString heading = QStringLiteral("Watch party code");
    const QString placeholder = QStringLiteral("ABC123");
    const QString sendLabel = QStringLiteral("Send invite");

    using QObject::QObject;

    const QString &code() const { return m_code; }
    void setCode(const QString &code);
    bool canSend() const { return !chat::inviteCode(m_code).isEmpty(); }
    void reset() { setCode({}); }

    // "Send invite": tells `sent` with the finished code; nothing happens while the code is blank.
    Q_INVOKABLE void send();

signals:
    void codeChanged();
    void sent(const QString &code);

private:
    QString m_code;
};

} // namespace orvane
