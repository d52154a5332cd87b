// The two JSON readers: lenient for remote replies (wrong kinds read as absent), strict for our own records
// (wrong kinds throw), and integers that are exact over the whole 64-bit range.

#include "platform/json.h"

#include <gtest/gtest.h>

#include <limits>

using namespace orvane;

namespace {

// Parses test input that has to be a JSON object. A failure is reported with its text, and an
// empty object is returned so that the calling test goes on instead of reading an empty optional.
QJsonObject object(const char *text)
{
    const auto parsed = json::parseObject(QByteArray(text));
    EXPECT_TRUE(parsed.has_value()) << text;
    return parsed.value_or(QJsonObject());
}

} // namespace

TEST(Json, IntegersAreExactOrAbsent)
{
    // A number counts as an integer by its value, not its spelling: 12.0 and 1e2 pass, 12.5 does
    // not. The last accepted values are the two ends of the 64-bit range, and one above the
    // maximum is absent, not clamped or wrapped.
    const struct
    {
        const char *member;
        // Empty means that the lenient reader returns nothing and the strict one throws for the
        // same input.
        std::optional<qint64> expected;
    } cases[] = {
        {"12", 12},
        {"12.0", 12},
        {"-0.0", 0},
        {"1e2", 100},
        {"12.5", std::nullopt},
        {"1e300", std::nullopt},
        {"-1e300", std::nullopt},
        {"9007199254740993", qint64(9007199254740993)}, // 2^53 + 1: wrong if it passed through a double
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"9223372036854775808", std::nullopt},
        {"\"12\"", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
        {"[12]", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.member);
        // The member is pasted in as raw JSON, giving for example {"n": 1e2}, so each spelling
        // reaches the parser unchanged and "\"12\"" stays a string.
        const QJsonObject o = object(QByteArray("{\"n\": ").append(c.member).append('}').constData());
        EXPECT_EQ(json::integer(o, u"n"), c.expected);
        if (c.expected)
            EXPECT_EQ(json::strict::integer(o, u"n"), *c.expected);
        else
            EXPECT_THROW(json::strict::integer(o, u"n"), json::JsonError);
    }
    EXPECT_EQ(json::integer(QJsonObject(), u"n"), std::nullopt);
}

TEST(Json, LenientReadersTurnWrongKindsIntoAbsent)
{
    // "a" mixes a number with a text while "ts" holds only texts, and "z" is a null, which is
    // present but of no usable kind.
    const QJsonObject o = object(R"({"t": "text", "n": 1e300, "b": false, "o": {"x": 1}, "a": [1, "two"],
                                     "ts": ["a", "b"], "os": [{"x": 1}, {}], "z": null})");
    EXPECT_EQ(json::text(o, u"t"), QStringLiteral("text"));
    EXPECT_EQ(json::text(o, u"n"), std::nullopt);
    // Out of range for an integer but a valid double, so only the integer reader turns it down.
    EXPECT_EQ(json::number(o, u"n"), 1e300);
    EXPECT_EQ(json::number(o, u"t"), std::nullopt);
    // Compares an optional with false: a flag that is present and false must stay distinct from an
    // absent one, as on the next line.
    EXPECT_EQ(json::flag(o, u"b"), false);
    EXPECT_EQ(json::flag(o, u"z"), std::nullopt);
    EXPECT_EQ(json::object(o, u"o")->value(u"x").toInt(), 1);
    EXPECT_EQ(json::object(o, u"a"), std::nullopt);
    EXPECT_EQ(json::array(o, u"a")->size(), 2);
    EXPECT_EQ(json::texts(o, u"ts"), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(json::texts(o, u"a"), std::nullopt) << "a mixed array is not a list of texts";
    EXPECT_EQ(json::objects(o, u"os")->size(), 2);
    EXPECT_EQ(json::objects(o, u"ts"), std::nullopt);
    EXPECT_EQ(json::text(o, u"missing"), std::nullopt);
}

TEST(Json, StrictReadersThrowOnMissingOrWrongMembersAndOptionalOnesAllowNull)
{
    // "n" is written 12.0 so that it reads both as a number and as an integer, while "r" reads
    // only as a number.
    const QJsonObject o = object(R"({"t": "text", "n": 12.0, "r": 0.5, "b": true, "z": null, "ts": ["a", 1]})");
    EXPECT_EQ(json::strict::text(o, u"t"), QStringLiteral("text"));
    EXPECT_EQ(json::strict::number(o, u"n"), 12.0);
    EXPECT_EQ(json::strict::flag(o, u"b"), true);
    EXPECT_THROW(json::strict::text(o, u"missing"), json::JsonError);
    EXPECT_THROW(json::strict::text(o, u"n"), json::JsonError);
    // A required member may not be null; the optional reader below gives "absent" for the same
    // "z".
    EXPECT_THROW(json::strict::flag(o, u"z"), json::JsonError);
    EXPECT_THROW(json::strict::object(o, u"t"), json::JsonError);
    EXPECT_THROW(json::strict::array(o, u"t"), json::JsonError);
    EXPECT_THROW(json::strict::texts(o, u"ts"), json::JsonError);
    // Takes a bare value instead of a member of an object, and is just as strict about its kind.
    EXPECT_THROW(json::strict::asObject(QJsonValue(3)), json::JsonError);

    EXPECT_EQ(json::strict::optionalText(o, u"z"), std::nullopt);
    EXPECT_EQ(json::strict::optionalText(o, u"missing"), std::nullopt);
    EXPECT_EQ(json::strict::optionalInteger(o, u"n"), 12);
    EXPECT_EQ(json::strict::optionalNumber(o, u"r"), 0.5);
    EXPECT_EQ(json::strict::optionalFlag(o, u"z"), std::nullopt);
    // Optional excuses only a missing or null member. A value of the wrong kind still throws, here
    // 0.5 where an integer is wanted.
    EXPECT_THROW(json::strict::optionalInteger(o, u"r"), json::JsonError);
    EXPECT_THROW(json::strict::optionalText(o, u"b"), json::JsonError);
    EXPECT_THROW(json::strict::optionalFlag(o, u"t"), json::JsonError);
}

TEST(Json, ParsingAcceptsOnlyDocumentsWithinTheNestingLimit)
{
    EXPECT_EQ(json::parse("[1, 2]")->toArray().size(), 2);
    // Valid JSON, but parseObject also demands an object at the top, which parse does not.
    EXPECT_EQ(json::parseObject("[1, 2]"), std::nullopt);
    EXPECT_EQ(json::parse(""), std::nullopt);
    EXPECT_EQ(json::parse("{\"a\": 1"), std::nullopt);
    EXPECT_EQ(json::parse("{\"a\": 1} trailing"), std::nullopt);

    // Builds arrays inside one another: nested(2) is [[]].
    const auto nested = [](int depth) { return QByteArray(depth, '[') + QByteArray(depth, ']'); };
    EXPECT_TRUE(json::parse(nested(200)).has_value());
    // Far past the limit the parser refuses instead of exhausting the stack.
    EXPECT_EQ(json::parse(nested(100000)), std::nullopt);
}

TEST(Json, AnArrayIsReadAnElementAtATimeAndOnlyAsFarAsItsElementsAreTaken)
{
    using json::ArrayRead;
    // Each case fixes both the result and the elements handed over before it. "[1" yields nothing,
    // because a number that runs into the end of the text is not known to be complete, and in "[1,
    // 2 3]" the faulty "2 3" is not delivered as 2.
    const struct
    {
        const char *text;
        int wanted; // elements taken before the reader says stop; -1 takes them all
        ArrayRead read;
        QJsonArray taken;
    } cases[] = {
        {"[]", -1, ArrayRead::Whole, {}},
        {" \n[ ]\t", -1, ArrayRead::Whole, {}},
        {"\xEF\xBB\xBF[1]", -1, ArrayRead::Whole, {1}},
        {R"([1, "a,]\"}", {"b": [2, {"c": "]"}]}, null])",
         -1,
         ArrayRead::Whole,
         {1, "a,]\"}", QJsonObject{{"b", QJsonArray{2, QJsonObject{{"c", "]"}}}}}, QJsonValue::Null}},
        // Past the last element taken nothing is parsed, even text that is not JSON.
        {"[1, 2, not json", 2, ArrayRead::Stopped, {1, 2}},
        {"[1, 2]", 1, ArrayRead::Stopped, {1}},
        {"[1, 2 ]", 2, ArrayRead::Whole, {1, 2}},
        // A broken element before the stop fails the read; what came before it was taken.
        {"[1, nope, 3]", -1, ArrayRead::Broken, {1}},
        {"[1, 2 3]", -1, ArrayRead::Broken, {1}},
        {"[1,]", -1, ArrayRead::Broken, {1}},
        {"[,1]", -1, ArrayRead::Broken, {}},
        {"[1, \"open", -1, ArrayRead::Broken, {1}},
        {"[1", -1, ArrayRead::Broken, {}},
        {"{\"a\": [1]}", -1, ArrayRead::Broken, {}},
        {"", -1, ArrayRead::Broken, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        QJsonArray taken;
        // The callback's result says whether to go on. With wanted = 2 it returns true after the
        // first element (1 < 2) and false after the second. If only the closing bracket is left by
        // then, as in "[1, 2 ]", the read still counts as Whole.
        const ArrayRead read = json::readArrayElements(QByteArray(c.text), [&](const QJsonValue &element) {
            taken.append(element);
            return c.wanted < 0 || taken.size() < c.wanted;
        });
        EXPECT_EQ(read, c.read);
        // Compared for broken reads too: elements delivered before the error are not taken back,
        // so a caller that needs all or nothing must look at the result first.
        EXPECT_EQ(taken, c.taken);
    }
    // An element nested past the parser's limit is refused as it is in a whole document.
    const QByteArray deep = '[' + QByteArray(100000, '[') + QByteArray(100000, ']') + ']';
    // The callback never asks to stop, so Broken can only come from the one deeply nested element.
    EXPECT_EQ(json::readArrayElements(deep, [](const QJsonValue &) { return true; }), ArrayRead::Broken);
}
