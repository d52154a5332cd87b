/*
 * Joins a card's texts into its accessibility label and gives list models a single role,
 * Qt::UserRole, under which QML reads the whole card as `card`.
 */
#include "card.h"

namespace orvane::widgets {

QString cardLabel(const OvCard &card)
{
    return card.title + QStringLiteral(", episode ") + QString::number(card.episode) + QStringLiteral(", ")
        + card.caption;
}

} // namespace orvane::widgets

namespace orvane {

QHash<int, QByteArray> ListTraits<widgets::OvCard>::roleNames()
{
    return {{Qt::UserRole, "card"}};
}

QVariant ListTraits<widgets::OvCard>::data(const widgets::OvCard &card, int role)
{
    return role == Qt::UserRole ? QVariant::fromValue(card) : QVariant();
}

} // namespace orvane
