/*
 * Supplies the rows of the episode picker and cleans up the typed party code. A query change, a
 * reset and a catalogue reload all end in refresh, which filters the catalogue's current titles
 * and hands the new rows to m_matches; pick then looks its id up in those same rows. The invite
 * keeps the text as typed and cleans it only when it is sent or tested for sending.
 */
#include "share_sheets.h"

#include "app/client/catalog_model.h"
#include "platform/text.h"

namespace orvane {

QHash<int, QByteArray> ListTraits<SharePickRow>::roleNames()
{
    return {
        {AnimeId, "animeId"}, {Title, "title"}, {Cover, "cover"}, {EpisodesText, "episodesText"}, {Spoken, "spoken"}};
}

QVariant ListTraits<SharePickRow>::data(const SharePickRow &row, int role)
{
    switch (role) {
    case AnimeId:
        return row.anime.id;
    case Title:
        return row.anime.title;
    case Cover:
        return row.anime.cover.value_or(QUrl()).toString();
    case EpisodesText:
        return row.episodesText;
    case Spoken:
        return row.anime.title + QStringLiteral(", ") + row.episodesText;
    }
    return {};
}

namespace chat {

QList<Anime> shareMatches(const QList<Anime> &titles, const QString &query)
{
    if (query.isEmpty())
        return titles.mid(0, unfilteredPicks);
    // A query that isn't empty has no limit on its results; the cap above is for the unfiltered
    // list only.
    QList<Anime> kept;
    for (const Anime &anime : titles) {
        if (anime.title.contains(query, Qt::CaseInsensitive))
            kept.append(anime);
    }
    return kept;
}

QString episodesText(qint64 episodes)
{
    return countedNoun(episodes, QStringLiteral("episode"), QStringLiteral("episodes"), QStringLiteral("rész"));
}

QString inviteCode(const QString &typed)
{
    // QString::trimmed would strip line breaks too, so both ends are found by hand. For a space,
    // "ab1" and a tab, from stops at 1 and to at 4, which leaves "ab1" and returns "AB1". With
    // nothing but blanks, from reaches to and the result is empty.
    const auto blank = [](QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; };
    qsizetype from = 0;
    qsizetype to = typed.size();
    while (from < to && blank(typed[from]))
        ++from;
    while (to > from && blank(typed[to - 1]))
        --to;
    return typed.mid(from, to - from).toUpper();
}

} // namespace chat

EpisodeSharePickerModel::EpisodeSharePickerModel(CatalogModel *catalog, QObject *parent)
    : QObject(parent), m_catalog(catalog)
{
    // A catalogue that reloads while the picker is open redraws the list from the new titles.
    if (m_catalog)
        connect(m_catalog, &CatalogModel::titlesChanged, this, &EpisodeSharePickerModel::refresh);
    refresh();
}

void EpisodeSharePickerModel::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    emit queryChanged();
    refresh();
}

void EpisodeSharePickerModel::reset()
{
    setQuery({});
    // setQuery returns early when the query is already empty, so without this call a second
    // presentation would not rebuild the list.
    refresh();
}

void EpisodeSharePickerModel::pick(qint64 animeId)
{
    for (const SharePickRow &row : m_matches.items()) {
        if (row.anime.id == animeId) {
            // An id that is no longer among the rows, say after a reload, signals nothing.
            emit picked(row.anime);
            return;
        }
    }
}

void EpisodeSharePickerModel::refresh()
{
    QList<SharePickRow> rows;
    for (const Anime &anime : chat::shareMatches(m_catalog ? m_catalog->titles() : QList<Anime>{}, m_query))
        rows.append({anime, chat::episodesText(anime.episodes)});
    m_matches.setItems(rows);
}

void PartyInviteModel::setCode(const QString &code)
{
    if (code == m_code)
        return;
    m_code = code;
    emit codeChanged();
}

void PartyInviteModel::send()
{
    const QString code = chat::inviteCode(m_code);
    if (!code.isEmpty())
        emit sent(code);
}

} // namespace orvane
