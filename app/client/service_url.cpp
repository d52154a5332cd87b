#include "service_url.h"

#include "platform/app_info.h"

namespace orvane {

namespace {

// The scheme of `text` as written, when it starts with one (letters, then letters, digits, "+", "-" or
// ".", then ":"). QUrl lower-cases the scheme it stores, but "HTTPS:" is not the scheme we accept.
std::optional<QStringView> writtenScheme(QStringView text)
{
    const auto isAsciiLetter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    if (text.isEmpty() || !isAsciiLetter(text.front()))
        return std::nullopt;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u':')
            return text.first(i);
        if (!isAsciiLetter(c) && !(c >= u'0' && c <= u'9') && c != u'+' && c != u'-' && c != u'.')
            return std::nullopt;
    }
    return std::nullopt;
}

// The checks that apply to the absolute form. An empty user name ("https://@host/") still carries user
// information, so any "@" in the authority refuses the address.
bool isSecureAbsolute(const QUrl &url)
{
    return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty() && url.userInfo().isEmpty()
        && !url.authority(QUrl::FullyEncoded).contains(u'@');
}

// The address as it reads back from its fully encoded text, which is how the stored records keep it. QUrl
// keeps some characters as they were written where its text encodes them ("#" inside a fragment reads back
// as "%23"), so an address taken as received would not equal the same address read from the store.
QUrl canonical(const QUrl &url)
{
    return QUrl(url.toString(QUrl::FullyEncoded), QUrl::TolerantMode);
}

} // namespace

std::optional<QUrl> resolveServiceURL(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    const QUrl reference(*text);
    if (!reference.isValid())
        return std::nullopt;
    QUrl absolute;
    if (const auto scheme = writtenScheme(*text)) {
        if (*scheme != u"https")
            return std::nullopt;
        absolute = reference;
    } else if (!reference.scheme().isEmpty()) {
        // QUrl found a scheme where the text itself starts with none (leading white space, say).
        return std::nullopt;
    } else {
        const QString baseText = serviceBaseUrl();
        const auto baseScheme = writtenScheme(baseText);
        if (!baseScheme || *baseScheme != u"https")
            return std::nullopt;
        absolute = QUrl(baseText).resolved(reference);
    }
    if (!isSecureAbsolute(absolute))
        return std::nullopt;
    return canonical(absolute);
}

std::optional<QUrl> secureRemoteURL(const QString &text)
{
    const auto scheme = writtenScheme(text);
    if (!scheme || *scheme != u"https")
        return std::nullopt;
    const QUrl url(text);
    if (!isSecureAbsolute(url))
        return std::nullopt;
    return canonical(url);
}

} // namespace orvane
