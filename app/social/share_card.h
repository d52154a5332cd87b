#pragma once
// A message body that stands for something richer than text: an episode shared from the catalogue, an
// invitation to a watch party, or the notice of a call. The card is the whole body, written as
// "@ep:<aid>/<ep>#<title>", "@party:<code>" or "@call:<code>", so it travels to the service and back as an
// ordinary message. A body that does not follow its form exactly is plain text, never half a card.

#include <QString>
#include <QtGlobal>

#include <optional>

namespace orvane {

struct ShareCard
{
    enum class Kind { Episode, Party, Call };

    Kind kind = Kind::Party;
    // An episode card: the catalogue id of the title, the episode and the title's display name.
    qint64 aid = 0;
    qint64 ep = 0;
    QString title;
    // A party or call card: the code, upper-cased.
    QString code;

    static inline const QString episodePrefix = QStringLiteral("@ep:");
    static inline const QString partyPrefix = QStringLiteral("@party:");
    static inline const QString callPrefix = QStringLiteral("@call:");
    // The title of an episode body that names none.
    static inline const QString untitled = QStringLiteral("Episode");

    static ShareCard episode(qint64 aid, qint64 ep, QString title);
    static ShareCard party(QString code);
    static ShareCard call(QString code);

    // The card a body stands for, or none for plain text. The body is read exactly as stored: a leading
    // space or a prefix in other letter case makes it text.
    static std::optional<ShareCard> parse(const QString &body);
    // The body that carries the card.
    QString text() const;

    // The card's two lines as it is drawn, without the hint of what a tap does: its heading (the title, or
    // what kind of card it is) and what it names ("Episode 3", "Code AB12").
    static inline const QString partyHeading = QStringLiteral("Watch party invite");
    static inline const QString callHeading = QStringLiteral("Call started");
    QString heading() const;
    QString subject() const;
    // Both lines in one, where a single line stands for the card: "Night · Episode 3".
    QString summary() const;

    // Same kind, and the same payload of that kind: all three fields of an episode, the code otherwise.
    friend bool operator==(const ShareCard &a, const ShareCard &b);
};

} // namespace orvane
