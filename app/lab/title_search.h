#pragma once
// How the lab's pickers search the catalogue.

#include "app/client/anime.h"

#include <QList>
#include <QString>

namespace orvane {

// With a query (spaces and tabs trimmed at both ends; a line break stays part of it) every title whose
// name contains it, ignoring case by the locale's rules, in catalogue order and without a limit; without
// one the first `firstTitles` titles.
QList<Anime> labTitleSearch(const QList<Anime> &titles, const QString &query, qsizetype firstTitles);

} // namespace orvane
