#pragma once
// What a test checks of the files a run of the app leaves: that each is its user's alone.

#include <QString>
#include <QStringList>

namespace orvane::test {

// Every file below `root` whose mode is not 0600 and every folder (`root` included) whose mode is not
// 0700, as "path 0644" relative to `root`; symbolic links are passed over.
QStringList entriesNotPrivate(const QString &root);

} // namespace orvane::test
