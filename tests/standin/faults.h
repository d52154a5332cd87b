#pragma once
// Faults that tests set on exact paths of the stand-in's hosts: another status or body, a delay, a
// request that is never answered, or a body broken off after some bytes. Set and cleared through the
// service's control path; every request thread consults the table.

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <mutex>
#include <optional>
#include <vector>

namespace standin {

struct Fault
{
    QString host; // "service", "anilist", "media" or "badcert"
    QString path; // exact, without the query
    std::optional<int> status;
    std::optional<QByteArray> body;
    QString contentType = QStringLiteral("application/json");
    int delayMs = 0;
    bool hang = false;
    std::optional<qint64> breakOffAfterBytes;
    int times = -1; // requests left; -1 for all

    // Whether it replaces the route's answer rather than only delaying or cutting it.
    bool replacesAnswer() const { return status.has_value() || body.has_value(); }
};

// Reads a fault from the control call's JSON; the error text when it is malformed.
std::optional<Fault> parseFault(const QJsonObject &object, QString *error);

class FaultTable
{
public:
    void add(Fault fault);
    void clear();
    // The fault for this request, if one applies; counts it against the fault's `times`. The most
    // recently added fault for a path wins.
    std::optional<Fault> take(const QString &host, const QString &path);

private:
    std::mutex m_mutex;
    std::vector<Fault> m_faults;
};

} // namespace standin
