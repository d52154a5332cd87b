#pragma once
// What a widget's view draws for one item, in a hero banner or a list row: every text already made, the
// accent, the thumbnail's image source and the link a tap opens. The widget's C++ side makes them from its
// entry; the kit's views only lay them out.

#include "platform/keyed_list_model.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace orvane::widgets {

struct OvCard
{
    Q_GADGET
    QML_VALUE_TYPE(ovCard)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
    // The episode number in digits: a 64-bit number does not fit QML's numbers.
    Q_PROPERTY(QString episode READ episodeText FINAL)
    Q_PROPERTY(QString caption MEMBER caption FINAL)
    Q_PROPERTY(QString badge MEMBER badge FINAL)
    Q_PROPERTY(int rgb MEMBER rgb FINAL)
    Q_PROPERTY(QString picture MEMBER picture FINAL)
    Q_PROPERTY(QString link MEMBER link FINAL)
    Q_PROPERTY(bool showsAction MEMBER showsAction FINAL)

public:
    QString key;   // the item's identity in its list
    QString title; // plain text
    qint64 episode = 0;
    QString caption;
    QString badge;   // empty for none
    int rgb = -1;    // the packed accent, or -1 for none
    QString picture; // the thumbnail's image source, empty for none
    QString link;    // the address a tap opens, empty for none
    bool showsAction = false;

    QString episodeText() const { return QString::number(episode); }
    bool operator==(const OvCard &) const = default;
};

// The accessibility label of a hero or a row: the title, ", episode ", the number, ", " and the caption.
QString cardLabel(const OvCard &card);

} // namespace orvane::widgets

namespace orvane {
template<>
struct ListTraits<widgets::OvCard>
{
    using Key = QString;
    static Key key(const widgets::OvCard &card) { return card.key; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const widgets::OvCard &card, int role);
};
} // namespace orvane

namespace orvane::widgets {

// The rows of a widget list, for a Repeater. Roles: card (the whole `OvCard`).
class OvCardList : public KeyedListModel<OvCard>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a widget's view")
public:
    using KeyedListModel::KeyedListModel;
};

} // namespace orvane::widgets
