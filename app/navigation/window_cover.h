#pragma once
// Whether something covers the whole window: the full-screen player or What's New. The pages under it stay
// shown, so that the viewer comes back to them as they were, but those that poll the service follow this
// and pause while it is on.

#include "page_lifecycle.h"

#include <QObject>

namespace orvane {

class WindowCover : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool isCovered() const { return m_covered; }
    void setCovered(bool on);

signals:
    void coveredChanged();

private:
    bool m_covered = false;
};

// Keeps `page` covered while `cover` is, from now on; without a cover, leaves the page as it is.
void followCover(PageLifecycle &page, const WindowCover *cover);

} // namespace orvane
