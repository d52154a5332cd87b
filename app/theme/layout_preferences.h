#pragma once
// The user's wish for the wide layout in a window that is not wide by itself, the layout the chooser
// decided on, and the two gesture rules that the carousels and the tab strip share.

#include <QObject>
#include <QString>

namespace orvane {

class Settings;

class LayoutPreferences : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool forceWide READ forceWide WRITE setForceWide NOTIFY forceWideChanged FINAL)

public:
    // The layout the chooser decided on; views outside any chooser see Phone.
    enum class Mode { Phone, WidePhone, Pad };
    Q_ENUM(Mode)

    static inline const QString forceWideKey = QStringLiteral("layout.forceWide.v1");

    explicit LayoutPreferences(Settings &settings, QObject *parent = nullptr);

    bool forceWide() const { return m_forceWide; }
    // Publishes the value, then stores it.
    void setForceWide(bool on);

    // See horizontalSwipeStep and stripIndex below.
    Q_INVOKABLE static int swipeStep(double dx, double dy, double threshold);
    Q_INVOKABLE static int stripCell(int count, double x, double width);

signals:
    void forceWideChanged();

private:
    void load();

    Settings &m_settings;
    bool m_forceWide = false;
};

using OrvaneLayoutMode = LayoutPreferences::Mode;
// "phone", "widePhone", "pad".
QString rawValue(OrvaneLayoutMode mode);

// A finished drag as a step: +1 (to the next item) for a mainly horizontal drag to the left of at least
// `threshold`, -1 for one to the right, else 0. Infinite or undefined input gives 0.
int horizontalSwipeStep(double dx, double dy, double threshold);

// The cell under `x` in a strip of `count` equal cells with an 8-point inset at each end; a touch on the
// boundary between two cells picks the later one.
int stripIndex(int count, double x, double width);

} // namespace orvane
