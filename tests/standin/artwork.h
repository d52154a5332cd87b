#pragma once
// Cover and banner pictures for the invented titles, drawn on demand and kept, so that even a catalogue
// of ten thousand titles starts at once. Drawing happens on the GUI thread (text rendering belongs
// there); callers on the server's threads wait for it.

#include "catalog.h"

#include <QByteArray>

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace standin {

class Artwork
{
public:
    // JPEG bytes: the cover at 460x650 (or its 230x325 medium size), the banner at 1600x400.
    QByteArray cover(const Title &title, bool medium);
    QByteArray banner(const Title &title);
    // A portrait of one of the invented people, 230x230: a head and shoulders on a backdrop of its seed.
    QByteArray portrait(qint64 personId);

private:
    QByteArray cached(const std::string &key, const std::function<QByteArray()> &draw);

    std::mutex m_mutex;
    std::map<std::string, QByteArray> m_pictures;
};

} // namespace standin
