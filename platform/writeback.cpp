#include "writeback.h"

#include <QFileDevice>

#include <fcntl.h>

namespace orvane {

void Writeback::grew(QFileDevice &file, qint64 written)
{
    if (written - m_handed < stride || !file.flush())
        return;
    // Starts the writing and returns; a failure only leaves the work to the final sync.
    ::sync_file_range(file.handle(), m_handed, written - m_handed, SYNC_FILE_RANGE_WRITE);
    m_handed = written;
}

} // namespace orvane
