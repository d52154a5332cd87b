/*
 * Empty carrier structs register models declared in other headers, so that QML can name them as
 * types. QML cannot create one itself: it reads the instances that the C++ screens and the layout
 * editor hold.
 */
#pragma once
// The list models of the home module, made known to QML under Orvane.Home.

#include "home_layout.h"
#include "home_rows.h"

#include <QtQml/qqml.h>

namespace orvane {

struct HomeSectionListModelForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::HomeSectionListModel)
    QML_NAMED_ELEMENT(HomeSectionListModel)
    QML_UNCREATABLE("Part of the home screen.")
};

struct ContinueListModelForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::ContinueListModel)
    QML_NAMED_ELEMENT(ContinueListModel)
    QML_UNCREATABLE("Part of the home screen.")
};

struct TrendingListModelForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::TrendingListModel)
    QML_NAMED_ELEMENT(TrendingListModel)
    QML_UNCREATABLE("Part of the home screen.")
};

// HomeScreen::forYou and RadarScreen::suggestions both hand out this type, each from an instance
// of its own.
struct SuggestionListModelForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::SuggestionListModel)
    QML_NAMED_ELEMENT(SuggestionListModel)
    QML_UNCREATABLE("Part of the home and For You screens.")
};

struct HomeLayoutRowsForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::HomeLayoutRows)
    QML_NAMED_ELEMENT(HomeLayoutRows)
    QML_UNCREATABLE("Part of the home layout editor.")
};

} // namespace orvane
