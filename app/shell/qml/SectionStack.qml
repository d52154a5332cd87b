import Orvane.Navigation

// One section of a root: a stack of pages over the section's own first page, which the navigator names.
// Titles opened from the section go onto this stack while it is on screen.
NavigationStack {
    id: section

    // The section's English title, which names it.
    required property string rawValue

    objectName: "section." + section.rawValue
    rootPage: Navigator.sectionPage(section.rawValue)
}
