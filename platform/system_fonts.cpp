/*
 * Initialises fontconfig for the process, and replaces only the family of Qt's default font,
 * keeping its size.
 */
#include "system_fonts.h"

#include <QFont>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

namespace orvane {

void readSystemFontConfiguration()
{
    FcInit();
}

void useAppTypefaceByDefault()
{
    QFont font = QGuiApplication::font();
    font.setFamily(QStringLiteral("Inter"));
    QGuiApplication::setFont(font);
}

} // namespace orvane
