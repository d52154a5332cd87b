#pragma once
// Writing a large file that is made durable at its end (QSaveFile syncs it before it takes its name): the
// bytes written so far are handed to the disk as the file grows, so that the final sync waits only for
// the last of them instead of for the whole file at once.

#include <QtGlobal>

class QFileDevice;

namespace orvane {

class Writeback
{
public:
    // How much is gathered before it is handed on.
    static constexpr qint64 stride = 8 * 1024 * 1024;

    // Tells the tracker that `file` now holds `written` bytes; hands the new ones to the disk without
    // waiting for them once a stride has gathered. A file the system cannot do this for is synced whole
    // at its end, as before.
    void grew(QFileDevice &file, qint64 written);

private:
    qint64 m_handed = 0;
};

} // namespace orvane
