#pragma once
// The people and companies behind a title, as AniList lists them: the staff in their roles, the studios
// and the characters with their Japanese voices. Plain records, the query that asks for them, the reading
// of its reply and the sentence a failed load shows.

#include "platform/keyed_list_model.h"

#include <QtQml/qqmlregistration.h>

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvane {

// One staff member in one role; a person with two roles is two entries.
struct CreditPerson
{
    qint64 id = 0; // AniList's staff id
    QString name;  // "Staff" when the reply names none
    QString role;  // empty when the reply has none
    std::optional<QString> image;

    friend bool operator==(const CreditPerson &, const CreditPerson &) = default;
};

// One character with the actors who voice it.
struct NativeFullCast
{
    qint64 id = 0; // AniList's character id
    QString name;  // "Character" when the reply names none
    QString role;  // main, supporting, background; empty when the reply has none
    std::optional<QString> image;
    QStringList voices; // in the reply's order; may be empty

    friend bool operator==(const NativeFullCast &, const NativeFullCast &) = default;
};

struct CreditsData
{
    QList<CreditPerson> staff;
    QStringList studios; // main studios first, then the others not named yet
    QList<NativeFullCast> cast;

    friend bool operator==(const CreditsData &, const CreditsData &) = default;
};

// The GraphQL text of the credits of one title (variable "id").
QString creditsQuery();
// Reads the "data" object of the reply. Missing or mistyped parts read as empty; nothing fails.
CreditsData parseCredits(const QJsonObject &data);
// What the block says for a failed load: AniList's own query errors become one fixed sentence, every
// other text is shown as it is.
QString creditsErrorText(const QString &description);

// A tile of a credits row, keyed by its place in the list: entries repeat, so an id is no identity.
struct CreditTile
{
    int position = 0;
    QString name;
    QString image;    // the checked absolute address, or empty
    QString subtitle; // the role, or the voices of a character
    bool accent = false;

    friend bool operator==(const CreditTile &, const CreditTile &) = default;
};

// The tiles of a staff row and of a cast row: a character's voices joined with ", " take the place of
// its role, in the secondary colour; a role shows in the accent.
QList<CreditTile> staffTiles(const QList<CreditPerson> &staff, qsizetype limit);
QList<CreditTile> castTiles(const QList<NativeFullCast> &cast, qsizetype limit);

template<>
struct ListTraits<CreditTile>
{
    enum Role { NameRole = Qt::UserRole + 1, ImageRole, SubtitleRole, AccentRole };
    using Key = int;
    static Key key(const CreditTile &tile) { return tile.position; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const CreditTile &tile, int role);
};

class CreditTileModel : public KeyedListModel<CreditTile>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows of people come from a CreditsModel.")
public:
    using KeyedListModel<CreditTile>::KeyedListModel;
};

// A label with a symbol, as a chip shows it; chips are keyed by their place, since names may repeat.
struct ChipItem
{
    int position = 0;
    QString icon;
    QString text;

    friend bool operator==(const ChipItem &, const ChipItem &) = default;
};

// One chip per studio, in the list's order.
QList<ChipItem> studioChips(const QStringList &studios);

template<>
struct ListTraits<ChipItem>
{
    enum Role { IconRole = Qt::UserRole + 1, TextRole };
    using Key = int;
    static Key key(const ChipItem &chip) { return chip.position; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const ChipItem &chip, int role);
};

class ChipListModel : public KeyedListModel<ChipItem>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Chips come from a CreditsModel.")
public:
    using KeyedListModel<ChipItem>::KeyedListModel;
};

} // namespace orvane
