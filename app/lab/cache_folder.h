#pragma once
// The app's caches folder as the Storage & Data room sees it: what it holds apart from the few entries the
// app keeps there that are not caches, measured and emptied without ever leaving the folder. Safe to call
// on a worker thread.

#include <QString>
#include <QStringList>

namespace orvane {

struct CacheFolder
{
    QString path;     // the app's own caches folder; empty when there is none
    QStringList kept; // names of top-level entries that clearing leaves alone and measuring passes over

    // Whether the folder is one to measure and empty: an absolute path to a real folder, not a link.
    bool usable() const;
    // Bytes of the regular files below it, hidden ones included, outside the kept entries. A link is
    // neither followed nor counted. 0 when the folder is not usable.
    qint64 size() const;
    // Deletes every top-level entry but the kept ones: folders with all they hold, files, and links as
    // links, never what they point to. A deletion that fails is passed over. Nothing when not usable.
    void empty() const;
    // Deletes files below it, least recently written first, until what is left measures at most `bytes`;
    // kept entries and links stay. Nothing when it measures no more, or is not usable.
    void trimTo(qint64 bytes) const;
};

} // namespace orvane
