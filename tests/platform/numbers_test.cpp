// Checked arithmetic on numbers from outside: sums, differences and products saturate instead of wrapping.

#include "platform/numbers.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {
// Both ends of the range serve as operands and as the results that an operation past them must
// stop at.
constexpr qint64 max = std::numeric_limits<qint64>::max();
constexpr qint64 min = std::numeric_limits<qint64>::min();
} // namespace

TEST(Numbers, SumsDifferencesAndProductsSaturateAtTheEnds)
{
    // Results just past an end sit beside ones that fit. 0 - min would be 2^63, one more than max,
    // so it gives max, while -1 - max is exactly min and needs no clamping. The last row's true
    // product is -9223372037000250000, a little below min.
    const struct
    {
        qint64 (*op)(qint64, qint64);
        const char *name;
        qint64 a, b, expected;
    } cases[] = {
        {saturatingAdd, "add", 2, 3, 5},
        {saturatingAdd, "add", max, 1, max},
        {saturatingAdd, "add", max, max, max},
        {saturatingAdd, "add", min, -1, min},
        {saturatingAdd, "add", min, max, -1},
        {saturatingSub, "sub", 2, 3, -1},
        {saturatingSub, "sub", min, 1, min},
        {saturatingSub, "sub", 0, min, max},
        {saturatingSub, "sub", max, -1, max},
        {saturatingSub, "sub", -1, max, min},
        {saturatingMul, "mul", -4, 5, -20},
        {saturatingMul, "mul", max, 2, max},
        {saturatingMul, "mul", max, -2, min},
        {saturatingMul, "mul", min, -1, max},
        {saturatingMul, "mul", min, 1, min},
        {saturatingMul, "mul", min, 0, 0},
        {saturatingMul, "mul", -3037000500, 3037000500, min},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.op(c.a, c.b), c.expected) << c.name << '(' << c.a << ", " << c.b << ')';
}

TEST(Numbers, TruncationClampsIntoRangeAndMapsNanToZero)
{
    // Converting a double outside the integer's range is undefined in C++, so the range has to be
    // checked before the cast. As a double, max itself rounds up to 2^63, so a test for "greater
    // than max" alone would let that row through.
    const struct
    {
        double value;
        qint64 expected;
    } cases[] = {
        {12.9, 12},
        {-12.9, -12},
        {0.0, 0},
        {std::nan(""), 0},
        {1e300, max},
        {-1e300, min},
        {std::numeric_limits<double>::infinity(), max},
        {-std::numeric_limits<double>::infinity(), min},
        {9223372036854775808.0, max},  // 2^63, one past the largest integer
        {-9223372036854775808.0, min}, // -2^63 is itself in range
        {9007199254740992.0, qint64(9007199254740992)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(saturatingTruncate(c.value), c.expected) << c.value;
}
