/*
 * Keeps one layout mode worked out from the launch switch, the kind of device, the window's width
 * and the viewer's preference. Construction, a new width and a changed preference all end in
 * decide, which signals only when the mode differs. Whether the root is wanted yet is a separate
 * state that does not affect the mode.
 */
#include "layout_chooser.h"

namespace orvane {

// The order is the priority: the launch switch wins even on a pad, while forceWide does not, so a
// pad with forceWide stays Pad.
OrvaneLayoutMode chooseLayout(bool widePhone, DeviceIdiom idiom, SizeClass sizeClass, bool forceWide)
{
    if (widePhone)
        return OrvaneLayoutMode::WidePhone;
    if (idiom == DeviceIdiom::Pad)
        return OrvaneLayoutMode::Pad;
    if (sizeClass == SizeClass::Regular || forceWide)
        return OrvaneLayoutMode::WidePhone;
    return OrvaneLayoutMode::Phone;
}

LayoutChooser::LayoutChooser(LayoutPreferences &preferences, const LaunchOptions &launch, DeviceIdiom idiom,
                             QSize availableScreen, QObject *parent)
    : QObject(parent), m_preferences(preferences), m_widePhone(launch.widePhone), m_gallery(launch.cardGallery),
      m_idiom(idiom)
{
    if (m_idiom == DeviceIdiom::Pad)
        m_preferred = QSize(1280, 800);
    else if (m_widePhone)
        m_preferred = QSize(844, 390);
    else
        m_preferred = QSize(390, 844);
    // A default QSize is invalid and would shrink the window to a negative size. With 1366 by 768
    // free, 390 by 844 becomes 390 by 768.
    if (availableScreen.isValid() && !availableScreen.isEmpty())
        m_preferred = m_preferred.boundedTo(availableScreen);
    connect(&m_preferences, &LayoutPreferences::forceWideChanged, this, &LayoutChooser::decide);
    decide();
}

void LayoutChooser::setWindowWidth(double width)
{
    if (m_width == width)
        return;
    m_width = width;
    decide();
}

QString LayoutChooser::rootFile() const
{
    // Comes before the mode, so the gallery stays whatever the width does.
    if (gallery())
        return QStringLiteral("CardGallery.qml");
    switch (m_mode) {
    case OrvaneLayoutMode::Pad:
        return QStringLiteral("SplitShell.qml");
    case OrvaneLayoutMode::WidePhone:
        return QStringLiteral("WidePhoneShell.qml");
    case OrvaneLayoutMode::Phone:
        break;
    }
    return QStringLiteral("NativeRoot.qml");
}

void LayoutChooser::holdRootUntilDrawn()
{
    if (m_rootHeld)
        return;
    m_rootHeld = true;
    emit rootWantedChanged();
}

void LayoutChooser::releaseRoot()
{
    if (!m_rootHeld)
        return;
    m_rootHeld = false;
    emit rootWantedChanged();
}

void LayoutChooser::decide()
{
    const OrvaneLayoutMode mode
        = chooseLayout(m_widePhone, m_idiom, horizontalSizeClass(m_width), m_preferences.forceWide());
    if (mode == m_mode)
        return;
    m_mode = mode;
    emit modeChanged();
}

} // namespace orvane
