#include "share_card.h"

#include <QStringList>

namespace orvane {

namespace {

// A whole base-10 number that fits in 64 bits: an optional sign, then ASCII digits and nothing else.
std::optional<qint64> strictInteger(const QString &text)
{
    qsizetype digitsFrom = 0;
    if (text.startsWith(u'+') || text.startsWith(u'-'))
        digitsFrom = 1;
    if (digitsFrom == text.size())
        return std::nullopt;
    for (qsizetype i = digitsFrom; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<ShareCard> parseEpisode(const QString &rest)
{
    // The first "#" that closes a non-empty piece splits the head from the title; the title keeps any
    // later "#", and a missing or empty title reads as "Episode".
    qsizetype start = 0;
    while (start < rest.size() && rest[start] == u'#')
        ++start;
    const qsizetype split = rest.indexOf(u'#', start);
    const QString head = split < 0 ? rest.mid(start) : rest.mid(start, split - start);
    QString title = split < 0 ? QString() : rest.mid(split + 1);
    if (title.isEmpty())
        title = ShareCard::untitled;
    const QStringList numbers = head.split(u'/', Qt::SkipEmptyParts);
    if (numbers.size() != 2)
        return std::nullopt;
    const auto aid = strictInteger(numbers[0]);
    const auto ep = strictInteger(numbers[1]);
    if (!aid || !ep)
        return std::nullopt;
    return ShareCard::episode(*aid, *ep, std::move(title));
}

} // namespace

ShareCard ShareCard::episode(qint64 aid, qint64 ep, QString title)
{
    ShareCard card;
    card.kind = Kind::Episode;
    card.aid = aid;
    card.ep = ep;
    card.title = std::move(title);
    return card;
}

ShareCard ShareCard::party(QString code)
{
    ShareCard card;
    card.kind = Kind::Party;
    card.code = std::move(code);
    return card;
}

ShareCard ShareCard::call(QString code)
{
    ShareCard card;
    card.kind = Kind::Call;
    card.code = std::move(code);
    return card;
}

std::optional<ShareCard> ShareCard::parse(const QString &body)
{
    // Tried in this order, so a body that begins "@party:" is never read as another card. Codes are
    // upper-cased the same way in every locale, and kept untrimmed, even when empty.
    if (body.startsWith(episodePrefix))
        return parseEpisode(body.mid(episodePrefix.size()));
    if (body.startsWith(partyPrefix))
        return party(body.mid(partyPrefix.size()).toUpper());
    if (body.startsWith(callPrefix))
        return call(body.mid(callPrefix.size()).toUpper());
    return std::nullopt;
}

QString ShareCard::text() const
{
    switch (kind) {
    case Kind::Episode:
        return episodePrefix + QString::number(aid) + u'/' + QString::number(ep) + u'#' + title;
    case Kind::Party:
        return partyPrefix + code;
    case Kind::Call:
        return callPrefix + code;
    }
    return {};
}

QString ShareCard::heading() const
{
    switch (kind) {
    case Kind::Episode:
        return title;
    case Kind::Party:
        return partyHeading;
    case Kind::Call:
        return callHeading;
    }
    return {};
}

QString ShareCard::subject() const
{
    if (kind == Kind::Episode)
        return QStringLiteral("Episode ") + QString::number(ep);
    return QStringLiteral("Code ") + code;
}

QString ShareCard::summary() const
{
    return heading() + QStringLiteral(" \u00b7 ") + subject();
}

bool operator==(const ShareCard &a, const ShareCard &b)
{
    if (a.kind != b.kind)
        return false;
    if (a.kind == ShareCard::Kind::Episode)
        return a.aid == b.aid && a.ep == b.ep && a.title == b.title;
    return a.code == b.code;
}

} // namespace orvane
