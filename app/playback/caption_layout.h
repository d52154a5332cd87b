#pragma once
// Where and how the caption of the player is drawn: the rectangle that the aspect-fit picture takes in
// the player area, the caption's place at the bottom of that rectangle, and its style from the caption
// settings. The overlay's QML only lays out what this computes.

#include "caption_style.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The picture's rectangle inside an area of `area`, for a picture of `presentation` (16:9 when unknown).
QRectF videoRectangle(const QSizeF &area, const QSizeF &presentation);
// Where the caption's bottom edge lies in an area `areaHeight` tall: `distance` above the picture's bottom
// edge, or above the controls where they reach higher than that edge (`lift` up from the area's bottom).
// A letterboxed picture in a tall window keeps its caption on the picture, never on the bars.
double captionBottom(const QRectF &video, double areaHeight, double distance, double lift);

class CaptionLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Inputs.
    Q_PROPERTY(double areaWidth MEMBER m_areaWidth NOTIFY changed FINAL)
    Q_PROPERTY(double areaHeight MEMBER m_areaHeight NOTIFY changed FINAL)
    // How far the player's controls reach up from the area's bottom while they show; 0 while hidden.
    Q_PROPERTY(double lift MEMBER m_lift NOTIFY changed FINAL)
    Q_PROPERTY(double presentationWidth MEMBER m_presentationWidth NOTIFY changed FINAL)
    Q_PROPERTY(double presentationHeight MEMBER m_presentationHeight NOTIFY changed FINAL)
    Q_PROPERTY(double fontSize MEMBER m_fontSize NOTIFY changed FINAL)
    Q_PROPERTY(double scaledBase MEMBER m_scaledBase NOTIFY changed FINAL)
    Q_PROPERTY(QString background MEMBER m_background NOTIFY changed FINAL)
    Q_PROPERTY(QString position MEMBER m_position NOTIFY changed FINAL)
    Q_PROPERTY(QString captionColor MEMBER m_color NOTIFY changed FINAL)
    Q_PROPERTY(bool captionBold MEMBER m_bold NOTIFY changed FINAL)
    Q_PROPERTY(double captionPlate MEMBER m_plate NOTIFY changed FINAL)
    Q_PROPERTY(QString captionWidth MEMBER m_width NOTIFY changed FINAL)
    // Results.
    Q_PROPERTY(QRectF videoRect READ videoRect NOTIFY changed FINAL)
    Q_PROPERTY(double videoX READ videoX NOTIFY changed FINAL)
    Q_PROPERTY(double videoY READ videoY NOTIFY changed FINAL)
    Q_PROPERTY(double videoWidth READ videoWidth NOTIFY changed FINAL)
    Q_PROPERTY(double videoHeight READ videoHeight NOTIFY changed FINAL)
    Q_PROPERTY(double pointSize READ pointSize NOTIFY changed FINAL)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY changed FINAL)
    Q_PROPERTY(bool plate READ plate NOTIFY changed FINAL)
    Q_PROPERTY(double plateOpacity READ plateOpacity NOTIFY changed FINAL)
    Q_PROPERTY(double plateRadius READ plateRadius CONSTANT FINAL)
    Q_PROPERTY(double horizontalPadding READ horizontalPadding NOTIFY changed FINAL)
    Q_PROPERTY(double verticalPadding READ verticalPadding NOTIFY changed FINAL)
    Q_PROPERTY(double shadowRadius READ shadowRadius NOTIFY changed FINAL)
    // The letters' own shadow as a text style: an outline for the outline background, raised otherwise.
    Q_PROPERTY(int textStyle READ textStyle NOTIFY changed FINAL)
    Q_PROPERTY(int fontWeight READ fontWeight NOTIFY changed FINAL)
    Q_PROPERTY(double sideMargin READ sideMargin NOTIFY changed FINAL)
    Q_PROPERTY(double bottomDistance READ bottomDistance NOTIFY changed FINAL)
    // The caption's bottom edge, in the area's coordinates.
    Q_PROPERTY(double captionBottom READ captionBottom NOTIFY changed FINAL)
    Q_PROPERTY(QString accessibleValue READ accessibleValue NOTIFY changed FINAL)

public:
    using QObject::QObject;

    double plateRadius() const { return 7; }
    QRectF videoRect() const;
    double videoX() const { return videoRect().x(); }
    double videoY() const { return videoRect().y(); }
    double videoWidth() const { return videoRect().width(); }
    double videoHeight() const { return videoRect().height(); }
    double pointSize() const { return caption_style::effectiveSize(m_fontSize) * m_scaledBase / 20; }
    QColor textColor() const { return caption_style::paletteColor(m_color); }
    bool plate() const { return caption_style::countsAsBox(m_background); }
    double plateOpacity() const { return m_plate; }
    double horizontalPadding() const { return plate() ? 10 : 2; }
    double verticalPadding() const { return plate() ? 6 : 0; }
    double shadowRadius() const { return caption_style::countsAsOutline(m_background) ? 3 : 2; }
    int textStyle() const;
    int fontWeight() const { return m_bold ? QFont::Bold : QFont::DemiBold; }
    double sideMargin() const { return caption_style::sideMargin(m_width); }
    double bottomDistance() const { return caption_style::bottomDistance(m_position); }
    double captionBottom() const { return orvane::captionBottom(videoRect(), m_areaHeight, bottomDistance(), m_lift); }
    QString accessibleValue() const;

signals:
    void changed();

private:
    double m_areaWidth = 0;
    double m_areaHeight = 0;
    double m_lift = 0;
    double m_presentationWidth = 0;
    double m_presentationHeight = 0;
    double m_fontSize = 20;
    double m_scaledBase = 20;
    QString m_background = QStringLiteral("box");
    QString m_position = QStringLiteral("standard");
    QString m_color = QStringLiteral("white");
    bool m_bold = true;
    double m_plate = 0.8;
    QString m_width = QStringLiteral("standard");
};

} // namespace orvane
