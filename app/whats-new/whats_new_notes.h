#pragma once
// The release notes of a build as What's New lists them: each bullet line becomes an item with a symbol
// picked by keyword, a title and an optional detail. Notes that carry a Hungarian section are read from
// that section alone, whatever the interface language.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orvane {

struct WhatsNewItem
{
    Q_GADGET
    QML_VALUE_TYPE(whatsNewItem)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT FINAL)
public:
    QString symbol;
    QString title;
    QString detail; // empty for an item of one line
    friend bool operator==(const WhatsNewItem &, const WhatsNewItem &) = default;
};

// A title without a colon to end it is cut after this many characters; the rest is the detail.
inline constexpr int whatsNewTitleGraphemes = 44;

// The symbol for a note's text: the first keyword of the table that the text contains, "sparkles" for none.
QString whatsNewSymbol(const QString &text);
// One trimmed note line as an item; none for a line without the bullet or with nothing after it.
std::optional<WhatsNewItem> whatsNewItem(const QString &line);
// The items of a build's note lines, in their order.
QList<WhatsNewItem> parseNotes(const QStringList &lines);

} // namespace orvane
