import QtQuick
import Orvane.Navigation
NavigationPage {}
