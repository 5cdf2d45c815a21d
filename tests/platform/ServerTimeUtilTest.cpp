/*
 * Checks a clock that takes a server time in milliseconds as its reference and runs on with the
 * frame time. The tests set the reference, advance it with Frames and read stamps, day counts and
 * change flags back. They expect to begin without a reference, and the order of calls matters,
 * because IsNextDay, IsNextMinute and IsOtherDay report a change once and then give false. Day
 * counts use UTC+8, while date texts and the week and month bounds are checked in local time.
 */
#include <ctime>

#include <gtest/gtest.h>

#include "PlatformTest.h"
#include "platform/tools/ServerTimeUtil.h"

namespace Torvik::Bramble::Platform::test {
namespace {

using Clock = ServerTimeUtil;

// Milliseconds since 1970 of a local date-time.
std::int64_t LocalMs(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    // A tm counts years from 1900 and months from 0, so May 2024 is stored as 124 and 4.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // A negative value lets mktime find out whether summer time applies. With 0, summer dates
    // would be an hour off in zones that have it.
    t.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&t)) * 1000;
}

// In UTC this is 16:00 on March 5th, so a count of UTC days would see no change of day here.
constexpr std::int64_t kMidnight20210306Utc8 = 1'614'960'000'000;

using ServerTimeUtilTest = PlatformTest;

TEST_F(ServerTimeUtilTest, ReferenceKeepsWholeSecondsOfMilliseconds) {
    EXPECT_EQ(Clock::GetRealTimeStamp(), 0);
    // The 999 ms are dropped, leaving 1 s. After 2.5 s more the time is 3.5, read as 3 in whole
    // seconds. Had the fraction been kept, 4.499 would read as 4.
    Clock::SetServerTime(1'999);
    EXPECT_EQ(Clock::GetRealDateTimeStamp(), 1);
    Frames(1, 2.5f);
    EXPECT_EQ(Clock::GetRealDateTimeStamp(), 3);
    EXPECT_NEAR(Clock::GetRealTimeStamp(), 3.5, 1e-3);
}

TEST_F(ServerTimeUtilTest, DaysCountInUtcPlusEight) {
    struct Case {
        std::int64_t tm1, tm2;
        int offset;
    };
    // The offset counts midnights between the two times, not spans of 24 hours, and is negative
    // when the first time is the earlier. One millisecond across midnight gives 1, while
    // 86,399,999 ms within a day give 0.
    const std::vector<Case> cases = {
        {kMidnight20210306Utc8, kMidnight20210306Utc8 - 1, 1},
        {kMidnight20210306Utc8 - 1, kMidnight20210306Utc8, -1},
        {kMidnight20210306Utc8 + 86'399'999, kMidnight20210306Utc8, 0},
        {kMidnight20210306Utc8 + 7 * 86'400'000LL, kMidnight20210306Utc8, 7},
    };
    for (const auto& c : cases) EXPECT_EQ(Clock::GetTimeStampOffset(c.tm1, c.tm2), c.offset) << c.tm1;

    Clock::SetServerTime(kMidnight20210306Utc8);
    // Day 0 begins at this midnight, so the millisecond before it is day -1.
    EXPECT_EQ(Clock::GetCurDays(), 0);
    EXPECT_EQ(Clock::GetCurDaysFrom(kMidnight20210306Utc8 - 1), 1);
    Clock::SetServerTime(kMidnight20210306Utc8 - 1);
    EXPECT_EQ(Clock::GetCurDays(), -1);
}

TEST_F(ServerTimeUtilTest, DayChangesFollowTheServerTimeOnce) {
    EXPECT_FALSE(Clock::IsNextDay());  // no reference yet
    Clock::SetServerTime(LocalMs(2024, 5, 31, 23, 59, 58));
    EXPECT_FALSE(Clock::IsNextDay());
    EXPECT_FALSE(Clock::IsNextMinute());
    EXPECT_TRUE(Clock::IsOtherDay());  // nothing stored yet
    EXPECT_FALSE(Clock::IsOtherDay());

    // 23:59:58 plus 3 s is 00:00:01, so the minute, the day and the month change together.
    Frames(1, 3.0f);  // into June 1st
    EXPECT_EQ(Clock::GetRealDateTime().tm_mday, 1);
    EXPECT_TRUE(Clock::IsNextDay());
    EXPECT_FALSE(Clock::IsNextDay());
    EXPECT_TRUE(Clock::IsNextMinute());
    EXPECT_FALSE(Clock::IsNextMinute());
    // IsOtherDay keeps its own stored day: the IsNextDay calls above have not used up this change.
    EXPECT_TRUE(Clock::IsOtherDay());
    EXPECT_FALSE(Clock::IsOtherDay());
}

TEST_F(ServerTimeUtilTest, NextDayComparesOnlyTheDayOfTheMonth) {
    Clock::SetServerTime(LocalMs(2024, 1, 5, 12, 0, 0));
    // The 31 days pass in a single frame, so the clock never stands on a day between. January 5th
    // and February 5th share the day number 5, and no change is reported.
    Frames(1, 31 * 86'400.0f);  // February 5th
    EXPECT_EQ(Clock::GetRealDateTime().tm_mon, 1);
    EXPECT_FALSE(Clock::IsNextDay());
}

std::tm Date(const std::string& text) {
    return Clock::StrToDate(text);
}

TEST_F(ServerTimeUtilTest, WeeksRunMondayToSundayOrSundayToSaturday) {
    struct Case {
        std::string day, mondayFirst, sundayLast, sundayFirst, saturdayLast;
    };
    // A Sunday shows the difference best: June 9th closes the Monday week that began on the 3rd,
    // but opens its own Sunday week. The Saturday's weeks reach across the end of a month.
    const std::vector<Case> cases = {
        {"2024-06-09 15:30:00", "2024-06-03", "2024-06-09", "2024-06-09", "2024-06-15"},  // a Sunday
        {"2024-06-03 08:00:00", "2024-06-03", "2024-06-09", "2024-06-02", "2024-06-08"},  // a Monday
        {"2024-06-01 23:59:59", "2024-05-27", "2024-06-02", "2024-05-26", "2024-06-01"},  // a Saturday
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Clock::GetWeekFirstDayMon(Date(c.day)), c.mondayFirst) << c.day;
        EXPECT_EQ(Clock::GetWeekLastDaySun(Date(c.day)), c.sundayLast) << c.day;
        // The Monday forms return text, these return a tm. The expected text has no time of day
        // and reads as midnight, so the result must be at midnight too.
        EXPECT_EQ(Clock::GetTimeStamp(Clock::GetWeekFirstDaySun(Date(c.day))),
                  Clock::StrToTimeStamp(c.sundayFirst))
            << c.day;
        EXPECT_EQ(Clock::GetTimeStamp(Clock::GetWeekLastDaySat(Date(c.day))),
                  Clock::StrToTimeStamp(c.saturdayLast))
            << c.day;
    }
}

TEST_F(ServerTimeUtilTest, MonthsEndOnTheirLastDayAtMidnight) {
    // February 2024 has 29 days. The December case below must stay in its own year, and in both
    // the time of day is dropped.
    EXPECT_EQ(Clock::GetTimeStamp(Clock::GetCurrentMonthLastDay(Date("2024-02-10 13:00:00"))),
              LocalMs(2024, 2, 29, 0, 0, 0));
    EXPECT_EQ(Clock::GetTimeStamp(Clock::GetCurrentMonthLastDay(Date("2023-12-31 23:00:00"))),
              LocalMs(2023, 12, 31, 0, 0, 0));
}

TEST_F(ServerTimeUtilTest, TextsReadAsLocalDateTimesOrTheMinimum) {
    EXPECT_EQ(Clock::StrToTimeStamp("2021-03-06 10:20:30"), LocalMs(2021, 3, 6, 10, 20, 30));
    EXPECT_EQ(Clock::StrToTimeStamp("2021-03-06"), LocalMs(2021, 3, 6, 0, 0, 0));
    const std::int64_t minimum = Clock::GetTimeStamp(Clock::MinDate());
    // The last text starts with a valid date and time, but the whole text must fit, so the rest
    // makes it fail. Bad text gives the minimum without an error line.
    for (const std::string text : {"", "no date", "2021-03-06 10:20:30 extra"})
        EXPECT_EQ(Clock::StrToTimeStamp(text), minimum) << text;
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace Torvik::Bramble::Platform::test
