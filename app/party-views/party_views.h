#pragma once
// The watch-party model and the screen's lists as QML sees them: the party screen receives them from C++
// and never creates one.

#include "app/party/watch_party_model.h"
#include "platform/keyed_list_model.h"

#include <QtQml/qqml.h>

namespace orvane {

struct WatchPartyModelForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::WatchPartyModel)
    QML_NAMED_ELEMENT(WatchPartyModel)
    QML_UNCREATABLE("A watch party is made by the player screen's C++ side.")
};

struct PartyListModelForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::KeyedListModelBase)
    QML_ANONYMOUS
};

} // namespace orvane
