#pragma once
// One shown widget's entries: the host owns one per window (and one per preview in the gallery), asks it to
// reload on its schedule, after a suspend and when the app asks for its kind, and hands it to the kind's view
// as `timeline`. Each kind derives its own with the typed properties its view reads.

#include "widgets/core/kinds.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <stop_token>

namespace orvane::widgets {

class WidgetTimeline : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString kind READ kind CONSTANT FINAL)
    Q_PROPERTY(QString family READ familyText CONSTANT FINAL)
    Q_PROPERTY(bool saved READ saved NOTIFY entryChanged FINAL)
    Q_PROPERTY(QDateTime date READ date NOTIFY entryChanged FINAL)
    Q_PROPERTY(int loads READ loads NOTIFY entryChanged FINAL)
    QML_NAMED_ELEMENT(WidgetTimeline)
    QML_UNCREATABLE("Each widget's host makes its timelines")
public:
    WidgetTimeline(QString kind, Family family, QObject *parent = nullptr);

    QString kind() const { return m_kind; }
    Family family() const { return m_family; }
    QString familyText() const { return familyName(m_family); }
    bool saved() const { return m_saved; }
    QDateTime date() const { return m_date; }
    // How many entries have been shown; the tests and the screenshots wait on it.
    int loads() const { return m_loads; }

    // Loads a fresh entry, shows it, and returns the moment after which the widget wants to be asked again.
    // Throws only Cancelled.
    virtual QCoro::Task<QDateTime> reload(std::stop_token stop) = 0;
    // Shows the entry the gallery's preview draws before anything loaded: the empty one.
    virtual void showEmpty() = 0;

signals:
    void entryChanged();

protected:
    // Called by a kind when it has shown a new entry.
    void entryShown(const QDateTime &date, bool saved);

private:
    QString m_kind;
    Family m_family;
    bool m_saved = false;
    QDateTime m_date;
    int m_loads = 0;
};

} // namespace orvane::widgets
