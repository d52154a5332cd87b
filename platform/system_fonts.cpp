#include "system_fonts.h"

#include <fontconfig/fontconfig.h>

namespace orvane {

void readSystemFontConfiguration()
{
    FcInit();
}

} // namespace orvane
