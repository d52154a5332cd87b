/*
 * Draws the characters independently of one another, so a character may come up more than once in
 * a code.
 */
#include "device_code.h"

#include <QRandomGenerator>

namespace orvane {

QString makeDeviceCode()
{
    // Leaves out the literal's closing null, so the index runs from 0 to 31.
    constexpr quint32 alphabetSize = sizeof(deviceCodeAlphabet) - 1;
    static_assert(alphabetSize == 32);
    QString code;
    code.reserve(deviceCodeLength);
    for (int i = 0; i < deviceCodeLength; ++i)
        code.append(QLatin1Char(deviceCodeAlphabet[QRandomGenerator::system()->bounded(alphabetSize)]));
    return code;
}

} // namespace orvane
