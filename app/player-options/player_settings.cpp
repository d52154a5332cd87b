/*
 * Translates between the raw values in Settings and the rows, labels and numbers the settings
 * sheet shows. Nothing is cached: each getter reads the store again, and the setters only write.
 * The change signals come from announce(), which listens to Settings::changed, so a write made
 * elsewhere reaches the sheet in the same way. A missing key reads as its default, while a value
 * that fits no row generally shows as index -1.
 */
#include "player_settings.h"

#include "app/playback/playback_preferences.h"
#include "app/playback/watch_guard.h"
#include "platform/language.h"
#include "platform/settings.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace orvane {

namespace cs = caption_style;

namespace {

// Keeps the list's order, so a label's position can be handed back to storeEntry() for the same
// list.
QStringList labels(const QList<cs::Entry> &list)
{
    QStringList result;
    for (const cs::Entry &entry : list)
        result.append(entry.label);
    return result;
}

// Gives -1 for a raw value the list does not have, so that no row is shown as chosen.
int indexOf(const QList<cs::Entry> &list, const QString &stored)
{
    return int(cs::entryIndex(list, stored).value_or(-1));
}

// Writes the raw value of the entry at `index`, when there is one.
void storeEntry(Settings &settings, const QString &key, const QList<cs::Entry> &list, int index)
{
    if (index >= 0 && index < list.size())
        settings.setText(key, list.at(index).raw);
}

// How far a stored default speed may lie from a listed one and still count as that row.
constexpr double sameSpeed = 0.001;

} // namespace

QString speedLabel(double speed)
{
    // The C library's formatting, which rounds an exact half to even (1.25 reads 1.2x); Qt's own rounds up.
    char text[32];
    // The precision counts significant digits, not decimals, and trailing zeros are dropped: 0.75
    // gives "0.75x" and 2.0 gives "2x".
    std::snprintf(text, sizeof text, "%.2gx", speed);
    return QString::fromLatin1(text);
}

// Plain equality, with -1 when nothing matches. The NaN that storedNumber() returns for an
// unusable value equals nothing, so it ends up as -1 too.
int exactIndex(const QList<double> &values, double value)
{
    return int(values.indexOf(value));
}

QString choiceTitle(const QString &title, bool selected)
{
    return selected ? title + QStringLiteral(" · Selected") : title;
}

// rateLabels() spells these out by hand in the same order; a change here must be made there as
// well.
const QList<double> &PlayerSettings::rates()
{
    static const QList<double> list{0.5, 0.75, 1.0, 1.25, 1.5, 2.0};
    return list;
}

const QList<double> &PlayerSettings::seekSteps()
{
    static const QList<double> list{5, 10, 15, 30};
    return list;
}

// Read by PlayerOptionsModel too, for its labels and for the speed that a row stores.
const QList<double> &PlayerSettings::defaultSpeeds()
{
    static const QList<double> list{0.75, 1.0, 1.25, 1.5, 2.0};
    return list;
}

const QList<int> &PlayerSettings::guardEpisodeCounts()
{
    static const QList<int> list{2, 3, 4, 5, 6, 8};
    return list;
}

// The sheet adds an "Off" row after these, so the index equal to this list's size is taken as
// well.
const QList<int> &PlayerSettings::guardMinuteCounts()
{
    static const QList<int> list{60, 90, 120, 150, 180, 240};
    return list;
}

PlayerSettings::PlayerSettings(Settings &settings, QObject *parent) : QObject(parent), m_settings(settings)
{
    connect(&m_settings, &Settings::changed, this, &PlayerSettings::announce);
}

// Maps a stored key to the signals of the properties read from it. The background and position
// keys also announce the preview, since previewDescription() is put together from both. A key that
// is not listed here is ignored, so a new setting needs its branch or its views will not update.
void PlayerSettings::announce(const QString &key)
{
    if (key == cs::colorKey)
        emit captionColorChanged();
    else if (key == cs::boldKey)
        emit captionBoldChanged();
    else if (key == cs::plateKey)
        emit captionPlateChanged();
    else if (key == cs::widthKey)
        emit captionWidthChanged();
    else if (key == cs::backgroundKey)
        emit captionBackgroundChanged(), emit captionPreviewChanged();
    else if (key == cs::positionKey)
        emit captionPositionChanged(), emit captionPreviewChanged();
    else if (key == cs::sizeKey)
        emit subtitleSizeChanged();
    else if (key == defaultRateKey)
        emit defaultRate8Changed();
    else if (key == seekStepKey)
        emit seekStep8Changed();
    else if (key == defaultSpeedKey)
        emit defaultSpeedChanged();
    else if (key == autoNextKey)
        emit autoNextChanged();
    else if (key == syncProgressKey)
        emit syncProgressChanged();
    else if (key == WatchGuard::enabledKey)
        emit guardEnabledChanged();
    else if (key == WatchGuard::episodesKey)
        emit guardEpisodesChanged();
    else if (key == WatchGuard::minutesKey)
        emit guardMinutesChanged();
}

// The fallback stands in only for a missing key, not for a stored value of the wrong kind.
QString PlayerSettings::storedText(const QString &key, const QString &fallback) const
{
    if (!m_settings.contains(key))
        return fallback;
    // Something other than a text is no raw value of any list.
    return m_settings.text(key).value_or(QString());
}

// Accepts a number stored as real or as integer, so an integer 150 reads as 150.0. A key that
// holds neither gives NaN rather than the fallback; callers that need a usable number must check
// for it.
double PlayerSettings::storedNumber(const QString &key, double fallback) const
{
    if (!m_settings.contains(key))
        return fallback;
    if (const auto real = m_settings.real(key))
        return *real;
    if (const auto integer = m_settings.integer(key))
        return double(*integer);
    return std::numeric_limits<double>::quiet_NaN();
}

QStringList PlayerSettings::colorLabels()
{
    return labels(cs::palette());
}

QStringList PlayerSettings::colorValues()
{
    // Runs parallel to colorLabels(): the same index names the same palette entry in both.
    QStringList result;
    for (const cs::Entry &entry : cs::palette())
        result.append(entry.raw);
    return result;
}

QStringList PlayerSettings::widthLabels()
{
    return labels(cs::widths());
}

QStringList PlayerSettings::backgroundLabels()
{
    return labels(cs::backgrounds());
}

QStringList PlayerSettings::positionLabels()
{
    return labels(cs::positions());
}

// Written out instead of using speedLabel(), which would show 1.25 with one decimal.
QStringList PlayerSettings::rateLabels()
{
    return {QStringLiteral("0.5×"),  QStringLiteral("0.75×"), QStringLiteral("1×"),
            QStringLiteral("1.25×"), QStringLiteral("1.5×"),  QStringLiteral("2×")};
}

QStringList PlayerSettings::seekStepLabels()
{
    QStringList result;
    for (double step : seekSteps())
        result.append(QString::number(int(step)) + QStringLiteral(" s"));
    return result;
}

QColor PlayerSettings::swatchColor(int index)
{
    const auto &list = cs::palette();
    // An index outside the palette is passed on as an empty raw value instead of reading past the
    // list.
    return cs::paletteColor(index >= 0 && index < list.size() ? list.at(index).raw : QString());
}

QString PlayerSettings::captionColor() const
{
    return storedText(cs::colorKey, cs::defaultColor);
}

int PlayerSettings::colorIndex() const
{
    return indexOf(cs::palette(), captionColor());
}

bool PlayerSettings::captionBold() const
{
    return m_settings.flag(cs::boldKey, cs::defaultBold);
}

// Replaces NaN and infinity with the default, so callers get a finite number.
double PlayerSettings::captionPlate() const
{
    const double plate = storedNumber(cs::plateKey, cs::defaultPlate);
    return std::isfinite(plate) ? plate : cs::defaultPlate;
}

QString PlayerSettings::captionWidth() const
{
    return storedText(cs::widthKey, cs::defaultWidth);
}

int PlayerSettings::widthIndex() const
{
    return indexOf(cs::widths(), captionWidth());
}

double PlayerSettings::sideMargin() const
{
    static constexpr double margins[] = {54, 16, 4};
    // The table follows the order of cs::widths() and must have an entry for each width there. An
    // unknown stored width takes the middle value, 16, although widthIndex() reports -1 for it.
    return margins[cs::entryIndex(cs::widths(), captionWidth()).value_or(1)];
}

QString PlayerSettings::captionBackground() const
{
    return storedText(cs::backgroundKey, cs::defaultBackground);
}

int PlayerSettings::backgroundIndex() const
{
    return indexOf(cs::backgrounds(), captionBackground());
}

QString PlayerSettings::captionPosition() const
{
    return storedText(cs::positionKey, cs::defaultPosition);
}

int PlayerSettings::positionIndex() const
{
    return indexOf(cs::positions(), captionPosition());
}

// Unlike captionPlate() this does not filter the number: a stored value of the wrong kind comes
// out as NaN.
double PlayerSettings::subtitleSize() const
{
    return storedNumber(cs::sizeKey, cs::defaultSize);
}

QString PlayerSettings::sizeDetail() const
{
    // The conversion to int cuts the fraction: 19.8 would read as 19.
    return QString::number(int(effectiveSize())) + QStringLiteral(" pt on this device");
}

QString PlayerSettings::previewDescription() const
{
    return cs::previewDescription(captionBackground(), captionPosition());
}

QString PlayerSettings::previewSample()
{
    return bilingualText(QStringLiteral("This is how the caption will look."),
                         QStringLiteral("Így fog kinézni a felirat."));
}

double PlayerSettings::previewBottom() const
{
    static constexpr double distances[] = {10, 36, 56};
    // Follows the order of cs::positions() in the same way as the margins do for the widths; an
    // unknown position gives 36.
    return distances[cs::entryIndex(cs::positions(), captionPosition()).value_or(1)];
}

// With nothing stored, 1.0 is looked up and gives index 2.
int PlayerSettings::rateIndex() const
{
    return exactIndex(rates(), storedNumber(defaultRateKey, 1.0));
}

int PlayerSettings::seekStepIndex() const
{
    return exactIndex(seekSteps(), storedNumber(seekStepKey, 10.0));
}

// Always finite, so the label and the row search can use it without a check.
double PlayerSettings::defaultSpeed() const
{
    const double speed = storedNumber(defaultSpeedKey, 1.0);
    return std::isfinite(speed) ? speed : 1.0;
}

QString PlayerSettings::defaultSpeedLabel() const
{
    return speedLabel(defaultSpeed());
}

int PlayerSettings::defaultSpeedIndex() const
{
    const auto &speeds = defaultSpeeds();
    const double stored = defaultSpeed();
    // Searches with a tolerance, unlike rateIndex(): a stored 1.2504 is 0.0004 away from 1.25 and
    // gives index 2. A stored 0.5 is near no row and gives -1.
    const auto found = std::find_if(speeds.begin(), speeds.end(),
                                    [stored](double speed) { return std::abs(speed - stored) < sameSpeed; });
    return found == speeds.end() ? -1 : int(found - speeds.begin());
}

bool PlayerSettings::autoNext() const
{
    return m_settings.flag(autoNextKey, true);
}

bool PlayerSettings::syncProgress() const
{
    return m_settings.flag(syncProgressKey, true);
}

bool PlayerSettings::guardEnabled() const
{
    return m_settings.flag(WatchGuard::enabledKey, true);
}

int PlayerSettings::shownGuardEpisodes() const
{
    // Clamped while still 64 bits wide, so a huge stored number becomes 8 instead of wrapping in
    // the conversion to int. Nothing stored gives 4, and 0 gives 2.
    return int(std::clamp<qint64>(m_settings.integer(WatchGuard::episodesKey).value_or(4), 2, 8));
}

QString PlayerSettings::guardEpisodesText() const
{
    return countedNoun(shownGuardEpisodes(), QStringLiteral("episode"), QStringLiteral("episodes"));
}

// Marks the row that equals the clamped count. A stored 7 is within the range but has no row, so
// no choice is marked.
QStringList PlayerSettings::guardEpisodeChoices() const
{
    QStringList result;
    for (int count : guardEpisodeCounts())
        result.append(choiceTitle(countedNoun(count, QStringLiteral("episode"), QStringLiteral("episodes")),
                                  count == shownGuardEpisodes()));
    return result;
}

// May be NaN, zero or negative; the text and the choices below each deal with that themselves.
double PlayerSettings::guardMinutes() const
{
    return storedNumber(WatchGuard::minutesKey, 150);
}

QString PlayerSettings::guardMinutesText() const
{
    // A stored value that is no finite number reads as off, like 0: the sheet itself never stores one.
    const double minutes = guardMinutes();
    if (!std::isfinite(minutes) || minutes <= 0)
        return QStringLiteral("Off");
    // Limited before the conversion, because turning a double beyond the int range into an int is
    // undefined. A stored 90.5 is cut to 90 and reads "1 h 30 min".
    return WatchGuard::durationText(int(std::min(minutes, double(std::numeric_limits<int>::max()))));
}

QStringList PlayerSettings::guardMinuteChoices() const
{
    const double stored = guardMinutes();
    QStringList result;
    for (int minutes : guardMinuteCounts())
        result.append(choiceTitle(WatchGuard::durationText(minutes), stored == minutes));
    // Written as a negation so that NaN, for which each ordering comparison is false, marks "Off"
    // just as 0 and negative values do.
    result.append(choiceTitle(QStringLiteral("Off"), !(stored > 0)));
    return result;
}

// Stores the raw value as given, without looking it up in the palette; one that is not there makes
// colorIndex() return -1.
void PlayerSettings::setCaptionColor(const QString &raw)
{
    m_settings.setText(cs::colorKey, raw);
}

void PlayerSettings::setCaptionBold(bool bold)
{
    m_settings.setFlag(cs::boldKey, bold);
}

// Stored unchecked; captionPlate() does the filtering when it reads.
void PlayerSettings::setCaptionPlate(double plate)
{
    m_settings.setReal(cs::plateKey, plate);
}

void PlayerSettings::setCaptionWidth(const QString &raw)
{
    m_settings.setText(cs::widthKey, raw);
}

void PlayerSettings::setCaptionBackground(const QString &raw)
{
    m_settings.setText(cs::backgroundKey, raw);
}

void PlayerSettings::setCaptionPosition(const QString &raw)
{
    m_settings.setText(cs::positionKey, raw);
}

void PlayerSettings::setAutoNext(bool on)
{
    m_settings.setFlag(autoNextKey, on);
}

void PlayerSettings::setSyncProgress(bool on)
{
    m_settings.setFlag(syncProgressKey, on);
}

void PlayerSettings::setGuardEnabled(bool on)
{
    m_settings.setFlag(WatchGuard::enabledKey, on);
}

// An index outside the list writes nothing, here and in the three methods that follow.
void PlayerSettings::chooseColor(int index)
{
    storeEntry(m_settings, cs::colorKey, cs::palette(), index);
}

void PlayerSettings::chooseWidth(int index)
{
    storeEntry(m_settings, cs::widthKey, cs::widths(), index);
}

void PlayerSettings::chooseBackground(int index)
{
    storeEntry(m_settings, cs::backgroundKey, cs::backgrounds(), index);
}

void PlayerSettings::choosePosition(int index)
{
    storeEntry(m_settings, cs::positionKey, cs::positions(), index);
}

void PlayerSettings::setSubtitleSize(double points)
{
    // Rounds to whole points first, so 17.6 goes in as 18, and stores what effectiveSize() makes
    // of it. NaN and infinity skip the rounding and are left to that function.
    m_settings.setReal(cs::sizeKey, cs::effectiveSize(std::isfinite(points) ? std::round(points) : points));
}

void PlayerSettings::resetSubtitleSize()
{
    // Writes the default instead of removing the key, so the key counts as present from then on.
    m_settings.setReal(cs::sizeKey, cs::defaultSize);
}

void PlayerSettings::chooseRate(int index)
{
    if (index >= 0 && index < rates().size())
        m_settings.setReal(defaultRateKey, rates().at(index));
}

void PlayerSettings::chooseSeekStep(int index)
{
    if (index >= 0 && index < seekSteps().size())
        m_settings.setReal(seekStepKey, seekSteps().at(index));
}

void PlayerSettings::chooseGuardEpisodes(int index)
{
    // Stored as an integer, the kind shownGuardEpisodes() asks for; as a real it might not be
    // found there.
    if (index >= 0 && index < guardEpisodeCounts().size())
        m_settings.setInteger(WatchGuard::episodesKey, guardEpisodeCounts().at(index));
}

void PlayerSettings::chooseGuardMinutes(int index)
{
    const auto &counts = guardMinuteCounts();
    if (index >= 0 && index < counts.size())
        m_settings.setReal(WatchGuard::minutesKey, counts.at(index));
    else if (index == counts.size())
        m_settings.setReal(WatchGuard::minutesKey, 0);
}

// Takes any speed. PlayerOptionsModel passes only values from defaultSpeeds(), which
// defaultSpeedIndex() can find again.
void PlayerSettings::storeDefaultSpeed(double speed)
{
    m_settings.setReal(defaultSpeedKey, speed);
}

// Writes one key at a time, so listeners may see a mix of old and new caption values until the
// last write. A new caption setting has to be added here to take part in the reset.
void PlayerSettings::resetCaptions()
{
    m_settings.setText(cs::colorKey, cs::defaultColor);
    m_settings.setFlag(cs::boldKey, cs::defaultBold);
    m_settings.setReal(cs::plateKey, cs::defaultPlate);
    m_settings.setText(cs::widthKey, cs::defaultWidth);
    m_settings.setText(cs::backgroundKey, cs::defaultBackground);
    m_settings.setText(cs::positionKey, cs::defaultPosition);
    m_settings.setReal(cs::sizeKey, cs::defaultSize);
}

// Puts back the same values that rateIndex() and seekStepIndex() assume for a missing key; the two
// places must agree. The default speed has a key of its own and is not reset.
void PlayerSettings::resetExtras()
{
    m_settings.setReal(defaultRateKey, 1.0);
    m_settings.setReal(seekStepKey, 10.0);
}

} // namespace orvane
