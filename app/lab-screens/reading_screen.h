#pragma once
// The Reading Comfort room's side in C++: the live preview's fonts, colours and texts, the controls of
// every setting (each writes straight into the shared store), the catalogue picker and the reader of one
// title's synopsis. The palette's background and text colours come from the screen that shows it, so the
// page and ink follow a theme change. The picker and the reader are the room's own state and start afresh
// each time it opens.

#include "app/client/anime.h"
#include "app/navigation/presentation.h"
#include "platform/keyed_list_model.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace orvane {

class Reading15Store;

// One title of the picker as its row shows it.
struct ReadingPickRow
{
    qint64 id = 0;
    QString title;
    QString cover; // its https address, empty for none
    QString readingTime;
    friend bool operator==(const ReadingPickRow &, const ReadingPickRow &) = default;
};

template<>
struct ListTraits<ReadingPickRow>
{
    using Key = qint64;
    static Key key(const ReadingPickRow &row) { return row.id; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const ReadingPickRow &row, int role);
};

class ReadingPickList : public KeyedListModel<ReadingPickRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Reading Comfort room.")
public:
    using KeyedListModel<ReadingPickRow>::KeyedListModel;
};

// The picker's titles: with a query (spaces and tabs trimmed at both ends) every title containing it,
// ignoring case, in catalogue order; without one the first 50.
QList<Anime> readingSearchResults(const QList<Anime> &titles, const QString &query);
// "TV · 2021 · 12 ep", leaving out the parts a title lacks; the episode part is always there.
QString readerMetaLine(const Anime &anime);

// The room's fixed texts, as its view, its picker and its reader show them.
struct ReadingTexts
{
    Q_GADGET
    QML_VALUE_TYPE(readingTexts)
    Q_PROPERTY(QString preview MEMBER preview CONSTANT FINAL)
    Q_PROPERTY(QString reveal MEMBER reveal CONSTANT FINAL)
    Q_PROPERTY(QString type MEMBER type CONSTANT FINAL)
    Q_PROPERTY(QString typeNote MEMBER typeNote CONSTANT FINAL)
    Q_PROPERTY(QString size MEMBER size CONSTANT FINAL)
    Q_PROPERTY(QString lineSpacing MEMBER lineSpacing CONSTANT FINAL)
    Q_PROPERTY(QString typeface MEMBER typeface CONSTANT FINAL)
    Q_PROPERTY(QString typefaceNote MEMBER typefaceNote CONSTANT FINAL)
    Q_PROPERTY(QString glyphSample MEMBER glyphSample CONSTANT FINAL)
    Q_PROPERTY(QString narrow MEMBER narrow CONSTANT FINAL)
    Q_PROPERTY(QString narrowDetail MEMBER narrowDetail CONSTANT FINAL)
    Q_PROPERTY(QString bold MEMBER bold CONSTANT FINAL)
    Q_PROPERTY(QString boldDetail MEMBER boldDetail CONSTANT FINAL)
    Q_PROPERTY(QString canvas MEMBER canvas CONSTANT FINAL)
    Q_PROPERTY(QString canvasNote MEMBER canvasNote CONSTANT FINAL)
    Q_PROPERTY(QString dim MEMBER dim CONSTANT FINAL)
    Q_PROPERTY(QString dimDetail MEMBER dimDetail CONSTANT FINAL)
    Q_PROPERTY(QString reset MEMBER reset CONSTANT FINAL)
    Q_PROPERTY(QString reading MEMBER reading CONSTANT FINAL)
    Q_PROPERTY(QString blur MEMBER blur CONSTANT FINAL)
    Q_PROPERTY(QString blurDetail MEMBER blurDetail CONSTANT FINAL)
    Q_PROPERTY(QString speed MEMBER speed CONSTANT FINAL)
    Q_PROPERTY(QString pick MEMBER pick CONSTANT FINAL)
    Q_PROPERTY(QString picker MEMBER picker CONSTANT FINAL)
    Q_PROPERTY(QString close MEMBER close CONSTANT FINAL)
    Q_PROPERTY(QString search MEMBER search CONSTANT FINAL)
    Q_PROPERTY(QString reader MEMBER reader CONSTANT FINAL)
    Q_PROPERTY(QString done MEMBER done CONSTANT FINAL)
public:
    QString preview = QStringLiteral("Preview");
    QString reveal = QStringLiteral("Tap to reveal");
    QString type = QStringLiteral("Type");
    QString typeNote
        = QStringLiteral("The preview above is the real reader: the same values render the full synopsis.");
    QString size = QStringLiteral("Size");
    QString lineSpacing = QStringLiteral("Line spacing");
    QString typeface = QStringLiteral("Typeface");
    QString typefaceNote
        = QStringLiteral("Serif reads best for long paragraphs; the system face is the safest for small screens.");
    // What the typeface chips and the canvas swatches are set in.
    QString glyphSample = QStringLiteral("Aa");
    QString narrow = QStringLiteral("Narrow measure");
    QString narrowDetail = QStringLiteral("Keeps lines under 65 characters");
    QString bold = QStringLiteral("Bold text");
    QString boldDetail = QStringLiteral("Heavier strokes, same size");
    QString canvas = QStringLiteral("Canvas");
    QString canvasNote = QStringLiteral(
        "Sepia is the only light theme on purpose \u2014 a pure white page is the worst thing to read at 2 a.m.");
    QString dim = QStringLiteral("Dim the text");
    QString dimDetail = QStringLiteral("Lower contrast, easier at night");
    QString reset = QStringLiteral("Reset reading comfort");
    QString reading = QStringLiteral("Reading");
    QString blur = QStringLiteral("Spoiler blur");
    QString blurDetail = QStringLiteral("Hides the preview until you tap it");
    QString speed = QStringLiteral("Reading speed");
    QString pick = QStringLiteral("Read a real synopsis");
    QString picker = QStringLiteral("Read");
    QString close = QStringLiteral("Close");
    QString search = QStringLiteral("Search the catalogue");
    QString reader = QStringLiteral("Reader");
    QString done = QStringLiteral("Done");
};

class ReadingScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by LabScreens.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(orvane::ReadingTexts texts READ texts CONSTANT FINAL)
    Q_PROPERTY(QString sampleTitle READ sampleTitle CONSTANT FINAL)
    Q_PROPERTY(QString sampleBody READ sampleBody CONSTANT FINAL)
    Q_PROPERTY(QColor paletteBackground MEMBER m_background WRITE setPaletteBackground NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QColor paletteText MEMBER m_text WRITE setPaletteText NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int size READ size NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QString sizeText READ sizeText NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int spacing READ spacing NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QString spacingText READ spacingText NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QStringList designFamilies READ designFamilies CONSTANT FINAL)
    Q_PROPERTY(QStringList designLabels READ designLabels CONSTANT FINAL)
    Q_PROPERTY(int designIndex READ designIndex NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QStringList canvasLabels READ canvasLabels CONSTANT FINAL)
    Q_PROPERTY(QList<QColor> canvasPages READ canvasPages NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QList<QColor> canvasInks READ canvasInks NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int canvasIndex READ canvasIndex NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool canvasLight READ canvasLight NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QColor pageColor READ pageColor NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QColor inkColor READ inkColor NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QColor bodyColor READ bodyColor NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool narrow READ narrow WRITE setNarrow NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool dim READ dim WRITE setDim NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool bold READ bold WRITE setBold NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool blurSpoilers READ blurSpoilers WRITE setBlurSpoilers NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int wpm READ wpm NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QString wpmText READ wpmText NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QString sampleReadingTime READ sampleReadingTime NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QStringList presetNames READ presetNames CONSTANT FINAL)

    Q_PROPERTY(bool picking READ picking NOTIFY pickerChanged FINAL)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY pickerChanged FINAL)
    Q_PROPERTY(orvane::ReadingPickList *results READ results CONSTANT FINAL)
    Q_PROPERTY(int resultCount READ resultCount NOTIFY pickerChanged FINAL)

    Q_PROPERTY(bool readerShown READ readerShown NOTIFY readerChanged FINAL)
    Q_PROPERTY(QString readerTitle READ readerTitle NOTIFY readerChanged FINAL)
    Q_PROPERTY(QString readerMeta READ readerMeta NOTIFY readerChanged FINAL)
    Q_PROPERTY(QString readerCover READ readerCover NOTIFY readerChanged FINAL)
    Q_PROPERTY(QString readerBody READ readerBody NOTIFY readerChanged FINAL)
    Q_PROPERTY(QString readerReadingTime READ readerReadingTime NOTIFY readerChanged FINAL)
    Q_PROPERTY(bool copied READ copied NOTIFY readerChanged FINAL)
    Q_PROPERTY(QString copyText READ copyText NOTIFY readerChanged FINAL)
    Q_PROPERTY(orvane::PresentationModel *pickerSheet READ pickerSheet CONSTANT FINAL)
    Q_PROPERTY(orvane::PresentationModel *readerSheet READ readerSheet CONSTANT FINAL)

public:
    static constexpr int sizeFrom = 13, sizeTo = 26;
    static constexpr int spacingFrom = 0, spacingTo = 16;
    static constexpr int wpmFrom = 120, wpmTo = 400, wpmStep = 10;
    static constexpr int firstTitles = 50;

    struct Services
    {
        Reading15Store &store;
        std::function<void(const QString &)> copy; // puts a text on the clipboard
    };

    explicit ReadingScreen(Services services, QObject *parent = nullptr);

    static QString title() { return QStringLiteral("Reading Comfort"); }
    static ReadingTexts texts() { return {}; }
    static QString sampleTitle();
    static QString sampleBody();
    void setPaletteBackground(const QColor &colour);
    void setPaletteText(const QColor &colour);
    int size() const;
    QString sizeText() const;
    int spacing() const;
    QString spacingText() const;
    QString fontFamily() const;
    static QStringList designFamilies();
    // The chips' names for assistive tools: "System", "Serif", "Rounded", "Monospaced".
    static QStringList designLabels();
    int designIndex() const;
    static QStringList canvasLabels();
    QList<QColor> canvasPages() const;
    QList<QColor> canvasInks() const;
    int canvasIndex() const;
    bool canvasLight() const;
    QColor pageColor() const;
    QColor inkColor() const;
    QColor bodyColor() const;
    bool narrow() const;
    void setNarrow(bool on);
    bool dim() const;
    void setDim(bool on);
    bool bold() const;
    void setBold(bool on);
    bool blurSpoilers() const;
    void setBlurSpoilers(bool on);
    int wpm() const;
    QString wpmText() const;
    QString sampleReadingTime() const;
    static QStringList presetNames();

    bool picking() const { return m_picking; }
    const QString &query() const { return m_query; }
    void setQuery(const QString &query);
    ReadingPickList *results() { return &m_results; }
    int resultCount() const { return int(m_results.rowCount()); }

    bool readerShown() const { return m_selected.has_value() && !m_picking; }
    QString readerTitle() const;
    QString readerMeta() const;
    QString readerCover() const;
    // The synopsis as the detail page shows it, as plain text, or the fallback line without one.
    QString readerBody() const;
    // Counted on the synopsis as stored, so an empty one reads as 0 words.
    QString readerReadingTime() const;
    bool copied() const { return m_copied; }
    // The copy button: "Copy", and "Copied" once the synopsis is on the clipboard.
    QString copyText() const { return m_copied ? QStringLiteral("Copied") : QStringLiteral("Copy"); }
    // The two sheets follow `picking` and the reader's title; a sheet dismissed by the viewer closes them.
    PresentationModel *pickerSheet() { return &m_pickerSheet; }
    PresentationModel *readerSheet() { return &m_readerSheet; }

    // The catalogue's titles, handed over whenever they change.
    void setTitles(const QList<Anime> &titles);

    // The sliders' and stepper's new values; kept within their ranges.
    Q_INVOKABLE void setSize(int size);
    Q_INVOKABLE void setSpacing(int spacing);
    Q_INVOKABLE void setWpm(int wpm);
    Q_INVOKABLE void chooseDesign(int index);
    Q_INVOKABLE void chooseCanvas(int index);
    Q_INVOKABLE void applyPreset(int index);
    Q_INVOKABLE void reset();
    // The veil's tap: the veil goes, and so does the switch.
    Q_INVOKABLE void reveal();

    // "Read a real synopsis": the picker opens on an empty query.
    Q_INVOKABLE void openPicker();
    Q_INVOKABLE void closePicker();
    // A picker row: the title waits for the reader until the picker is closed.
    Q_INVOKABLE void choose(qint64 id);
    Q_INVOKABLE void dismissReader();
    // Puts the synopsis exactly as stored, also when empty, on the clipboard.
    Q_INVOKABLE void copySynopsis();

signals:
    void settingsChanged();
    void pickerChanged();
    void readerChanged();

private:
    void publishResults();
    void syncSheets();

    Services m_services;
    QColor m_background{Qt::black};
    QColor m_text{Qt::white};
    QList<Anime> m_titles;
    bool m_picking = false;
    QString m_query;
    std::optional<Anime> m_selected;
    bool m_copied = false;
    ReadingPickList m_results;
    PresentationModel m_pickerSheet;
    PresentationModel m_readerSheet;
};

} // namespace orvane
