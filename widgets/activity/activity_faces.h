#pragma once
// What the downloads activity window draws from the app's latest state: the texts, the symbol and the
// bar of its lock-screen, expanded, compact and minimal forms. A pure function of the state and of
// whether the state has gone stale.

#include "shared/download_activity_attributes.h"

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace orvane::widgets {

struct ActivityFaces
{
    Q_GADGET
    QML_VALUE_TYPE(activityFaces)
    Q_PROPERTY(QString header MEMBER header CONSTANT FINAL)
    Q_PROPERTY(QString shortHeader MEMBER shortHeader CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString counts MEMBER counts CONSTANT FINAL)
    Q_PROPERTY(QString compactCounts MEMBER compactCounts CONSTANT FINAL)
    Q_PROPERTY(QString episodeLine MEMBER episodeLine CONSTANT FINAL)
    Q_PROPERTY(QString phaseLine MEMBER phaseLine CONSTANT FINAL)
    Q_PROPERTY(QString expandedLine MEMBER expandedLine CONSTANT FINAL)
    Q_PROPERTY(QString percent MEMBER percent CONSTANT FINAL)
    Q_PROPERTY(double progress MEMBER progress CONSTANT FINAL)
    Q_PROPERTY(QString attention MEMBER attention CONSTANT FINAL)
    Q_PROPERTY(QString headerSymbol MEMBER headerSymbol CONSTANT FINAL)
    Q_PROPERTY(QString compactSymbol MEMBER compactSymbol CONSTANT FINAL)
    Q_PROPERTY(QString minimalSymbol MEMBER minimalSymbol CONSTANT FINAL)
    Q_PROPERTY(QColor accent MEMBER accent CONSTANT FINAL)
    Q_PROPERTY(QColor attentionColor MEMBER attentionColor CONSTANT FINAL)
    Q_PROPERTY(QString link MEMBER link CONSTANT FINAL)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT FINAL)
public:
    QString header = QStringLiteral("OrvaneAnime · Downloads");
    QString shortHeader = QStringLiteral("ORVANE");
    QString title;
    QString counts;        // "3 / 10" on the lock screen
    QString compactCounts; // "3/10" in the expanded form
    QString episodeLine;   // "Episode 4"
    QString phaseLine;     // the phase, or the lock screen's stale text
    QString expandedLine;  // "EP 4 · <phase>", or the expanded form's stale text in place of the phase
    QString percent;       // "50%": the fraction dropped
    double progress = 0;   // for the bars and the gauge, within 0 to 1
    QString attention;     // empty unless an item failed
    QString headerSymbol = QStringLiteral("arrow.down.circle.fill");
    QString compactSymbol;
    QString minimalSymbol = QStringLiteral("arrow.down");
    QColor accent = QColor::fromRgbF(0.67f, 0.43f, 1.0f); // the activity's one colour
    QColor attentionColor = QColor(0xff, 0x95, 0x00);     // the platform's orange, for the failed line
    QString link;                                         // every form opens the downloads screen
    QString accessibleName;
};

ActivityFaces activityFaces(const DownloadActivityAttributes::ContentState &state, bool stale);

} // namespace orvane::widgets
