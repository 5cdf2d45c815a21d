#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "FrameworkTest.h"
#include "framework/core/text/ActivityDateTool.h"
#include "framework/core/text/DateTool.h"
#include "framework/core/text/FormatError.h"

namespace Corvane {
namespace {

// Runs the test in a given time zone of the C library.
class DateToolTest : public test::FrameworkTest {
protected:
    void InZone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }
    void TearDown() override {
        unsetenv("TZ");
        tzset();
        FrameworkTest::TearDown();
    }
};

TEST_F(DateToolTest, StampsUseTheZoneOffsetOfTheEpoch) {
    InZone("CST-8");
    EXPECT_EQ(DateTool::UnixToString(0, 1), "1970-01-01 08:00:00");
    EXPECT_EQ(DateTool::UnixToString(1500, 0), "1970-01-01 08:00:01");
    EXPECT_EQ(DateTool::UnixToDateTime(1500, 0).millisecond, 500);
    InZone("EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(DateTool::UnixToString(1593561600, 1), "2020-06-30 19:00:00");  // summer time not applied
    EXPECT_EQ(DateTool::UnixToString(-1, 1), "1969-12-31 18:59:59");
    EXPECT_THROW(DateTool::UnixToString(INT64_MAX, 1), std::out_of_range);
}

TEST_F(DateToolTest, TextsOfRemainingTimeAndNow) {
    EXPECT_EQ(DateTool::SecondToDay(90061), "1天1时1分");
    EXPECT_EQ(DateTool::SecondToDay(3599), "59分");
    EXPECT_EQ(DateTool::SecondToDay(59), "0分");
    EXPECT_EQ(DateTool::SecondToDay(3600), "1时0分");
    EXPECT_EQ(DateTool::GetCurSysTime_Ms_Diff(DateTool::GetCurSysTime_Ms()).rfind("时延 ", 0), 0u);
    EXPECT_THROW(DateTool::GetCurSysTime_Ms_Diff("12x"), FormatError);
    const int dow = DateTool::GetDayOfWeek();
    EXPECT_TRUE(dow >= 0 && dow <= 6);
    EXPECT_LE(DateTool::GetToDayTotalSeconds(0, 0), 0);
    EXPECT_GE(DateTool::GetToDayTotalSeconds(23, 59), -60);
    EXPECT_EQ((DateTool::SystemTime{2024, 3, 0, 5, 7, 8, 9}).ToString(), "2024/3/5 7:8:9");
}

TEST_F(DateToolTest, ClockCallsFailOffWindows) {
    DateTool::SystemTime st;
    EXPECT_THROW(DateTool::SetLocalTime(st), std::runtime_error);
    EXPECT_THROW(DateTool::GetLocalTime(st), std::runtime_error);
    EXPECT_THROW(DateTool::SetLocalDate(0), std::runtime_error);
    EXPECT_THROW(DateTool::SetLocalDate("2024-01-02 03:04:05"), std::runtime_error);
    EXPECT_THROW(DateTool::SetLocalDate("not a date"), FormatError);
}

TEST_F(DateToolTest, ActivityWeekdaysAndTimes) {
    using S = std::chrono::seconds;
    struct Case {
        const char* weekField;
        std::optional<std::vector<std::int32_t>> limitWeeks, timeWeeks;
    };
    const Case cases[] = {
        {"[1,7]", std::vector<std::int32_t>{1, 7}, std::vector<std::int32_t>{1, 0}},
        {"[7]", std::vector<std::int32_t>{7}, std::vector<std::int32_t>{}},
        {"[1-3]", std::vector<std::int32_t>{1, 2, 3}, std::vector<std::int32_t>{}},
        {"[1,x,3]", std::vector<std::int32_t>{1, 3}, std::vector<std::int32_t>{1, 3}},
        {"[]", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("[2020][1][1]") + c.weekField + "[3600-7200,bad,9-x]";
        const auto limit = ActivityDateTool::GetLimitTime(text);
        ASSERT_TRUE(limit);
        EXPECT_EQ(limit->weeks, c.limitWeeks) << text;
        EXPECT_EQ(limit->limitTimes,
                  (std::vector<ActivityDateTool::LimitTime>{{S(3600), S(7200)}, {S(9), S(0)}}));
        const auto time = ActivityDateTool::GetTime(std::string("[2020][1][1]") + c.weekField + "[60,x,120]");
        ASSERT_TRUE(time);
        EXPECT_EQ(time->weeks, c.timeWeeks) << text;
        EXPECT_EQ(time->times, (std::vector<S>{S(60), S(120)}));
    }
    EXPECT_FALSE(ActivityDateTool::GetLimitTime("[][][][1,2][]"));
    EXPECT_FALSE(ActivityDateTool::GetTime("[][][][1,2][]"));
    EXPECT_THROW(ActivityDateTool::GetLimitTime("[][][][1-x][5]"), FormatError);
    EXPECT_THROW(ActivityDateTool::GetLimitTime("[][][][1]"), std::out_of_range);
}

TEST_F(DateToolTest, SeasonText) {
    EXPECT_EQ(ActivityDateTool::GetSeasonTime("[2020-2021][3-4][1-30]"), "2020年3月1日-2021年4月30日");
    EXPECT_EQ(ActivityDateTool::GetSeasonTime("[2020][][5-6-7]"), "2020年5日-2020年");
    EXPECT_EQ(ActivityDateTool::GetSeasonTime("[\n2020]\n[1][1]"), "2020年1月1日-2020年1月1日");
    EXPECT_THROW(ActivityDateTool::GetSeasonTime("[x][1][1]"), FormatError);
    EXPECT_THROW(ActivityDateTool::GetSeasonTime("[1][1]"), std::out_of_range);
}

}  // namespace
}  // namespace Corvane
