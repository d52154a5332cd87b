/*
 * Gives QML one object whose texts are plain string members, filled in when the object is built
 * and exposed through properties of the same name. The tab list is the exception: a getter
 * assembles it from three of those members. Since the properties are CONSTANT, QML reads them
 * without listening for changes, so a text must keep its initial value for the life of the object.
 * The object holds wording only; the values and switches that the texts describe live in
 * PlayerSettings.
 */
#pragma once
// The fixed English texts of the player's options sheet and its two settings screens, for QML to show.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// As a QML singleton it is created by the engine through its default constructor, so it cannot
// depend on constructor arguments. A new text needs two entries with matching names: the member
// with its literal and the Q_PROPERTY line, without which QML cannot see it.
class PlayerTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList tabLabels READ tabLabels CONSTANT FINAL)
    Q_PROPERTY(QString sheetTitle MEMBER sheetTitle CONSTANT FINAL)
    Q_PROPERTY(QString done MEMBER done CONSTANT FINAL)
    Q_PROPERTY(QString nextEpisode MEMBER nextEpisode CONSTANT FINAL)
    Q_PROPERTY(QString restartEpisode MEMBER restartEpisode CONSTANT FINAL)
    Q_PROPERTY(QString chapters MEMBER chapters CONSTANT FINAL)
    Q_PROPERTY(QString chaptersFootnote MEMBER chaptersFootnote CONSTANT FINAL)
    Q_PROPERTY(QString tab MEMBER tab CONSTANT FINAL)
    Q_PROPERTY(QString tabEpisode MEMBER tabEpisode CONSTANT FINAL)
    Q_PROPERTY(QString tabSubtitles MEMBER tabSubtitles CONSTANT FINAL)
    Q_PROPERTY(QString tabPlayback MEMBER tabPlayback CONSTANT FINAL)
    Q_PROPERTY(QString subtitleSize MEMBER subtitleSize CONSTANT FINAL)
    Q_PROPERTY(QString subtitlePreview MEMBER subtitlePreview CONSTANT FINAL)
    Q_PROPERTY(QString resetSize MEMBER resetSize CONSTANT FINAL)
    Q_PROPERTY(QString backgroundCaption MEMBER backgroundCaption CONSTANT FINAL)
    Q_PROPERTY(QString positionCaption MEMBER positionCaption CONSTANT FINAL)
    Q_PROPERTY(QString background MEMBER background CONSTANT FINAL)
    Q_PROPERTY(QString position MEMBER position CONSTANT FINAL)
    Q_PROPERTY(QString timingOffset MEMBER timingOffset CONSTANT FINAL)
    Q_PROPERTY(QString earlier MEMBER earlier CONSTANT FINAL)
    Q_PROPERTY(QString later MEMBER later CONSTANT FINAL)
    Q_PROPERTY(QString track MEMBER track CONSTANT FINAL)
    Q_PROPERTY(QString saveSubtitles MEMBER saveSubtitles CONSTANT FINAL)
    Q_PROPERTY(QString speed MEMBER speed CONSTANT FINAL)
    Q_PROPERTY(QString speedDetail MEMBER speedDetail CONSTANT FINAL)
    Q_PROPERTY(QString defaultSpeed MEMBER defaultSpeed CONSTANT FINAL)
    Q_PROPERTY(QString defaultSpeedDetail MEMBER defaultSpeedDetail CONSTANT FINAL)
    Q_PROPERTY(QString qualityLimit MEMBER qualityLimit CONSTANT FINAL)
    Q_PROPERTY(QString sourceDependent MEMBER sourceDependent CONSTANT FINAL)
    Q_PROPERTY(QString autoNext MEMBER autoNext CONSTANT FINAL)
    Q_PROPERTY(QString autoNextDetail MEMBER autoNextDetail CONSTANT FINAL)
    Q_PROPERTY(QString syncProgress MEMBER syncProgress CONSTANT FINAL)
    Q_PROPERTY(QString syncProgressDetail MEMBER syncProgressDetail CONSTANT FINAL)
    Q_PROPERTY(QString sleepTimer MEMBER sleepTimer CONSTANT FINAL)
    Q_PROPERTY(QString guard MEMBER guard CONSTANT FINAL)
    Q_PROPERTY(QString guardDetail MEMBER guardDetail CONSTANT FINAL)
    Q_PROPERTY(QString askAfter MEMBER askAfter CONSTANT FINAL)
    Q_PROPERTY(QString longPlayback MEMBER longPlayback CONSTANT FINAL)
    Q_PROPERTY(QString shareEpisode MEMBER shareEpisode CONSTANT FINAL)
    Q_PROPERTY(QString studioTitle MEMBER studioTitle CONSTANT FINAL)
    Q_PROPERTY(QString colour MEMBER colour CONSTANT FINAL)
    Q_PROPERTY(QString colourNote MEMBER colourNote CONSTANT FINAL)
    Q_PROPERTY(QString text MEMBER text CONSTANT FINAL)
    Q_PROPERTY(QString boldCaptions MEMBER boldCaptions CONSTANT FINAL)
    Q_PROPERTY(QString size MEMBER size CONSTANT FINAL)
    Q_PROPERTY(QString lineWidth MEMBER lineWidth CONSTANT FINAL)
    Q_PROPERTY(QString plate MEMBER plate CONSTANT FINAL)
    Q_PROPERTY(QString plateOpacity MEMBER plateOpacity CONSTANT FINAL)
    Q_PROPERTY(QString resetCaptions MEMBER resetCaptions CONSTANT FINAL)
    Q_PROPERTY(QString studioSample MEMBER studioSample CONSTANT FINAL)
    Q_PROPERTY(QString liveSample MEMBER liveSample CONSTANT FINAL)
    Q_PROPERTY(QString extrasTitle MEMBER extrasTitle CONSTANT FINAL)
    Q_PROPERTY(QString extrasSpeedHeader MEMBER extrasSpeedHeader CONSTANT FINAL)
    Q_PROPERTY(QString extrasSpeedLabel MEMBER extrasSpeedLabel CONSTANT FINAL)
    Q_PROPERTY(QString extrasSpeedNote MEMBER extrasSpeedNote CONSTANT FINAL)
    Q_PROPERTY(QString extrasStepHeader MEMBER extrasStepHeader CONSTANT FINAL)
    Q_PROPERTY(QString extrasStepLabel MEMBER extrasStepLabel CONSTANT FINAL)
    Q_PROPERTY(QString extrasStepNote MEMBER extrasStepNote CONSTANT FINAL)
    Q_PROPERTY(QString extrasReset MEMBER extrasReset CONSTANT FINAL)

public:
    using QObject::QObject;

    // The order here is the order of the tabs, so a view that selects by index depends on it: 0 is
    // Episode, 1 Subtitles, 2 Playback. Reading the members keeps each label equal to its single
    // text.
    QStringList tabLabels() const { return {tabEpisode, tabSubtitles, tabPlayback}; }

    // The members are public and not const, but assigning one from C++ would leave QML bindings
    // showing the old text, because a CONSTANT property has no change signal.
    QString sheetTitle = QStringLiteral("Player");
    QString done = QStringLiteral("Done");
    QString nextEpisode = QStringLiteral("Next episode");
    QString restartEpisode = QStringLiteral("Restart episode");
    QString chapters = QStringLiteral("Chapters");
    // Describes behaviour, so it has to be reworded if chapter markers ever get another source.
    QString chaptersFootnote = QStringLiteral("Markers come from the intro and outro ranges of the episode.");
    QString tab = QStringLiteral("Tab");
    QString tabEpisode = QStringLiteral("Episode");
    QString tabSubtitles = QStringLiteral("Subtitles");
    QString tabPlayback = QStringLiteral("Playback");
    // PlayerSettings has properties of the same name here and for defaultSpeed, autoNext and
    // syncProgress. There they are the stored values; here they are labels, so a binding must pick
    // the right object.
    QString subtitleSize = QStringLiteral("Subtitle size");
    QString subtitlePreview = QStringLiteral("Subtitle preview");
    QString resetSize = QStringLiteral("Reset size");
    // The capitals are part of the text itself; the entries in ordinary case are the separate
    // background and position members below.
    QString backgroundCaption = QStringLiteral("BACKGROUND");
    QString positionCaption = QStringLiteral("POSITION");
    QString background = QStringLiteral("Background");
    QString position = QStringLiteral("Position");
    QString timingOffset = QStringLiteral("Timing offset");
    QString earlier = QStringLiteral("Earlier");
    QString later = QStringLiteral("Later");
    QString track = QStringLiteral("Track");
    QString saveSubtitles = QStringLiteral("Save the subtitles");
    QString speed = QStringLiteral("Speed");
    // Sets the current speed apart from the default speed below, which is about episodes still to
    // come.
    QString speedDetail = QStringLiteral("Applies right now");
    QString defaultSpeed = QStringLiteral("Default speed");
    QString defaultSpeedDetail = QStringLiteral("Every new episode starts here");
    QString qualityLimit = QStringLiteral("Quality limit");
    QString sourceDependent = QStringLiteral("Source dependent");
    QString autoNext = QStringLiteral("Play the next episode");
    QString autoNextDetail = QStringLiteral("A countdown starts at the end");
    QString syncProgress = QStringLiteral("Sync viewing progress");
    // ProgressSync posts only while a user is present, so without an account the switch has no
    // effect even when it is on.
    QString syncProgressDetail = QStringLiteral("Uses the website account");
    QString sleepTimer = QStringLiteral("Sleep timer");
    QString guard = QStringLiteral("Are you still watching?");
    QString guardDetail = QStringLiteral("Pauses and closes when nobody answers");
    QString askAfter = QStringLiteral("Ask after");
    QString longPlayback = QStringLiteral("Long playback check");
    QString shareEpisode = QStringLiteral("Share this episode");
    // Same wording as tabSubtitles but a separate member, so the screen title can change without
    // renaming the tab. The same holds for extrasTitle and tabPlayback.
    QString studioTitle = QStringLiteral("Subtitles");
    QString colour = QStringLiteral("Colour");
    // Mentions colours by name, and nothing ties them to PlayerSettings::colorLabels; check this
    // sentence when the palette changes.
    QString colourNote = QStringLiteral("Yellow and cyan stay readable on bright scenes; white is the classic look.");
    QString text = QStringLiteral("Text");
    QString boldCaptions = QStringLiteral("Bold captions");
    QString size = QStringLiteral("Size");
    QString lineWidth = QStringLiteral("Line width");
    QString plate = QStringLiteral("Plate");
    QString plateOpacity = QStringLiteral("Plate opacity");
    QString resetCaptions = QStringLiteral("Reset captions to defaults");
    // A Hungarian sentence, unlike the other texts. Its accented letters need the source file to
    // be read as UTF-8. It is fixed, whereas PlayerSettings::previewSample follows the app's
    // language.
    QString studioSample = QStringLiteral("Így fog kinézni a felirat.");
    QString liveSample = QStringLiteral("Caption sample");
    QString extrasTitle = QStringLiteral("Playback");
    // The extras speed is not the sheet's default speed under another title: PlayerSettings
    // announces it through defaultRate8Changed and the sheet's through defaultSpeedChanged.
    QString extrasSpeedHeader = QStringLiteral("Default speed");
    QString extrasSpeedLabel = QStringLiteral("Every new episode starts at");
    // The two literals are joined into one string, so the space that ends the first one is what
    // separates "is" from "remembered".
    QString extrasSpeedNote = QStringLiteral("The player applies this speed when an episode starts. Nothing is "
                                             "remembered per series yet — that arrives with the watchlist sync.");
    QString extrasStepHeader = QStringLiteral("Double-tap seek");
    QString extrasStepLabel = QStringLiteral("Jump length");
    // "This much" refers to the jump length chosen on the same screen, so the note only makes
    // sense next to that list.
    QString extrasStepNote
        = QStringLiteral("Double-tap the left or right half of the video to jump back or forward by this much.");
    // The two values are written out by hand and have to match what PlayerSettings::resetExtras
    // stores. The sign is ×, while speedLabel writes a plain x.
    QString extrasReset = QStringLiteral("Reset to 1× and 10 s");
};

} // namespace orvane
