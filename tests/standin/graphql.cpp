/*
 * Answers GraphQL requests by matching a few known query shapes in the text instead of parsing the
 * language. answerGraphQL strips the whitespace, finds the selections with regular expressions,
 * and has splitArguments and resolve turn their arguments into values. selectMedia and
 * airingSchedules then pick the data from the catalogue, and each result goes into one data object
 * under its alias or field name. Helpers report a bad argument by throwing QueryError, which
 * answerGraphQL catches in one place. Nothing is kept between calls, and the current time is
 * passed in.
 */
#include "graphql.h"

#include <limits>

#include "people.h"
#include "release_feeds.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>

namespace standin {

namespace {

// A larger perPage is lowered to this, not refused: 80 gives pages of 50.
constexpr int maxPerPage = 50;

// A query the stand-in refuses, with AniList's status and message.
struct QueryError : std::runtime_error
{
    // The message is held as UTF-8 and read back with fromStdString, so non-ASCII argument values
    // survive in it.
    QueryError(int status, const QString &message) : std::runtime_error(message.toStdString()), status(status) {}
    int status;
};

// The status goes in twice, as that of the answer and inside the error object. There is no data
// key.
GraphQLAnswer errorAnswer(int status, const QString &message)
{
    QJsonObject error{{QStringLiteral("message"), message}, {QStringLiteral("status"), status}};
    return {status, QJsonObject{{QStringLiteral("errors"), QJsonArray{error}}}};
}

// Lets the patterns and the argument splitter ignore layout: "Page (page: 1)" becomes
// "Page(page:1)". Only the query text passes through here, so values sent as variables keep their
// spaces.
QString stripWhitespace(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace())
            result.append(c);
    }
    return result;
}

// Splits "a:1,b:[X,Y],c:$v" at the commas outside brackets and quotes.
std::map<QString, QString> splitArguments(const QString &text)
{
    // Ordered by name, so selectMedia handles arguments alphabetically whatever their order in the
    // query. A repeated name keeps its last value.
    std::map<QString, QString> result;
    int depth = 0;
    bool quoted = false;
    qsizetype begin = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        // One step past the end acts as a comma, so the last argument is stored by the same branch
        // as the others.
        const QChar c = i < text.size() ? text[i] : QLatin1Char(',');
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && c == u'[')
            ++depth;
        else if (!quoted && c == u']')
            --depth;
        else if (!quoted && depth == 0 && c == u',') {
            const QString part = text.mid(begin, i - begin);
            begin = i + 1;
            // Only the first colon separates name and value; later ones stay in the value. Parts
            // without a name, such as the single empty part of an empty text, are skipped.
            const qsizetype colon = part.indexOf(u':');
            if (colon > 0)
                result[part.left(colon)] = part.mid(colon + 1);
        }
    }
    return result;
}

// The value of one argument: a variable, or a literal (number, boolean, enum word, string, list).
QJsonValue resolve(const QString &literal, const QJsonObject &variables)
{
    if (literal.startsWith(u'$'))
        return variables.value(literal.mid(1)); // undefined when not given: the argument is left out
    if (literal == u"true" || literal == u"false")
        return literal == u"true";
    if (literal == u"null")
        return QJsonValue::Null;
    if (literal.startsWith(u'"') && literal.endsWith(u'"') && literal.size() >= 2)
        return literal.mid(1, literal.size() - 2);
    // Items are resolved one by one, so a list may mix literals and variables. An empty list gives
    // an empty array, which still counts as given.
    if (literal.startsWith(u'[') && literal.endsWith(u']')) {
        QJsonArray items;
        for (const QString &item : literal.mid(1, literal.size() - 2).split(u',', Qt::SkipEmptyParts))
            items.append(resolve(item, variables));
        return items;
    }
    bool isNumber = false;
    // Whole numbers only. Something like 1.5 falls through and is returned as text, which
    // intArgument then refuses.
    const qint64 number = literal.toLongLong(&isNumber);
    if (isNumber)
        return number;
    return literal; // an enum word
}

// An explicit null and a variable that was not sent both count as leaving the argument out.
bool given(const QJsonValue &value)
{
    return !value.isUndefined() && !value.isNull();
}

// Returns the word if it is one of the allowed ones, compared case-sensitively. The value is
// wrapped in an array for the message because QJsonDocument holds only an array or object at the
// top, so a wrong 7 is shown as [7].
QString enumArgument(const QJsonValue &value, const QString &name, const QStringList &allowed)
{
    if (!value.isString() || !allowed.contains(value.toString()))
        throw QueryError(
            400,
            QStringLiteral("Argument \"%1\" has invalid value %2.")
                .arg(name, QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact))));
    return value.toString();
}

// toInteger() gives 0 for a fraction, so 2.5 differs from 0.0 and is refused, while 2.0 passes as
// 2. Numbers sent as strings are refused as well.
qint64 intArgument(const QJsonValue &value, const QString &name)
{
    if (!value.isDouble() || value.toDouble() != static_cast<double>(value.toInteger()))
        throw QueryError(400, QStringLiteral("Argument \"%1\" expects an Int.").arg(name));
    return value.toInteger();
}

using Comparator = std::function<int(const Title &, const Title &)>;

// Compares instead of subtracting, since the difference of two 64-bit values can overflow.
int compareValues(qint64 a, qint64 b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Builds the comparison for one sort word: "SCORE_DESC" loses its five-character suffix, is looked
// up as "SCORE" and has its result negated. An unknown word throws, so a bad sort is refused
// before anything is sorted.
Comparator comparatorFor(const QString &sort)
{
    static const std::map<QString, std::function<qint64(const Title &)>> keys{
        {QStringLiteral("TRENDING"), [](const Title &t) { return qint64(t.trending); }},
        {QStringLiteral("SCORE"), [](const Title &t) { return qint64(t.averageScore); }},
        {QStringLiteral("POPULARITY"), [](const Title &t) { return qint64(t.popularity); }},
        {QStringLiteral("UPDATED_AT"), [](const Title &t) { return t.updatedAt; }},
        {QStringLiteral("START_DATE"), [](const Title &t) { return t.firstAiring; }},
        {QStringLiteral("EPISODES"), [](const Title &t) { return qint64(t.episodes.value_or(0)); }},
        {QStringLiteral("ID"), [](const Title &t) { return t.id; }},
    };
    const bool descending = sort.endsWith(QLatin1String("_DESC"));
    const QString base = descending ? sort.chopped(5) : sort;
    // The titles compare as text without regard to case, so they cannot use the integer keys
    // above.
    if (base == u"TITLE_ROMAJI" || base == u"TITLE_ENGLISH") {
        const bool english = base == u"TITLE_ENGLISH";
        return [english, descending](const Title &a, const Title &b) {
            const int order = QString::compare(english ? a.displayTitle() : a.romaji,
                                               english ? b.displayTitle() : b.romaji, Qt::CaseInsensitive);
            return descending ? -order : order;
        };
    }
    const auto key = keys.find(base);
    if (key == keys.end())
        throw QueryError(400, QStringLiteral("Argument \"sort\" has invalid value \"%1\".").arg(sort));
    const auto value = key->second;
    return [value, descending](const Title &a, const Title &b) {
        const int order = compareValues(value(a), value(b));
        return descending ? -order : order;
    };
}

// The titles that one media(...) selection asks for, filtered and sorted.
std::vector<const Title *> selectMedia(const Catalog &catalog, const std::map<QString, QString> &arguments,
                                       const QJsonObject &variables)
{
    static const QStringList formats{QStringLiteral("TV"),      QStringLiteral("TV_SHORT"), QStringLiteral("MOVIE"),
                                     QStringLiteral("SPECIAL"), QStringLiteral("OVA"),      QStringLiteral("ONA"),
                                     QStringLiteral("MUSIC")};
    static const QStringList seasons{QStringLiteral("WINTER"), QStringLiteral("SPRING"), QStringLiteral("SUMMER"),
                                     QStringLiteral("FALL")};
    static const QStringList statuses{QStringLiteral("FINISHED"), QStringLiteral("RELEASING"),
                                      QStringLiteral("NOT_YET_RELEASED"), QStringLiteral("CANCELLED"),
                                      QStringLiteral("HIATUS")};
    static const QStringList types{QStringLiteral("ANIME"), QStringLiteral("MANGA")};

    // A title must pass all the filters; the comparators apply in the order the query lists them,
    // later ones only breaking ties.
    std::vector<std::function<bool(const Title &)>> filters;
    std::vector<Comparator> order;
    for (const auto &[name, literal] : arguments) {
        const QJsonValue value = resolve(literal, variables);
        if (!given(value))
            continue;
        if (name == u"type") {
            const bool anime = enumArgument(value, name, types) == u"ANIME";
            // MANGA is a valid type that matches no title, so it gives an empty result and not an
            // error.
            filters.push_back([anime](const Title &) { return anime; });
        } else if (name == u"sort") {
            // A single word is treated as a list of one. An entry that is not a string turns into
            // an empty word, which comparatorFor refuses.
            const QJsonArray sorts = value.isArray() ? value.toArray() : QJsonArray{value};
            for (const QJsonValue &sort : sorts)
                order.push_back(comparatorFor(sort.toString()));
        } else if (name == u"status") {
            const QString status = enumArgument(value, name, statuses);
            filters.push_back([status](const Title &t) { return t.status == status; });
        } else if (name == u"season") {
            const QString season = enumArgument(value, name, seasons);
            filters.push_back([season](const Title &t) { return t.season == season; });
        } else if (name == u"format") {
            const QString format = enumArgument(value, name, formats);
            filters.push_back([format](const Title &t) { return t.format == format; });
        } else if (name == u"seasonYear") {
            const qint64 year = intArgument(value, name);
            filters.push_back([year](const Title &t) { return t.seasonYear == year; });
        } else if (name == u"id") {
            const qint64 id = intArgument(value, name);
            filters.push_back([id](const Title &t) { return t.id == id; });
        } else if (name == u"id_in") {
            if (!value.isArray())
                throw QueryError(400, QStringLiteral("Argument \"id_in\" expects a list of Int."));
            // The filter keeps its own copy of the set, as this one ends with the branch. An empty
            // list matches no title.
            std::set<qint64> ids;
            for (const QJsonValue &id : value.toArray())
                ids.insert(intArgument(id, name));
            filters.push_back([ids](const Title &t) { return ids.count(t.id) > 0; });
        } else if (name == u"isAdult") {
            if (!value.isBool())
                throw QueryError(400, QStringLiteral("Argument \"isAdult\" expects a Boolean."));
            const bool adult = value.toBool();
            filters.push_back([adult](const Title &t) { return t.isAdult == adult; });
        } else if (name == u"search" || name == u"genre") {
            if (!value.isString())
                throw QueryError(400, QStringLiteral("Argument \"%1\" expects a String.").arg(name));
            const QString text = value.toString();
            if (name == u"search")
                filters.push_back([text](const Title &t) {
                    return t.english.contains(text, Qt::CaseInsensitive)
                        || t.romaji.contains(text, Qt::CaseInsensitive);
                });
            else
                filters.push_back([text](const Title &t) { return t.genres.contains(text, Qt::CaseInsensitive); });
        } else {
            throw QueryError(400, QStringLiteral("Unknown argument \"%1\" on field \"media\".").arg(name));
        }
    }

    // Holds pointers and not copies, so the catalogue must outlive the result.
    std::vector<const Title *> result;
    for (const Title &title : catalog.titles()) {
        if (std::all_of(filters.begin(), filters.end(), [&](const auto &filter) { return filter(title); }))
            result.push_back(&title);
    }
    std::sort(result.begin(), result.end(), [&](const Title *a, const Title *b) {
        for (const Comparator &compare : order) {
            if (const int c = compare(*a, *b); c != 0)
                return c < 0;
        }
        // Ties end at the lower id. Without this, titles with equal keys could change places
        // between requests and appear on two pages or on none.
        return a->id < b->id;
    });
    return result;
}

struct PageRange
{
    qint64 page = 1;
    qint64 perPage = 24;
};

// A missing or null argument keeps its default, page 1 or 24 entries. Values below 1 throw, which
// also keeps pageInfo from dividing by zero.
PageRange pageRange(const std::map<QString, QString> &arguments, const QJsonObject &variables)
{
    PageRange range;
    if (auto it = arguments.find(QStringLiteral("page"));
        it != arguments.end() && given(resolve(it->second, variables)))
        range.page = intArgument(resolve(it->second, variables), it->first);
    if (auto it = arguments.find(QStringLiteral("perPage"));
        it != arguments.end() && given(resolve(it->second, variables)))
        range.perPage = intArgument(resolve(it->second, variables), it->first);
    if (range.page < 1 || range.perPage < 1)
        throw QueryError(400, QStringLiteral("Page numbers start at 1."));
    range.perPage = std::min<qint64>(range.perPage, maxPerPage);
    return range;
}

QJsonObject pageInfo(const PageRange &range, qint64 total)
{
    // Rounds up: 49 titles at 24 per page give (49 + 23) / 24 = 3 pages. An empty result still has
    // one page, and a page past the last reports no next one.
    const qint64 lastPage = std::max<qint64>(1, (total + range.perPage - 1) / range.perPage);
    return QJsonObject{{QStringLiteral("total"), total},
                       {QStringLiteral("perPage"), range.perPage},
                       {QStringLiteral("currentPage"), range.page},
                       {QStringLiteral("lastPage"), lastPage},
                       {QStringLiteral("hasNextPage"), range.page < lastPage}};
}

// Serves three kinds of request, told apart by the arguments given: a time window, everything
// after a moment, or the episodes of one title. The mediaId decides first; with it, the time
// bounds are not looked at.
QJsonArray airingSchedules(const Catalog &catalog, const Addresses &addresses,
                           const std::map<QString, QString> &arguments, const QJsonObject &variables,
                           const PageRange &range, qint64 now)
{
    // An argument absent from the query gives Undefined, the same as a variable that was not sent,
    // so given() covers both.
    const auto argument = [&](const char *name) {
        const QString key = QString::fromLatin1(name);
        return arguments.count(key) ? resolve(arguments.at(key), variables) : QJsonValue(QJsonValue::Undefined);
    };
    const QJsonValue mediaId = argument("mediaId");
    // Without a title, the airings of a time window across the catalogue, each with its media.
    const QJsonValue after = argument("airingAt_greater");
    const QJsonValue before = argument("airingAt_lesser");
    if (!given(mediaId) && given(after) && given(before))
        return weekAirings(catalog, addresses, now, intArgument(after, QStringLiteral("airingAt_greater")),
                           intArgument(before, QStringLiteral("airingAt_lesser")), size_t(range.perPage));
    // The widget's schedule: everything after a moment, soonest first ("TIME_ASC", or "TIME", its other name).
    if (!given(mediaId) && given(after)) {
        if (arguments.count(QStringLiteral("sort"))) {
            const QString sort = arguments.at(QStringLiteral("sort"));
            if (sort != u"TIME_ASC" && sort != u"TIME")
                throw QueryError(400, QStringLiteral("Argument \"sort\" of this page takes TIME_ASC or TIME."));
        }
        // The largest 64-bit value stands in for the missing upper bound.
        return weekAirings(catalog, addresses, now, intArgument(after, QStringLiteral("airingAt_greater")),
                           std::numeric_limits<qint64>::max(), size_t(range.perPage));
    }
    if (!given(mediaId))
        throw QueryError(400, QStringLiteral("Argument \"mediaId\" is required here."));
    const Title *title = catalog.find(intArgument(mediaId, QStringLiteral("mediaId")));
    QJsonArray schedules;
    // An unknown title, or one whose first airing is 0, gives an empty list instead of an error.
    if (!title || title->firstAiring == 0)
        return schedules;
    bool notYetAired = false;
    if (auto it = arguments.find(QStringLiteral("notYetAired")); it != arguments.end())
        notYetAired = resolve(it->second, variables).toBool();
    const bool descending = arguments.count(QStringLiteral("sort"))
        && arguments.at(QStringLiteral("sort")).contains(QLatin1String("DESC"));
    const int aired = title->airedEpisodes(now);
    // Without a known episode count, twelve episodes beyond the aired ones are listed, so an
    // open-ended series still has coming ones.
    const int last = title->episodes.value_or(aired + 12);
    // Both ends are included. With 5 of 12 episodes aired, the coming ones run from 6 to 12 and
    // the past ones from 1 to 5; with none aired, the past range is 1 to 0 and the list stays
    // empty.
    const int from = notYetAired ? aired + 1 : 1;
    const int to = notYetAired ? last : aired;
    const qint64 skip = (range.page - 1) * range.perPage;
    // Here i is the offset into the range. For episodes 6 to 12, page 2 of 3 entries has offsets 3
    // to 5: episodes 9, 10, 11 ascending or 9, 8, 7 descending.
    for (qint64 i = skip; i < skip + range.perPage && from + i <= to; ++i) {
        const int episode = static_cast<int>(descending ? to - i : from + i);
        schedules.append(
            QJsonObject{{QStringLiteral("episode"), episode},
                        {QStringLiteral("airingAt"), title->firstAiring + (episode - 1) * title->interval}});
    }
    return schedules;
}

} // namespace

// Runs three passes over the same query, for pages of media, pages of airings and a single title,
// so one request may combine them. Any QueryError replaces the whole answer, including what
// earlier passes had collected.
GraphQLAnswer answerGraphQL(const Catalog &catalog, const Addresses &addresses, const QByteArray &requestBody,
                            qint64 now)
{
    const QJsonDocument document = QJsonDocument::fromJson(requestBody);
    if (!document.isObject() || !document.object().value(u"query").isString())
        return errorAnswer(400, QStringLiteral("POST body missing, invalid JSON or without a query."));
    const QString query = stripWhitespace(document.object().value(u"query").toString());
    // Missing variables give an empty object, so arguments that refer to them are left out.
    const QJsonObject variables = document.object().value(u"variables").toObject();

    // In "top:Page(page:1){media(sort:SCORE)" the groups are the alias "top", the page arguments
    // and the media arguments. The media field has to come directly after the opening brace, and
    // an argument list ends at the first closing parenthesis.
    static const QRegularExpression mediaPage(QStringLiteral(R"((?:(\w+):)?Page\(([^)]*)\)\{media\(([^)]*)\))"));
    static const QRegularExpression schedulePage(
        QStringLiteral(R"((?:(\w+):)?Page\(([^)]*)\)\{airingSchedules\(([^)]*)\))"));
    // The match is case-sensitive, so the lower-case media(...) inside a page is not taken for
    // this one.
    static const QRegularExpression mediaById(QStringLiteral(R"((?:(\w+):)?Media\(([^)]*)\))"));

    QJsonObject data;
    int status = 200;
    QJsonArray errors;
    try {
        for (auto it = mediaPage.globalMatch(query); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const PageRange range = pageRange(splitArguments(match.captured(2)), variables);
            const std::vector<const Title *> titles
                = selectMedia(catalog, splitArguments(match.captured(3)), variables);
            QJsonArray media;
            const qint64 skip = (range.page - 1) * range.perPage;
            // The reminders ask for each title's coming episodes as a field of the media.
            static const QRegularExpression scheduleField(
                QStringLiteral(R"(airingSchedule\(notYetAired:true,perPage:(\d+)\))"));
            // Searched in the whole query, so when the field occurs once, the titles of every
            // media page get it.
            const QRegularExpressionMatch schedule = scheduleField.match(query);
            // A page past the end gives an empty media list, not an error.
            for (qint64 i = skip; i < skip + range.perPage && i < static_cast<qint64>(titles.size()); ++i) {
                const Title &title = *titles[static_cast<size_t>(i)];
                QJsonObject entry = anilistMedia(addresses, title, now);
                if (schedule.hasMatch())
                    entry.insert(QStringLiteral("airingSchedule"),
                                 QJsonObject{{QStringLiteral("nodes"),
                                              upcomingNodes(title, now, schedule.captured(1).toInt())}});
                media.append(entry);
            }
            QJsonObject page{{QStringLiteral("media"), media}};
            if (query.contains(QLatin1String("pageInfo{")))
                page.insert(QStringLiteral("pageInfo"), pageInfo(range, static_cast<qint64>(titles.size())));
            // Several pages in one query need different aliases, since a repeated key replaces the
            // earlier result.
            data.insert(match.hasCaptured(1) ? match.captured(1) : QStringLiteral("Page"), page);
        }
        for (auto it = schedulePage.globalMatch(query); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const PageRange range = pageRange(splitArguments(match.captured(2)), variables);
            data.insert(match.hasCaptured(1) ? match.captured(1) : QStringLiteral("Page"),
                        QJsonObject{{QStringLiteral("airingSchedules"),
                                     airingSchedules(catalog, addresses, splitArguments(match.captured(3)), variables,
                                                     range, now)}});
        }
        // Only the first such selection is answered. If its arguments fit several titles, the
        // first in sort order is used, or the lowest id when no sort is given.
        if (const QRegularExpressionMatch match = mediaById.match(query); match.hasMatch()) {
            const QString key = match.hasCaptured(1) ? match.captured(1) : QStringLiteral("Media");
            const std::vector<const Title *> titles
                = selectMedia(catalog, splitArguments(match.captured(2)), variables);
            if (titles.empty()) {
                // AniList answers an unknown id with 404, an error and a null Media.
                data.insert(key, QJsonValue::Null);
                status = 404;
                errors.append(QJsonObject{{QStringLiteral("message"), QStringLiteral("Not Found.")},
                                          {QStringLiteral("status"), 404}});
            } else {
                QJsonObject media = anilistMedia(addresses, *titles.front(), now);
                addTitleExtras(media, catalog, addresses, *titles.front(), query, now);
                data.insert(key, media);
            }
        }
    } catch (const QueryError &error) {
        return errorAnswer(error.status, QString::fromStdString(error.what()));
    }
    // No pattern matched. A title that was not found does not end here, because its null entry
    // already fills data.
    if (data.isEmpty() && errors.isEmpty())
        return errorAnswer(400, QStringLiteral("This query is not supported here."));
    QJsonObject body{{QStringLiteral("data"), data}};
    // Unlike a refused query, a title that was not found keeps the data of the other selections
    // next to the error.
    if (!errors.isEmpty())
        body.insert(QStringLiteral("errors"), errors);
    return {status, body};
}

} // namespace standin
