/*
 * Sorts subtitle tracks into the known languages by searching their labels with one pattern per
 * language. trackLanguageCode first requires a secure address, then tries the patterns through
 * labelMatchesLanguage, which takes its pattern from subtitleLanguagePattern. The patterns are
 * shared and constant after their first use.
 */
#include "subtitle_language.h"

#include "service_url.h"

namespace orvane {

namespace {

// "\z" where a plain "$" would also match before a final line feed: "hu\n" is not the label "hu".
QRegularExpression languagePattern(const char *pattern)
{
    QRegularExpression expression(QString::fromUtf8(pattern), QRegularExpression::CaseInsensitiveOption);
    expression.optimize();
    return expression;
}

} // namespace

const QRegularExpression &subtitleLanguagePattern(QStringView languageCode)
{
    // Function statics are built once, on the first call, so the returned references stay valid
    // for later callers.
    static const QRegularExpression hungarian = languagePattern("magyar|hungarian|^hu[n]?\\z");
    static const QRegularExpression french = languagePattern("français|french|^fr[a]?\\z");
    static const QRegularExpression english = languagePattern("english|^en[g]?\\z");
    if (languageCode == hungarianCode)
        return hungarian;
    if (languageCode == frenchCode)
        return french;
    return english;
}

bool labelMatchesLanguage(const QString &label, QStringView languageCode)
{
    return subtitleLanguagePattern(languageCode).match(label).hasMatch();
}

bool isSecureTrackAddress(const QString &file)
{
    return secureRemoteURL(file).has_value();
}

std::optional<QString> trackLanguageCode(const QString &file, const QString &label)
{
    if (!isSecureTrackAddress(file))
        return std::nullopt;
    // The order decides a label that fits several: "Hungarian / English" gives "hun".
    for (const QStringView code : {hungarianCode, englishCode, frenchCode}) {
        if (labelMatchesLanguage(label, code))
            return code.toString();
    }
    return std::nullopt;
}

} // namespace orvane
