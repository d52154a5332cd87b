#include "text.h"

#include <QTextBoundaryFinder>

namespace orvane {

QString firstGraphemes(const QString &text, int count)
{
    if (count <= 0)
        return {};
    // Every grapheme is at least one code unit, so a short text needs no scan.
    if (text.size() <= count)
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int seen = 0;
    while (finder.toNextBoundary() != -1) {
        if (++seen == count)
            return text.left(finder.position());
    }
    return text;
}

int graphemeCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int seen = 0;
    while (finder.toNextBoundary() != -1)
        ++seen;
    return seen;
}

} // namespace orvane
