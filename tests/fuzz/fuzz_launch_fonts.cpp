// The launch's list of faces read back from the caches folder, over any bytes: it reads as at most the
// limit of faces, and what is written from it reads back the same. (A face is then read by Qt's font
// description parser, which is not ours to fuzz.)

#include "fuzz_support.h"

#include "platform/launch_fonts.h"

#include <QFile>
#include <QTemporaryDir>

using namespace orvane;
using orvane::fuzz::require;

namespace {
QTemporaryDir *folder = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = folder->filePath(QStringLiteral("launch-fonts.json"));
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly) && file.write(fuzz::bytesOf(data, size)) == qint64(size),
                "the input is written");
    }
    const QStringList faces = launch_fonts::read(path);
    require(faces.size() <= launch_fonts::limit, "at most the limit of faces");
    if (!faces.isEmpty()) {
        require(launch_fonts::write(path, faces), "the faces are written back");
        require(launch_fonts::read(path) == faces, "what is written reads back the same");
    }
    return 0;
}
