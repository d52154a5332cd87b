#pragma once
// Every thread that lays out or draws text keeps font engines of its own, and making one asks the desktop's
// font configuration to match the face (about half a millisecond each): the main thread pays that while it
// makes the first screen, and the render thread again while it first draws it, about thirty times each for
// home. A launch knows the faces its first screen drew last time and makes their engines ahead, where each
// thread would otherwise wait.

#include <QString>
#include <QStringList>

class QQuickItem;

namespace orvane::launch_fonts {

// The most faces a list holds; a screen with more leaves the rest to be made as it draws them.
inline constexpr qsizetype limit = 64;

// The faces written to `file`; none when it is missing or not a list that write() made.
QStringList read(const QString &file);
// Replaces `file` with `faces`, at most `limit` of them. False when it could not be written.
bool write(const QString &file, const QStringList &faces);

// The faces of every text, text field and text area under `root` and in it, shown or not, once each and
// sorted, at most `limit`.
QStringList facesUnder(const QQuickItem &root);

// Makes the calling thread's font engine for `face`, as laying out a line in it would; a face that does not
// read as one is passed over.
void prepare(const QString &face);

} // namespace orvane::launch_fonts
