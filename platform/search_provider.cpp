/*
 * Answers search queries by reading the index anew, folding both the terms and the entries, and
 * sorting the matches into one list per rank. The D-Bus slots are reached through an adaptor made
 * in the constructor, and exportOn must be called before the desktop can find them. Result sets
 * carry only identifiers, which GetResultMetas later looks up in a fresh reading, so an entry may
 * have gone in between. The three query slots emit queried before they do their work.
 */
#include "search_provider.h"

#include "search_provider_adaptor.h"
#include "single_instance.h"

#include <QDBusMetaType>
#include <QLoggingCategory>
#include <QSet>

#include <algorithm>
#include <array>

namespace orvane {

namespace {

Q_LOGGING_CATEGORY(lcSearchProvider, "orvane.search.provider")

// Lower is better.
enum Rank { TitleBeginsWithFirstTerm, TitleContainsEveryTerm, KeywordsOnly, NoMatch };

// Terms that are blank, or that fold to nothing such as a lone combining accent, are dropped,
// since an empty string is contained in every title and would match everything.
QStringList foldedTerms(const QStringList &terms)
{
    QStringList folded;
    for (const QString &term : terms) {
        const QString trimmed = searchFolded(term.trimmed());
        if (!trimmed.isEmpty())
            folded.append(trimmed);
    }
    return folded;
}

// Expects folded terms and at least one of them, because the last line takes the first; search
// returns early when none are left.
Rank rank(const SearchEntry &entry, const QStringList &terms)
{
    const QString title = searchFolded(entry.title);
    // The line breaks between fields keep a term from matching across a seam: title "sun" and
    // display name "set" do not answer "sunset".
    QString everything = title + u'\n' + searchFolded(entry.displayName);
    for (const QString &keyword : entry.keywords)
        everything += u'\n' + searchFolded(keyword);
    const auto inTitle = [&](const QString &term) { return title.contains(term); };
    const auto anywhere = [&](const QString &term) { return everything.contains(term); };
    if (!std::all_of(terms.begin(), terms.end(), anywhere))
        return NoMatch;
    // Reached also when a term is found only in the display name, not just for keywords. For title
    // "Holiday photos" with keyword "beach", the terms "holiday" and "beach" end up here although
    // the title begins with the first.
    if (!std::all_of(terms.begin(), terms.end(), inTitle))
        return KeywordsOnly;
    return title.startsWith(terms.front()) ? TitleBeginsWithFirstTerm : TitleContainsEveryTerm;
}

} // namespace

SearchProvider::SearchProvider(QString indexPath, QString iconName, QObject *parent)
    : QObject(parent), m_index(std::move(indexPath)), m_iconName(std::move(iconName))
{
    // The reply type of GetResultMetas must be known to Qt's D-Bus marshalling before a reply can
    // be sent.
    qDBusRegisterMetaType<QList<QVariantMap>>();
    // The adaptor belongs to this object as its child, and registering with ExportAdaptors
    // publishes it.
    new SearchProvider2Adaptor(this);
}

bool SearchProvider::exportOn(QDBusConnection connection, const QString &path)
{
    if (!connection.registerObject(path, this, QDBusConnection::ExportAdaptors)) {
        qCWarning(lcSearchProvider) << "could not export" << path << connection.lastError().message();
        return false;
    }
    return true;
}

QString SearchProvider::objectPath(const QString &appId)
{
    return SingleInstance::objectPath(appId) + QStringLiteral("/SearchProvider");
}

QList<SearchEntry> SearchProvider::entries() const
{
    auto entries = m_index.read();
    // A missing index file reads as an empty list and gives no warning; only a file that cannot be
    // opened or understood does. Either way the search simply finds nothing.
    if (!entries)
        qCWarning(lcSearchProvider) << "the search index" << m_index.path() << "is unreadable";
    return entries.value_or(QList<SearchEntry>{});
}

QStringList SearchProvider::search(const QStringList &terms) const
{
    const QStringList folded = foldedTerms(terms);
    if (folded.isEmpty())
        return {};
    // The ranks serve as array positions, and NoMatch, being last, gives the number of lists. A
    // new rank has to go before it and be added to the sum below.
    std::array<QStringList, NoMatch> ranked;
    for (const SearchEntry &entry : entries()) {
        if (const Rank r = rank(entry, folded); r != NoMatch)
            ranked[r].append(entry.identifier);
    }
    return ranked[TitleBeginsWithFirstTerm] + ranked[TitleContainsEveryTerm] + ranked[KeywordsOnly];
}

QStringList SearchProvider::GetInitialResultSet(const QStringList &terms)
{
    emit queried();
    return search(terms);
}

QStringList SearchProvider::GetSubsearchResultSet(const QStringList &previousResults, const QStringList &terms)
{
    emit queried();
    // A narrower search keeps to what the wider one found.
    const QSet<QString> previous(previousResults.begin(), previousResults.end());
    QStringList results = search(terms);
    // Removing in place keeps the order of the new ranking rather than that of the previous
    // results.
    results.removeIf([&](const QString &identifier) { return !previous.contains(identifier); });
    return results;
}

QList<QVariantMap> SearchProvider::GetResultMetas(const QStringList &identifiers)
{
    emit queried();
    const QList<SearchEntry> all = entries();
    QList<QVariantMap> metas;
    for (const QString &identifier : identifiers) {
        const auto entry = std::find_if(
            all.begin(), all.end(), [&](const SearchEntry &candidate) { return candidate.identifier == identifier; });
        // An identifier that is not in the index is passed over, so the answer can be shorter than
        // the request; the rest keep the requested order.
        if (entry == all.end())
            continue;
        metas.append(QVariantMap{
            {QStringLiteral("id"), entry->identifier},
            {QStringLiteral("name"), entry->displayName.isEmpty() ? entry->title : entry->displayName},
            {QStringLiteral("description"), entry->description},
            {QStringLiteral("gicon"), m_iconName},
        });
    }
    return metas;
}

void SearchProvider::ActivateResult(const QString &identifier, const QStringList &, uint)
{
    emit resultActivated(identifier);
}

void SearchProvider::LaunchSearch(const QStringList &terms, uint)
{
    emit searchLaunched(terms);
}

} // namespace orvane
