/*
 * Classes the device and the window by comparing a length with a fixed threshold, where a length
 * equal to the threshold counts as the larger class.
 */
#include "device_class.h"

#include <QScreen>

namespace orvane {

DeviceIdiom idiomFor(qreal shorterScreenSide)
{
    return shorterScreenSide < padShorterSide ? DeviceIdiom::Phone : DeviceIdiom::Pad;
}

DeviceIdiom deviceIdiom(const QScreen *screen)
{
    const QByteArray forced = qgetenv("ORVANE_IDIOM");
    if (forced == "phone")
        return DeviceIdiom::Phone;
    if (forced == "pad")
        return DeviceIdiom::Pad;
    if (!screen)
        return DeviceIdiom::Pad;
    // Taking the shorter side makes rotation irrelevant: 800 x 590 and 590 x 800 are both a phone.
    const QSize size = screen->size();
    return idiomFor(qMin(size.width(), size.height()));
}

SizeClass horizontalSizeClass(qreal windowWidth)
{
    return windowWidth >= regularWidth ? SizeClass::Regular : SizeClass::Compact;
}

} // namespace orvane
