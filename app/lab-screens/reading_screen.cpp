/*
 * Feeds a room of reading settings, a picker and a synopsis reader from one shared store and a
 * list of titles. Getters turn the store's values into numbers, colours and texts, while setting
 * changes go into the store and reach the view through its changed signal. The picking flag and
 * the chosen title together decide which sheet is up, so each change to either ends in
 * syncSheets(). Picker rows are rebuilt whenever the titles, the query or the store change.
 */
#include "reading_screen.h"

#include "app/client/anime.h"
#include "app/lab/reading_store.h"
#include "app/lab/title_search.h"

#include <algorithm>

namespace orvane {

namespace {

// Numbering starts past Qt::UserRole to stay clear of Qt's built-in roles. A new role needs an
// entry in both roleNames() and data().
enum PickRole { IdRole = Qt::UserRole + 1, TitleRole, CoverRole, ReadingTimeRole };

const QString noSynopsis = QStringLiteral("No synopsis in the catalogue for this title yet.");

} // namespace

QHash<int, QByteArray> ListTraits<ReadingPickRow>::roleNames()
{
    return {{IdRole, "animeId"}, {TitleRole, "title"}, {CoverRole, "cover"}, {ReadingTimeRole, "readingTime"}};
}

QVariant ListTraits<ReadingPickRow>::data(const ReadingPickRow &row, int role)
{
    switch (role) {
    case IdRole:
        return row.id;
    case TitleRole:
        return row.title;
    case CoverRole:
        return row.cover;
    case ReadingTimeRole:
        return row.readingTime;
    default:
        return {};
    }
}

QList<Anime> readingSearchResults(const QList<Anime> &titles, const QString &query)
{
    return labTitleSearch(titles, query, ReadingScreen::firstTitles);
}

QString readerMetaLine(const Anime &anime)
{
    QStringList parts;
    if (anime.format)
        parts << *anime.format;
    // Absent parts never enter the list, so the join leaves no stray separator: without a year, a
    // 12 episode title reads "TV · 12 ep".
    if (anime.year)
        parts << QString::number(*anime.year);
    parts << QString::number(anime.episodes) + QStringLiteral(" ep");
    return parts.join(QStringLiteral(" · "));
}

ReadingScreen::ReadingScreen(Services services, QObject *parent) : QObject(parent), m_services(std::move(services))
{
    // The store is held by reference and has to outlive this object. One store change refreshes
    // all three groups, because picker rows and the reader both carry a reading time that depends
    // on the store.
    connect(&m_services.store, &Reading15Store::changed, this, [this] {
        emit settingsChanged();
        publishResults(); // the rows' reading times follow the speed
        emit readerChanged();
    });
    connect(&m_pickerSheet, &PresentationModel::dismissed, this, &ReadingScreen::closePicker);
    connect(&m_readerSheet, &PresentationModel::dismissed, this, [this] {
        // dismissReader() clears the title before it syncs the sheets, so a dismissed signal
        // arriving from that sync finds nothing selected and stops here.
        if (m_selected)
            dismissReader();
    });
}

// Brings both sheets in line with the state, so call it after the state has changed. readerShown()
// is false while picking, which means the two are never presented together, and the picker is
// dismissed before the reader is presented.
void ReadingScreen::syncSheets()
{
    if (m_picking)
        m_pickerSheet.present();
    else
        m_pickerSheet.dismiss();
    if (readerShown())
        m_readerSheet.present();
    else
        m_readerSheet.dismiss();
}

QString ReadingScreen::sampleTitle()
{
    return QStringLiteral("The station at the end of the line");
}

QString ReadingScreen::sampleBody()
{
    return QStringLiteral(
        "A quiet town at the edge of a map that nobody has finished drawing. Every summer the same train arrives "
        "with one passenger nobody remembers inviting, and every autumn it leaves with someone the town would "
        "rather forget. When a girl with a borrowed name steps off the platform carrying a suitcase full of "
        "letters, the stationmaster has to decide which of the two stories he has been telling himself is the "
        "true one.");
}

void ReadingScreen::setPaletteBackground(const QColor &colour)
{
    // An unchanged colour sends no signal, sparing the view a re-read of every property tied to
    // settingsChanged. A new one must notify, since pages are worked out from it.
    if (colour == m_background)
        return;
    m_background = colour;
    emit settingsChanged();
}

void ReadingScreen::setPaletteText(const QColor &colour)
{
    if (colour == m_text)
        return;
    m_text = colour;
    emit settingsChanged();
}

int ReadingScreen::size() const
{
    return int(m_services.store.size()); // the fraction dropped
}

QString ReadingScreen::sizeText() const
{
    return QStringLiteral("Size %1 pt").arg(size());
}

int ReadingScreen::spacing() const
{
    // Rounds to the nearest whole number where size() truncates: a stored spacing of 6.6 gives 7,
    // a stored size of 17.6 gives 17.
    return int(std::lround(m_services.store.spacing()));
}

QString ReadingScreen::spacingText() const
{
    return QStringLiteral("Line spacing %1 pt").arg(QString::asprintf("%.0f", m_services.store.spacing()));
}

QString ReadingScreen::fontFamily() const
{
    // The qualifier is needed because this method's own name hides the free function.
    return orvane::fontFamily(m_services.store.design());
}

QStringList ReadingScreen::designFamilies()
{
    QStringList families;
    // The position in this list is the design's enum value, the same index that designIndex()
    // returns and chooseDesign() accepts.
    for (int index = 0; index < reading15Designs; ++index)
        families << orvane::fontFamily(Reading15FontDesign(index));
    return families;
}

QStringList ReadingScreen::designLabels()
{
    // Written by hand, so unlike designFamilies() it does not grow with reading15Designs. A new
    // design needs its label added at the matching index.
    return {QStringLiteral("System"), QStringLiteral("Serif"), QStringLiteral("Rounded"), QStringLiteral("Monospaced")};
}

int ReadingScreen::designIndex() const
{
    return int(m_services.store.design());
}

QStringList ReadingScreen::canvasLabels()
{
    QStringList labels;
    for (int index = 0; index < reading15Canvases; ++index)
        labels << canvasLabel(Reading15Canvas(index));
    return labels;
}

QList<QColor> ReadingScreen::canvasPages() const
{
    QList<QColor> pages;
    // Covers every canvas, not just the chosen one, and is recomputed on each read because the
    // palette's background goes into it.
    for (int index = 0; index < reading15Canvases; ++index)
        pages << canvasPage(Reading15Canvas(index), m_background);
    return pages;
}

QList<QColor> ReadingScreen::canvasInks() const
{
    QList<QColor> inks;
    for (int index = 0; index < reading15Canvases; ++index)
        inks << canvasInk(Reading15Canvas(index), m_text);
    return inks;
}

int ReadingScreen::canvasIndex() const
{
    return int(m_services.store.canvas());
}

bool ReadingScreen::canvasLight() const
{
    return canvasIsLight(m_services.store.canvas());
}

QColor ReadingScreen::pageColor() const
{
    return canvasPage(m_services.store.canvas(), m_background);
}

QColor ReadingScreen::inkColor() const
{
    return canvasInk(m_services.store.canvas(), m_text);
}

QColor ReadingScreen::bodyColor() const
{
    return m_services.store.textColor(m_text);
}

bool ReadingScreen::narrow() const
{
    return m_services.store.narrow();
}

void ReadingScreen::setNarrow(bool on)
{
    m_services.store.setNarrow(on);
}

bool ReadingScreen::dim() const
{
    return m_services.store.dim();
}

void ReadingScreen::setDim(bool on)
{
    m_services.store.setDim(on);
}

bool ReadingScreen::bold() const
{
    return m_services.store.bold();
}

void ReadingScreen::setBold(bool on)
{
    m_services.store.setBold(on);
}

bool ReadingScreen::blurSpoilers() const
{
    return m_services.store.blurSpoilers();
}

void ReadingScreen::setBlurSpoilers(bool on)
{
    m_services.store.setBlurSpoilers(on);
}

int ReadingScreen::wpm() const
{
    // The clamp works on the 64-bit value before the cast, so an oversized speed becomes 100000
    // instead of overflowing the int.
    return int(std::clamp<qint64>(m_services.store.wpm(), 0, 100000));
}

QString ReadingScreen::wpmText() const
{
    return QString::number(m_services.store.wpm()) + QStringLiteral(" words per minute");
}

QString ReadingScreen::sampleReadingTime() const
{
    return m_services.store.readingTime(sampleBody());
}

QStringList ReadingScreen::presetNames()
{
    QStringList names;
    for (int index = 0; index < Reading15Store::presets; ++index)
        names << Reading15Store::presetName(index);
    return names;
}

void ReadingScreen::setSize(int size)
{
    // Values outside the range move to the nearest end: 30 is stored as 26, and 5 as 13.
    m_services.store.setSize(std::clamp(size, sizeFrom, sizeTo));
}

void ReadingScreen::setSpacing(int spacing)
{
    m_services.store.setSpacing(std::clamp(spacing, spacingFrom, spacingTo));
}

void ReadingScreen::setWpm(int wpm)
{
    m_services.store.setWpm(std::clamp(wpm, wpmFrom, wpmTo));
}

void ReadingScreen::chooseDesign(int index)
{
    // An index out of range is ignored, not clamped, so the cast never produces a value outside
    // the known designs.
    if (index >= 0 && index < reading15Designs)
        m_services.store.setDesign(Reading15FontDesign(index));
}

void ReadingScreen::chooseCanvas(int index)
{
    if (index >= 0 && index < reading15Canvases)
        m_services.store.setCanvas(Reading15Canvas(index));
}

void ReadingScreen::applyPreset(int index)
{
    m_services.store.applyPreset(index);
}

void ReadingScreen::reset()
{
    m_services.store.reset();
}

void ReadingScreen::reveal()
{
    m_services.store.setBlurSpoilers(false);
}

void ReadingScreen::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    publishResults();
}

void ReadingScreen::setTitles(const QList<Anime> &titles)
{
    // The reader holds its own copy of the chosen title, so replacing the list leaves an open
    // reader as it was.
    m_titles = titles;
    publishResults();
}

// Rebuilds the picker's rows from the titles, the query and the store's reading times. Anything
// that alters one of these has to call it.
void ReadingScreen::publishResults()
{
    QList<ReadingPickRow> rows;
    for (const Anime &anime : readingSearchResults(m_titles, m_query))
        rows.append({anime.id, anime.title, anime.cover.value_or(QUrl()).toString(),
                     m_services.store.readingTime(anime.synopsis)});
    // The rows go in before the signal, because resultCount() reads the model when pickerChanged
    // arrives.
    m_results.setItems(rows);
    emit pickerChanged();
}

void ReadingScreen::openPicker()
{
    // Cleared directly instead of through setQuery(), so the rows are published once, after the
    // picking flag is set, and one pickerChanged covers both properties.
    m_query.clear();
    m_picking = true;
    publishResults();
    // readerShown() also depends on the picking flag, so the reader's properties need a
    // notification here too.
    emit readerChanged();
    syncSheets();
}

void ReadingScreen::closePicker()
{
    // The picker sheet's dismissed signal also leads here. Once the flag is false a repeated call
    // ends at once, which keeps syncSheets() and the signal from calling each other in circles.
    if (!m_picking)
        return;
    m_picking = false;
    emit pickerChanged();
    emit readerChanged(); // a title chosen meanwhile is read now
    syncSheets();
}

void ReadingScreen::choose(qint64 id)
{
    // An id that is no longer among the titles leaves the selection and both sheets untouched.
    const auto found = std::find_if(m_titles.begin(), m_titles.end(), [id](const Anime &a) { return a.id == id; });
    if (found == m_titles.end())
        return;
    m_selected = *found;
    m_copied = false; // a new reader
    emit readerChanged();
    // While the picker is open this keeps it up and the reader down. Choosing again before closing
    // simply replaces the waiting title.
    syncSheets();
}

void ReadingScreen::dismissReader()
{
    // The title must go before syncSheets(), which would otherwise still find a reader to show.
    m_selected.reset();
    m_copied = false;
    emit readerChanged();
    syncSheets();
}

QString ReadingScreen::readerTitle() const
{
    return m_selected ? m_selected->title : QString();
}

QString ReadingScreen::readerMeta() const
{
    return m_selected ? readerMetaLine(*m_selected) : QString();
}

QString ReadingScreen::readerCover() const
{
    return m_selected ? m_selected->cover.value_or(QUrl()).toString() : QString();
}

QString ReadingScreen::readerBody() const
{
    if (!m_selected)
        return {};
    // The raw synopsis decides whether the fallback line appears; only a synopsis that has text is
    // passed through cleanSynopsis().
    return m_selected->synopsis.isEmpty() ? noSynopsis : cleanSynopsis(m_selected->synopsis);
}

QString ReadingScreen::readerReadingTime() const
{
    return m_selected ? m_services.store.readingTime(m_selected->synopsis) : QString();
}

void ReadingScreen::copySynopsis()
{
    if (!m_selected)
        return;
    // Calling an empty std::function throws, so the clipboard service is checked first.
    if (m_services.copy)
        m_services.copy(m_selected->synopsis);
    // Stays set until another title is chosen or the reader is dismissed.
    m_copied = true;
    emit readerChanged();
}

} // namespace orvane
