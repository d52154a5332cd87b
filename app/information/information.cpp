/*
 * Maps the information pages to their keys and titles, and reads one page's entries from a JSON
 * file. loadInformationEntries() reads the bytes and informationEntries() parses and checks them,
 * so the check can run on any byte array. Failures of every kind come back as an empty list, which
 * a caller cannot tell from a page with no entries.
 */
#include "information.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace orvane {

namespace {

struct KindInfo
{
    InformationKind kind;
    const char *rawValue;
    const char *title;
};

// Rows must stay in the order of InformationKind, because the lookups by kind use its value as the
// index.
constexpr KindInfo kinds[] = {
    {InformationKind::faq, "faq", "Frequently Asked Questions"},
    {InformationKind::privacy, "privacy", "Privacy Policy"},
    {InformationKind::dmca, "dmca", "DMCA & Copyright"},
};

} // namespace

std::optional<InformationKind> informationKindFromText(const QString &text)
{
    // The match is exact and case-sensitive: "FAQ" finds nothing.
    for (const KindInfo &info : kinds) {
        if (text == QLatin1String(info.rawValue))
            return info.kind;
    }
    return std::nullopt;
}

QString informationRawValue(InformationKind kind)
{
    return QString::fromLatin1(kinds[int(kind)].rawValue);
}

QString informationTitle(InformationKind kind)
{
    return QString::fromUtf8(kinds[int(kind)].title);
}

QList<InformationEntry> informationEntries(const QByteArray &file, InformationKind kind)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    // The whole file decodes or none of it is shown.
    QList<InformationEntry> wanted;
    const QJsonObject pages = document.object();
    // Pages other than the wanted one are checked too, so the loop must not stop once the wanted
    // page is read.
    for (auto page = pages.begin(); page != pages.end(); ++page) {
        if (!page.value().isArray())
            return {};
        const bool isWanted = page.key() == informationRawValue(kind);
        for (const QJsonValue &value : page.value().toArray()) {
            // toObject() gives an empty object for a value of another type, so these lookups are
            // harmless before the isObject() test below.
            const QJsonValue title = value.toObject().value(u"title");
            const QJsonValue text = value.toObject().value(u"text");
            if (!value.isObject() || !title.isString() || !text.isString())
                return {};
            if (isWanted)
                wanted.append({title.toString(), text.toString()});
        }
    }
    return wanted;
}

QList<InformationEntry> loadInformationEntries(InformationKind kind, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return informationEntries(file.readAll(), kind);
}

} // namespace orvane
