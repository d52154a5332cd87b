#pragma once
// What a test of the kit's QML needs before it makes a component: the kit installed over settings, a
// palette, motion settings and a boot animation of the test's own, as the composition root installs it.

#include "app/kit/boot_animation.h"
#include "app/kit/kit_types.h"
#include "app/theme/motion_settings.h"
#include "app/theme/palette_store.h"
#include "platform/clock.h"
#include "platform/settings.h"

namespace orvane::test {

struct KitServices
{
    Settings settings{QString()};
    OrvanePaletteStore palette{settings, nullptr};
    MotionSettings motion{settings, nullptr};
    ManualClock clock;
    BootAnimation boot{false, clock};
    KitInstall kit{palette, motion, boot};
};

} // namespace orvane::test
