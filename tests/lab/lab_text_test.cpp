// How a watch time reads in the lab: minutes under an hour, one decimal under ten hours (chosen before
// rounding), whole hours after, and never a negative count.

#include "test_support.h"

#include "app/lab-kit/lab_text.h"

#include <gtest/gtest.h>

#include <limits>

using namespace orvane;

namespace {

struct DurationCase
{
    const char *name;
    double seconds;
    const char *text;
};

class DurationText : public testing::TestWithParam<DurationCase>
{
};

} // namespace

TEST_P(DurationText, ReadsAsTheLabShowsIt)
{
    EXPECT_EQ(Lab15::durationText(GetParam().seconds), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Seconds, DurationText,
    testing::Values(DurationCase{"Nothing", 0, "0m"}, DurationCase{"UnderAMinute", 59, "0m"},
                    DurationCase{"OneMinute", 60, "1m"}, DurationCase{"LastMinuteOfTheHour", 3599, "59m"},
                    DurationCase{"OneHour", 3600, "1.0h"}, DurationCase{"HourAndAHalf", 5400, "1.5h"},
                    DurationCase{"RoundsUpInsideTheDecimalBranch", 35999, "10.0h"},
                    DurationCase{"TenHours", 36000, "10h"}, DurationCase{"TruncatesWholeHours", 39599, "10h"},
                    DurationCase{"MoreThanADay", 90000, "25h"}, DurationCase{"Negative", -30, "0m"},
                    DurationCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), "0m"},
                    DurationCase{"Infinite", std::numeric_limits<double>::infinity(), "0m"}),
    test::caseName);
