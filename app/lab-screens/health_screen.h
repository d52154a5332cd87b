#pragma once
// The Service Health room's side in C++: the summary tiles and the run's pill, one row per probe, the
// catalogue's coverage, the history strip, the check on open, and the run and copy buttons. Everything is
// read from the shared store and the catalogue; only `copied` is the room's own and starts afresh each time
// it opens.

#include "platform/keyed_list_model.h"
#include "platform/task_scope.h"

#include "app/client/anime.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace orvane {

class Health15Store;

struct HealthProbeRow
{
    QString id;
    QString name;
    QString detail;         // the failure text, or the path
    QString status;         // the code, or "—"
    QString time;           // "123 ms", or empty
    int tone = 0;           // a HealthScreen::Tone
    QString accessibleName; // "Website, 200, 87 ms, /"
    friend bool operator==(const HealthProbeRow &, const HealthProbeRow &) = default;
};

template<>
struct ListTraits<HealthProbeRow>
{
    using Key = QString;
    static Key key(const HealthProbeRow &row) { return row.id; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const HealthProbeRow &row, int role);
};

class HealthProbeList : public KeyedListModel<HealthProbeRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Service Health room.")
public:
    using KeyedListModel<HealthProbeRow>::KeyedListModel;
};

struct HealthMarkRow
{
    int index = 0; // the run's place, oldest first
    bool passed = false;
    friend bool operator==(const HealthMarkRow &, const HealthMarkRow &) = default;
};

template<>
struct ListTraits<HealthMarkRow>
{
    using Key = int;
    static Key key(const HealthMarkRow &row) { return row.index; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const HealthMarkRow &row, int role);
};

class HealthMarkList : public KeyedListModel<HealthMarkRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Service Health room.")
public:
    using KeyedListModel<HealthMarkRow>::KeyedListModel;
};

// The coverage rows' figures.
struct HealthCoverage
{
    qint64 total = 0, hungarian = 0, artwork = 0, synopsis = 0;
    static HealthCoverage of(const QList<Anime> &titles);
};

// The room's fixed texts, as its view shows them.
struct HealthTexts
{
    Q_GADGET
    QML_VALUE_TYPE(healthTexts)
    Q_PROPERTY(QString average MEMBER average CONSTANT FINAL)
    Q_PROPERTY(QString successRate MEMBER successRate CONSTANT FINAL)
    Q_PROPERTY(QString runs MEMBER runs CONSTANT FINAL)
    Q_PROPERTY(QString endpoints MEMBER endpoints CONSTANT FINAL)
    Q_PROPERTY(QString endpointsNote MEMBER endpointsNote CONSTANT FINAL)
    Q_PROPERTY(QString coverage MEMBER coverage CONSTANT FINAL)
    Q_PROPERTY(QString coverageNote MEMBER coverageNote CONSTANT FINAL)
    Q_PROPERTY(QString titlesIndexed MEMBER titlesIndexed CONSTANT FINAL)
    Q_PROPERTY(QString titlesIndexedDetail MEMBER titlesIndexedDetail CONSTANT FINAL)
    Q_PROPERTY(QString hungarian MEMBER hungarian CONSTANT FINAL)
    Q_PROPERTY(QString artwork MEMBER artwork CONSTANT FINAL)
    Q_PROPERTY(QString synopsis MEMBER synopsis CONSTANT FINAL)
    Q_PROPERTY(QString history MEMBER history CONSTANT FINAL)
    Q_PROPERTY(QString historyNote MEMBER historyNote CONSTANT FINAL)
    Q_PROPERTY(QString noChecks MEMBER noChecks CONSTANT FINAL)
    Q_PROPERTY(QString checkOnOpen MEMBER checkOnOpen CONSTANT FINAL)
    Q_PROPERTY(QString checkOnOpenDetail MEMBER checkOnOpenDetail CONSTANT FINAL)
    Q_PROPERTY(QString clearHistory MEMBER clearHistory CONSTANT FINAL)
public:
    QString average = QStringLiteral("average");
    QString successRate = QStringLiteral("success rate");
    QString runs = QStringLiteral("runs");
    QString endpoints = QStringLiteral("Endpoints");
    QString endpointsNote = QStringLiteral(
        "Each probe is a real request with the same timeout the app uses. A 401 from the chat API is expected "
        "when signed out.");
    QString coverage = QStringLiteral("Catalogue coverage");
    QString coverageNote = QStringLiteral(
        "Measured on the catalogue this device has loaded, so it matches what you can actually search right now.");
    QString titlesIndexed = QStringLiteral("Titles indexed");
    QString titlesIndexedDetail = QStringLiteral("loaded in memory");
    QString hungarian = QStringLiteral("Hungarian subtitles");
    QString artwork = QStringLiteral("Artwork");
    QString synopsis = QStringLiteral("Synopsis");
    QString history = QStringLiteral("History");
    QString historyNote
        = QStringLiteral("One mark per check, oldest on the left. Green means every endpoint answered.");
    QString noChecks = QStringLiteral("No checks yet.");
    QString checkOnOpen = QStringLiteral("Check on open");
    QString checkOnOpenDetail = QStringLiteral("Runs the probes when this screen appears");
    QString clearHistory = QStringLiteral("Clear history");
};

class HealthScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by LabScreens.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(orvane::HealthTexts texts READ texts CONSTANT FINAL)
    Q_PROPERTY(QString averageText READ averageText NOTIFY storeChanged FINAL)
    Q_PROPERTY(QString successText READ successText NOTIFY storeChanged FINAL)
    Q_PROPERTY(QString runsText READ runsText NOTIFY storeChanged FINAL)
    Q_PROPERTY(QString pillText READ pillText NOTIFY storeChanged FINAL)
    Q_PROPERTY(int pillTone READ pillTone NOTIFY storeChanged FINAL)
    Q_PROPERTY(QString lastRunText READ lastRunText NOTIFY storeChanged FINAL)
    Q_PROPERTY(orvane::HealthProbeList *probes READ probes CONSTANT FINAL)
    Q_PROPERTY(QString titlesText READ titlesText NOTIFY coverageChanged FINAL)
    Q_PROPERTY(QString hungarianDetail READ hungarianDetail NOTIFY coverageChanged FINAL)
    Q_PROPERTY(QString hungarianPercent READ hungarianPercent NOTIFY coverageChanged FINAL)
    Q_PROPERTY(QString artworkDetail READ artworkDetail NOTIFY coverageChanged FINAL)
    Q_PROPERTY(QString artworkPercent READ artworkPercent NOTIFY coverageChanged FINAL)
    Q_PROPERTY(QString synopsisDetail READ synopsisDetail NOTIFY coverageChanged FINAL)
    Q_PROPERTY(QString synopsisPercent READ synopsisPercent NOTIFY coverageChanged FINAL)
    Q_PROPERTY(orvane::HealthMarkList *marks READ marks CONSTANT FINAL)
    Q_PROPERTY(bool hasHistory READ hasHistory NOTIFY storeChanged FINAL)
    Q_PROPERTY(QString historyName READ historyName NOTIFY storeChanged FINAL)
    Q_PROPERTY(bool autoCheck READ autoCheck WRITE setAutoCheck NOTIFY storeChanged FINAL)
    Q_PROPERTY(bool running READ running NOTIFY storeChanged FINAL)
    Q_PROPERTY(QString runText READ runText NOTIFY storeChanged FINAL)
    Q_PROPERTY(bool copied READ copied NOTIFY copiedChanged FINAL)
    Q_PROPERTY(QString copyText READ copyText NOTIFY copiedChanged FINAL)
    Q_PROPERTY(QString copySymbol READ copySymbol NOTIFY copiedChanged FINAL)

public:
    // How a dot, a figure or the pill is tinted; the screen maps each to its palette colour.
    enum Tone { Dim, Accent, Pass, Fail };
    Q_ENUM(Tone)

    struct Services
    {
        Health15Store &store;
        // Puts the report on the desktop's clipboard.
        std::function<void(const QString &)> copy;
    };

    explicit HealthScreen(Services services, QObject *parent = nullptr);

    static QString title() { return QStringLiteral("Service Health"); }
    static HealthTexts texts() { return {}; }
    QString averageText() const;
    QString successText() const;
    QString runsText() const;
    QString pillText() const;
    int pillTone() const;
    QString lastRunText() const;
    HealthProbeList *probes() { return &m_probes; }
    QString titlesText() const { return QString::number(m_coverage.total); }
    QString hungarianDetail() const { return countDetail(m_coverage.hungarian); }
    QString hungarianPercent() const { return percentText(m_coverage.hungarian); }
    QString artworkDetail() const { return countDetail(m_coverage.artwork); }
    QString artworkPercent() const { return percentText(m_coverage.artwork); }
    QString synopsisDetail() const { return countDetail(m_coverage.synopsis); }
    QString synopsisPercent() const { return percentText(m_coverage.synopsis); }
    HealthMarkList *marks() { return &m_marks; }
    bool hasHistory() const;
    // The strip as assistive tools name it: "History of 8 checks".
    QString historyName() const;
    bool autoCheck() const;
    void setAutoCheck(bool on);
    bool running() const;
    QString runText() const;
    bool copied() const { return m_copied; }
    QString copyText() const;
    QString copySymbol() const;

    void setTitles(const QList<Anime> &titles);

    // When the room is shown: runs the probes when "Check on open" is on and no run is recorded. The run
    // belongs to the shown room and stops when it goes.
    Q_INVOKABLE void checkOnOpen();
    // A run that goes on after the room is left.
    Q_INVOKABLE void runAll();
    Q_INVOKABLE void clearHistory();
    Q_INVOKABLE void copyReport();

signals:
    void storeChanged();
    void coverageChanged();
    void copiedChanged();

private:
    QString countDetail(qint64 count) const;
    QString percentText(qint64 count) const;
    void publish();

    Services m_services;
    QList<Anime> m_titles;
    HealthCoverage m_coverage;
    bool m_copied = false;
    HealthProbeList m_probes;
    HealthMarkList m_marks;
    TaskScope m_shown;
};

} // namespace orvane
