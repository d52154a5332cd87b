#pragma once
// The bytes of the stand-in's update packages: each depends only on its offset, so that a test knows the
// digest of a package of any size without fetching it.

#include <QByteArray>

namespace standin {

inline void fillUpdatePackage(qint64 offset, char *out, qint64 length)
{
    for (qint64 i = 0; i < length; ++i) {
        const quint64 at = quint64(offset + i);
        out[i] = char(((at * 2654435761u) >> 7) ^ (at >> 11));
    }
}

inline QByteArray updatePackageBytes(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    fillUpdatePackage(0, bytes.data(), size);
    return bytes;
}

} // namespace standin
