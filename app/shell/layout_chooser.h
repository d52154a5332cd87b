#pragma once
// Which of the three roots the window shows: the split shell on a pad, the wide-phone shell for a regular
// width (or when forced, or under "--wide-phone-qa"), else the phone root. Decided again whenever an input
// changes, so a window that grows past the regular width switches roots at once.

#include "app/shell/launch_options.h"
#include "app/theme/layout_preferences.h"
#include "platform/device_class.h"

#include <QObject>
#include <QSize>

namespace orvane {

// `widePhone` is the launch's "--wide-phone-qa".
OrvaneLayoutMode chooseLayout(bool widePhone, DeviceIdiom idiom, SizeClass sizeClass, bool forceWide);

class LayoutChooser : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double windowWidth READ windowWidth WRITE setWindowWidth NOTIFY modeChanged FINAL)
    Q_PROPERTY(QString mode READ modeText NOTIFY modeChanged FINAL)
    Q_PROPERTY(int preferredWidth READ preferredWidth CONSTANT FINAL)
    Q_PROPERTY(int preferredHeight READ preferredHeight CONSTANT FINAL)
    // The window shows the gallery of the shared components instead of a root (for the screenshots).
    Q_PROPERTY(bool gallery READ gallery CONSTANT FINAL)
    // The file of the root that suits the mode (the gallery's in its place), beside the window's file.
    Q_PROPERTY(QString rootFile READ rootFile NOTIFY modeChanged FINAL)
    // Whether the root is to be made now. Under the splash, which covers it, the first frame shows the
    // splash alone, and the root is made while that frame is drawn.
    Q_PROPERTY(bool rootWanted READ rootWanted NOTIFY rootWantedChanged FINAL)
public:
    LayoutChooser(LayoutPreferences &preferences, const LaunchOptions &launch, DeviceIdiom idiom,
                  QSize availableScreen = {}, QObject *parent = nullptr);

    double windowWidth() const { return m_width; }
    void setWindowWidth(double width);
    OrvaneLayoutMode mode() const { return m_mode; }
    // "phone", "widePhone" or "pad".
    QString modeText() const { return rawValue(m_mode); }
    // The size a new window opens at: a phone's portrait screen, a wide phone on its side, or a pad's
    // landscape screen, never larger than the screen's free area.
    int preferredWidth() const { return m_preferred.width(); }
    int preferredHeight() const { return m_preferred.height(); }
    bool gallery() const { return m_gallery; }
    QString rootFile() const;
    bool rootWanted() const { return !m_rootHeld; }
    // The root waits for the window's first frame: the launch shows the splash over it.
    void holdRootUntilDrawn();
    // The window has taken its first frame in: a root held for it is wanted now.
    void releaseRoot();

signals:
    void modeChanged();
    void rootWantedChanged();

private:
    void decide();

    LayoutPreferences &m_preferences;
    bool m_widePhone = false;
    bool m_gallery = false;
    DeviceIdiom m_idiom;
    double m_width = 0;
    QSize m_preferred;
    OrvaneLayoutMode m_mode = OrvaneLayoutMode::Phone;
    bool m_rootHeld = false;
};

} // namespace orvane
