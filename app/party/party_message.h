#pragma once
// One line of a watch party's chat, as the service lists it. The id is made on the device from the line's
// place in the list, its name and its text, since the service gives its lines none.

#include <QMetaType>
#include <QString>

namespace orvane {

struct PartyMessage
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString text MEMBER text FINAL)
public:
    QString id;
    QString name;
    QString text;

    friend bool operator==(const PartyMessage &, const PartyMessage &) = default;
};

} // namespace orvane

Q_DECLARE_METATYPE(orvane::PartyMessage)
