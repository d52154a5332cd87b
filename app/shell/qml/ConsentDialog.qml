import Orvane.Navigation
import Orvane.AlertScreens

// Whether the app may show notifications, over whatever shows.
AlertDialog {
    model: AlertScreens.consent
}
