#pragma once
// Lets a test start its own program again as a child process that plays one part (writes settings in a
// loop, waits for a signal, saves without a keyring) instead of running tests. The child still goes
// through the test main, so it has an application object and folders of its own.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace orvane::test {

// Registers `role` under `name`; call it from a static initialiser. The role's result is the child's exit code.
bool registerChildRole(const char *name, int (*role)());

// Starts this program as a child playing `name`, with `environment` (the parent's own when left out).
void startChild(QProcess &process, const char *name,
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());

// Waits until the child has printed `line` as a line of its own (the test main prints banners first).
bool waitForLine(QProcess &process, const QByteArray &line, int timeoutMs = 20000);

} // namespace orvane::test
