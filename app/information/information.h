#pragma once
// The website information pages kept in the app: which page is which, and reading a page's entries from
// the information file delivered with the app ("WebsiteInformation.json").

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace orvane {

enum class InformationKind { faq, privacy, dmca };

// Exactly "faq", "privacy" or "dmca": the keys of the information file.
std::optional<InformationKind> informationKindFromText(const QString &text);
QString informationRawValue(InformationKind kind);
// "Frequently Asked Questions", "Privacy Policy", "DMCA & Copyright".
QString informationTitle(InformationKind kind);

struct InformationEntry
{
    QString title;
    QString text;
    friend bool operator==(const InformationEntry &, const InformationEntry &) = default;
};

// The file's path among the app's resources.
inline constexpr char websiteInformationPath[] = ":/information/WebsiteInformation.json";

// The kind's entries in file order. The file is one object of arrays of entries with a text "title" and
// "text" each; anything else anywhere in it (one bad entry is enough) leaves every page empty, as does a
// missing file. A kind the file has no key for is an empty page.
QList<InformationEntry> informationEntries(const QByteArray &file, InformationKind kind);
// Read from the app's own file, afresh at every call.
QList<InformationEntry> loadInformationEntries(InformationKind kind, const QString &path = websiteInformationPath);

} // namespace orvane
