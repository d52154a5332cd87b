#include "system_fonts.h"

#include <fontconfig/fontconfig.h>

namespace orvane {

SystemFontsPreload::SystemFontsPreload() : m_thread([] { FcInit(); }) {}

SystemFontsPreload::~SystemFontsPreload() = default;

} // namespace orvane
