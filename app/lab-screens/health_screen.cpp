/*
 * Presents the shared health store and the catalogue to QML as ready-made texts, tones and two
 * list models. Each change in the store runs publish, which rebuilds both lists and then emits
 * storeChanged, so that bindings read the text getters again. Catalogue figures take a separate
 * path: setTitles recounts them and emits coverageChanged. Button actions go to the store and come
 * back through its signal, so the screen keeps no copy of the run state. The store is held by
 * reference and must outlive the screen.
 */
#include "health_screen.h"

#include "app/lab/health_store.h"
#include "app/lab/lab_percent.h"

namespace orvane {

namespace {

// Both enums start at the same number, which is harmless because each serves its own list model.
enum ProbeRole { IdRole = Qt::UserRole + 1, NameRole, DetailRole, StatusRole, TimeRole, ToneRole, AccessibleNameRole };
enum MarkRole { PassedRole = Qt::UserRole + 1 };

// Stands in for a status code or an average that does not exist yet, so a missing value is not
// read as zero.
const QString none = QStringLiteral("\u2014");

} // namespace

// These strings are the names QML delegates use. A new role needs an entry both here and in data.
QHash<int, QByteArray> ListTraits<HealthProbeRow>::roleNames()
{
    return {{IdRole, "probeId"},
            {NameRole, "name"},
            {DetailRole, "detail"},
            {StatusRole, "status"},
            {TimeRole, "time"},
            {ToneRole, "tone"},
            {AccessibleNameRole, "accessibleName"}};
}

QVariant ListTraits<HealthProbeRow>::data(const HealthProbeRow &row, int role)
{
    switch (role) {
    case IdRole:
        return row.id;
    case NameRole:
        return row.name;
    case DetailRole:
        return row.detail;
    case StatusRole:
        return row.status;
    case TimeRole:
        return row.time;
    case ToneRole:
        return row.tone;
    case AccessibleNameRole:
        return row.accessibleName;
    default:
        return {};
    }
}

QHash<int, QByteArray> ListTraits<HealthMarkRow>::roleNames()
{
    return {{PassedRole, "passed"}};
}

QVariant ListTraits<HealthMarkRow>::data(const HealthMarkRow &row, int role)
{
    return role == PassedRole ? QVariant(row.passed) : QVariant();
}

// Counts all figures in one pass. They overlap, as one title can count towards all three; an empty
// list leaves everything at zero.
HealthCoverage HealthCoverage::of(const QList<Anime> &titles)
{
    HealthCoverage coverage;
    coverage.total = titles.size();
    for (const Anime &anime : titles) {
        coverage.hungarian += anime.hasHungarian ? 1 : 0;
        coverage.artwork += anime.cover ? 1 : 0;
        coverage.synopsis += anime.synopsis.isEmpty() ? 0 : 1;
    }
    return coverage;
}

HealthScreen::HealthScreen(Services services, QObject *parent) : QObject(parent), m_services(std::move(services))
{
    // The signal only tells of later changes, so the direct call to publish fills the lists for
    // the first time.
    connect(&m_services.store, &Health15Store::changed, this, &HealthScreen::publish);
    publish();
}

void HealthScreen::publish()
{
    const Health15Store &store = m_services.store;
    QList<HealthProbeRow> rows;
    for (const Health15Probe &probe : store.probes()) {
        // The check time is tested first, so a probe that has never run is dim and not shown as
        // failed.
        const int tone = !probe.checkedAt ? HealthScreen::Dim
            : probe.passes()              ? HealthScreen::Pass
                                          : HealthScreen::Fail;
        HealthProbeRow row{probe.id,
                           probe.name,
                           probe.error.value_or(probe.path),
                           probe.status ? QString::number(*probe.status) : none,
                           probe.milliseconds ? QString::number(*probe.milliseconds) + QStringLiteral(" ms")
                                              : QString(),
                           tone,
                           {}};
        // The time is left out when empty, to avoid a stray comma: an unchecked probe reads
        // "Website, —, /".
        QStringList spoken{row.name, row.status};
        if (!row.time.isEmpty())
            spoken.append(row.time);
        spoken.append(row.detail);
        row.accessibleName = spoken.join(QStringLiteral(", "));
        rows.append(row);
    }
    m_probes.setItems(rows);
    QList<HealthMarkRow> marks;
    for (int index = 0; index < store.history().size(); ++index)
        marks.append({index, store.history().at(index)});
    m_marks.setItems(marks);
    // Emitted last, so handlers find both lists already up to date.
    emit storeChanged();
}

QString HealthScreen::averageText() const
{
    const auto average = m_services.store.averageLatency();
    return average ? QString::number(*average) + QStringLiteral("ms") : none;
}

QString HealthScreen::successText() const
{
    return QString::number(m_services.store.successRate()) + u'%';
}

QString HealthScreen::runsText() const
{
    return QString::number(m_services.store.history().size());
}

QString HealthScreen::pillText() const
{
    if (m_services.store.running())
        return QStringLiteral("Checking\u2026");
    // Before the first run no probe has an answer, so none passes yet.
    return health15Passes(m_services.store.probes()) ? QStringLiteral("All systems nominal")
                                                     : QStringLiteral("Waiting for a check");
}

int HealthScreen::pillTone() const
{
    // Tested first, as in pillText, so text and tint change together and results from the previous
    // run do not show during a new one.
    if (m_services.store.running())
        return HealthScreen::Accent;
    return health15Passes(m_services.store.probes()) ? HealthScreen::Pass : HealthScreen::Fail;
}

QString HealthScreen::lastRunText() const
{
    const auto last = m_services.store.lastRun();
    return last ? healthTimestamp(*last) : QString();
}

bool HealthScreen::hasHistory() const
{
    return !m_services.store.history().isEmpty();
}

QString HealthScreen::historyName() const
{
    return QStringLiteral("History of ") + runsText() + QStringLiteral(" checks");
}

bool HealthScreen::autoCheck() const
{
    return m_services.store.autoCheck();
}

void HealthScreen::setAutoCheck(bool on)
{
    m_services.store.setAutoCheck(on);
}

bool HealthScreen::running() const
{
    return m_services.store.running();
}

QString HealthScreen::runText() const
{
    return running() ? QStringLiteral("Checking\u2026") : QStringLiteral("Run all checks");
}

QString HealthScreen::copyText() const
{
    return m_copied ? QStringLiteral("Report copied") : QStringLiteral("Copy report");
}

QString HealthScreen::copySymbol() const
{
    return m_copied ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc");
}

void HealthScreen::setTitles(const QList<Anime> &titles)
{
    // Kept beyond the count because copyReport hands the titles to the store's report.
    m_titles = titles;
    m_coverage = HealthCoverage::of(m_titles);
    emit coverageChanged();
}

QString HealthScreen::countDetail(qint64 count) const
{
    return QString::number(count) + QStringLiteral(" of ") + QString::number(m_coverage.total);
}

QString HealthScreen::percentText(qint64 count) const
{
    return QString::number(labPercent(count, m_coverage.total)) + u'%';
}

void HealthScreen::checkOnOpen()
{
    Health15Store &store = m_services.store;
    // A recorded run prevents another on reopening. The task captures the store and not the
    // screen, and passes on the stop token so the run can end early.
    if (store.autoCheck() && !store.lastRun())
        m_shown.start([&store](std::stop_token stop) { return store.runAll(stop); });
}

void HealthScreen::runAll()
{
    m_services.store.startRun();
}

void HealthScreen::clearHistory()
{
    m_services.store.clearHistory();
}

void HealthScreen::copyReport()
{
    // Calling an empty std::function would throw, hence the test.
    if (m_services.copy)
        m_services.copy(m_services.store.reportText(m_titles));
    // The flag is never reset here, so the signal fires once; later presses still copy a fresh
    // report.
    if (!m_copied) {
        m_copied = true;
        emit copiedChanged();
    }
}

} // namespace orvane
