#pragma once
// Runs every widget load in a short-lived process of its own: this program started again as
// `orvane-widgets --load KIND FAMILY`, which fetches, saves to or falls back to the cache, makes the
// thumbnails and accents, writes the load in its form (widgets/core/load_form.h) to its standard output and
// ends. The widgets load only every twenty minutes or so, and a program that runs all day need not hold a
// network stack in between: the TLS libraries, their contexts and certificate store, and the connections
// and reply buffers a load leaves in the heap all go with the child.
//
// A child that does not start, crashes, ends with a failure, outlives its time limit or writes more than its
// cap answers with nothing, which the timeline turns into what a failed fetch gives. A stop kills the child
// at once; so does the end of this program, whichever way it ends.

#include "widgets/core/load_runner.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>

namespace orvane::widgets {

struct ChildLoadLimits
{
    // Above the longest load the client's time-outs allow: a list and its cover lookup, then the trending
    // widget's thumbnails one after another.
    std::chrono::milliseconds time{60000};
    // Far above the largest entry: nine thumbnails of the largest family, in base64.
    qint64 output = 16 * 1024 * 1024;
};

class ChildLoads : public QObject, public LoadRunner
{
    Q_OBJECT
public:
    // Starts `program` with `leading` arguments and then "--load KIND FAMILY" for each load.
    ChildLoads(QString program, QStringList leading = {}, ChildLoadLimits limits = {}, QObject *parent = nullptr);
    // Kills the children still running.
    ~ChildLoads() override;

    QCoro::Task<std::optional<QByteArray>> run(QString kind, Family family, std::stop_token stop) override;

    // The children started and not yet reaped.
    int running() const;

    static inline const QString loadSwitch = QStringLiteral("--load");

private:
    QString m_program;
    QStringList m_leading;
    ChildLoadLimits m_limits;
};

} // namespace orvane::widgets
