#pragma once
// What the profile forms work with, handed over by the composition root before the first QML file loads.

#include <QString>

namespace orvane {

class APIClient;
class Clock;
class CreditStore;
class TaskScope;

struct ProfileServices
{
    APIClient *api = nullptr;
    CreditStore *credits = nullptr;
    Clock *clock = nullptr;
    // Saves, verifications and photo imports run here, so that leaving the screen does not cut them off.
    TaskScope *tasks = nullptr;
    // Screen pixels per point, for the size photos are drawn at.
    double pixelRatio = 1.0;
};

} // namespace orvane
