import QtQuick
import Orvane.Kit

// The brand mark, cut to a rounded square (or, with a radius of half its size, a circle).
RoundedSvg {
    source: ":/orvane/logo/OrvaneLogo.svg"
    radius: 22
    Accessible.ignored: true
}
