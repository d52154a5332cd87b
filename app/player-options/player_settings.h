#pragma once
// The player's stored settings as one object with a property per "player." key, so that every view that
// shows or edits a key binds the same property and a change made anywhere shows everywhere at once. The
// values are read through the shared reading rules; writes go straight to the store. Views that offer a
// list of values read the selected index from here (-1 when the stored value is none of them).

#include "app/playback/caption_style.h"

#include <QColor>
#include <QObject>
#include <QStringList>

namespace orvane {

class Settings;

class PlayerSettings : public QObject
{
    Q_OBJECT

    // The labels of the value lists, in screen order.
    Q_PROPERTY(QStringList colorLabels READ colorLabels CONSTANT FINAL)
    Q_PROPERTY(QStringList colorValues READ colorValues CONSTANT FINAL)
    Q_PROPERTY(QStringList widthLabels READ widthLabels CONSTANT FINAL)
    Q_PROPERTY(QStringList backgroundLabels READ backgroundLabels CONSTANT FINAL)
    Q_PROPERTY(QStringList positionLabels READ positionLabels CONSTANT FINAL)
    Q_PROPERTY(QStringList rateLabels READ rateLabels CONSTANT FINAL)
    Q_PROPERTY(QStringList seekStepLabels READ seekStepLabels CONSTANT FINAL)

    // The caption style.
    Q_PROPERTY(QString captionColor READ captionColor WRITE setCaptionColor NOTIFY captionColorChanged FINAL)
    Q_PROPERTY(int colorIndex READ colorIndex NOTIFY captionColorChanged FINAL)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY captionColorChanged FINAL)
    Q_PROPERTY(bool captionBold READ captionBold WRITE setCaptionBold NOTIFY captionBoldChanged FINAL)
    Q_PROPERTY(double captionPlate READ captionPlate WRITE setCaptionPlate NOTIFY captionPlateChanged FINAL)
    Q_PROPERTY(QString plateText READ plateText NOTIFY captionPlateChanged FINAL)
    Q_PROPERTY(QString captionWidth READ captionWidth WRITE setCaptionWidth NOTIFY captionWidthChanged FINAL)
    Q_PROPERTY(int widthIndex READ widthIndex NOTIFY captionWidthChanged FINAL)
    Q_PROPERTY(double sideMargin READ sideMargin NOTIFY captionWidthChanged FINAL)
    Q_PROPERTY(QString captionBackground READ captionBackground WRITE setCaptionBackground NOTIFY
                   captionBackgroundChanged FINAL)
    Q_PROPERTY(int backgroundIndex READ backgroundIndex NOTIFY captionBackgroundChanged FINAL)
    Q_PROPERTY(bool boxBackground READ boxBackground NOTIFY captionBackgroundChanged FINAL)
    Q_PROPERTY(bool outlineBackground READ outlineBackground NOTIFY captionBackgroundChanged FINAL)
    // The preview's shadow: black at 0.55 for no background, full black otherwise.
    Q_PROPERTY(double previewShadowOpacity READ previewShadowOpacity NOTIFY captionBackgroundChanged FINAL)
    Q_PROPERTY(
        QString captionPosition READ captionPosition WRITE setCaptionPosition NOTIFY captionPositionChanged FINAL)
    Q_PROPERTY(int positionIndex READ positionIndex NOTIFY captionPositionChanged FINAL)
    // The size as stored (NaN when what is stored is no number) and as used.
    Q_PROPERTY(double subtitleSize READ subtitleSize NOTIFY subtitleSizeChanged FINAL)
    Q_PROPERTY(double effectiveSize READ effectiveSize NOTIFY subtitleSizeChanged FINAL)
    Q_PROPERTY(QString sizeText READ sizeText NOTIFY subtitleSizeChanged FINAL)
    Q_PROPERTY(QString sizeDetail READ sizeDetail NOTIFY subtitleSizeChanged FINAL)
    Q_PROPERTY(QString previewDescription READ previewDescription NOTIFY captionPreviewChanged FINAL)
    // The preview card's sample caption in the app's language.
    Q_PROPERTY(QString previewSample READ previewSample CONSTANT FINAL)
    Q_PROPERTY(double previewBottom READ previewBottom NOTIFY captionPositionChanged FINAL)

    // The playback preferences of the extras screen.
    Q_PROPERTY(int rateIndex READ rateIndex NOTIFY defaultRate8Changed FINAL)
    Q_PROPERTY(int seekStepIndex READ seekStepIndex NOTIFY seekStep8Changed FINAL)

    // The screen's own settings, written by the options sheet.
    Q_PROPERTY(double defaultSpeed READ defaultSpeed NOTIFY defaultSpeedChanged FINAL)
    Q_PROPERTY(QString defaultSpeedLabel READ defaultSpeedLabel NOTIFY defaultSpeedChanged FINAL)
    Q_PROPERTY(int defaultSpeedIndex READ defaultSpeedIndex NOTIFY defaultSpeedChanged FINAL)
    Q_PROPERTY(bool autoNext READ autoNext WRITE setAutoNext NOTIFY autoNextChanged FINAL)
    Q_PROPERTY(bool syncProgress READ syncProgress WRITE setSyncProgress NOTIFY syncProgressChanged FINAL)
    Q_PROPERTY(bool guardEnabled READ guardEnabled WRITE setGuardEnabled NOTIFY guardEnabledChanged FINAL)
    Q_PROPERTY(QString guardEpisodesText READ guardEpisodesText NOTIFY guardEpisodesChanged FINAL)
    Q_PROPERTY(QStringList guardEpisodeChoices READ guardEpisodeChoices NOTIFY guardEpisodesChanged FINAL)
    Q_PROPERTY(QString guardMinutesText READ guardMinutesText NOTIFY guardMinutesChanged FINAL)
    Q_PROPERTY(QStringList guardMinuteChoices READ guardMinuteChoices NOTIFY guardMinutesChanged FINAL)

public:
    static inline const QString defaultSpeedKey = QStringLiteral("player.defaultSpeed");
    static inline const QString autoNextKey = QStringLiteral("player.autoNext");
    static inline const QString syncProgressKey = QStringLiteral("player.syncProgress");

    // The values the lists offer, in screen order.
    static const QList<double> &rates();         // the extras' speeds: 0.5 ... 2
    static const QList<double> &seekSteps();     // 5, 10, 15, 30 seconds
    static const QList<double> &defaultSpeeds(); // the sheet's default speeds: 0.75 ... 2
    static const QList<int> &guardEpisodeCounts();
    static const QList<int> &guardMinuteCounts(); // then "Off" (0)

    explicit PlayerSettings(Settings &settings, QObject *parent = nullptr);

    static QStringList colorLabels();
    static QStringList colorValues();
    static QStringList widthLabels();
    static QStringList backgroundLabels();
    static QStringList positionLabels();
    static QStringList rateLabels();
    static QStringList seekStepLabels();
    // The colour of a palette entry by index, for the swatches.
    Q_INVOKABLE static QColor swatchColor(int index);

    QString captionColor() const;
    int colorIndex() const;
    QColor textColor() const { return caption_style::paletteColor(captionColor()); }
    bool captionBold() const;
    double captionPlate() const;
    QString plateText() const { return caption_style::plateText(captionPlate()); }
    QString captionWidth() const;
    int widthIndex() const;
    double sideMargin() const;
    QString captionBackground() const;
    int backgroundIndex() const;
    bool boxBackground() const { return caption_style::countsAsBox(captionBackground()); }
    bool outlineBackground() const { return captionBackground() == QLatin1String("outline"); }
    double previewShadowOpacity() const { return captionBackground() == QLatin1String("none") ? 0.55 : 1.0; }
    QString captionPosition() const;
    int positionIndex() const;
    double subtitleSize() const;
    double effectiveSize() const { return caption_style::effectiveSize(subtitleSize()); }
    QString sizeText() const { return caption_style::sizeText(subtitleSize()); }
    QString sizeDetail() const;
    QString previewDescription() const;
    static QString previewSample();
    // The preview card's distance of the sample from its bottom edge: low 10, standard 36, high 56.
    double previewBottom() const;

    int rateIndex() const;
    int seekStepIndex() const;

    double defaultSpeed() const;
    QString defaultSpeedLabel() const;
    int defaultSpeedIndex() const;
    bool autoNext() const;
    bool syncProgress() const;
    bool guardEnabled() const;
    // The episode count as the guard applies it, 2 ... 8.
    int shownGuardEpisodes() const;
    QString guardEpisodesText() const;
    QStringList guardEpisodeChoices() const;
    double guardMinutes() const;
    QString guardMinutesText() const;
    QStringList guardMinuteChoices() const;

    void setCaptionColor(const QString &raw);
    void setCaptionBold(bool bold);
    void setCaptionPlate(double plate);
    void setCaptionWidth(const QString &raw);
    void setCaptionBackground(const QString &raw);
    void setCaptionPosition(const QString &raw);
    void setAutoNext(bool on);
    void setSyncProgress(bool on);
    void setGuardEnabled(bool on);

    // The controls' writes by index into their lists.
    Q_INVOKABLE void chooseColor(int index);
    Q_INVOKABLE void chooseWidth(int index);
    Q_INVOKABLE void chooseBackground(int index);
    Q_INVOKABLE void choosePosition(int index);
    // Held to 14 ... 40; a value that is not finite is stored as 20.
    Q_INVOKABLE void setSubtitleSize(double points);
    Q_INVOKABLE void resetSubtitleSize();
    Q_INVOKABLE void chooseRate(int index);
    Q_INVOKABLE void chooseSeekStep(int index);
    Q_INVOKABLE void chooseGuardEpisodes(int index);
    // The minute choices, then "Off" at the end.
    Q_INVOKABLE void chooseGuardMinutes(int index);
    Q_INVOKABLE void storeDefaultSpeed(double speed);
    // Every caption key back to its default, in the documented order.
    Q_INVOKABLE void resetCaptions();
    // 1x and 10 s.
    Q_INVOKABLE void resetExtras();

signals:
    void captionColorChanged();
    void captionBoldChanged();
    void captionPlateChanged();
    void captionWidthChanged();
    void captionBackgroundChanged();
    void captionPositionChanged();
    void subtitleSizeChanged();
    void captionPreviewChanged();
    void defaultRate8Changed();
    void seekStep8Changed();
    void defaultSpeedChanged();
    void autoNextChanged();
    void syncProgressChanged();
    void guardEnabledChanged();
    void guardEpisodesChanged();
    void guardMinutesChanged();

private:
    void announce(const QString &key);
    QString storedText(const QString &key, const QString &fallback) const;
    // A stored real or integer; `fallback` when absent; NaN when something else is stored.
    double storedNumber(const QString &key, double fallback) const;

    Settings &m_settings;
};

// "0.5x", "0.75x", "1x", "1.2x", "1.5x", "2x": two significant digits.
QString speedLabel(double speed);
// The index of the entry equal to `value`, or -1.
int exactIndex(const QList<double> &values, double value);
// A choice's title, with " · Selected" when it is the current one.
QString choiceTitle(const QString &title, bool selected);

} // namespace orvane
