#pragma once
// "Now" from one reference time and the engine's real-time clock, so that
// day changes follow the reference and not later changes of the phone's
// clock; day arithmetic on millisecond stamps in a fixed UTC+8 day.

#include <cstdint>
#include <ctime>
#include <string>

namespace Torvik::Bramble::Platform {

class ServerTimeUtil {
public:
    static constexpr const char* kOtherDayKey = "ServerTimeUtil.otherDay";
    // The date format of the week operations; StrToDate also reads it with a time.
    static constexpr const char* kDateFormat = "%Y-%m-%d";
    static constexpr const char* kDateTimeFormat = "%Y-%m-%d %H:%M:%S";
    static constexpr std::int64_t kDayMs = 86'400'000;
    static constexpr std::int64_t kZoneOffsetMs = 28'800'000;  // UTC+8
    static constexpr std::int64_t kFirstDay = 18'692;          // 2021-03-06

    // `serverTimeMS` is in MILLISECONDS since 1970-01-01 UTC (not seconds):
    // a time in seconds lands in January 1970 and the day never changes.
    // Whole seconds are kept.
    static void SetServerTime(std::int64_t serverTimeMS);

    // Seconds since 1970 UTC of the reference plus the whole real seconds since it was set.
    static std::int64_t GetRealDateTimeStamp();
    // The same with fractions; 0 while no reference is set.
    static double GetRealTimeStamp();
    static double GetRealtimeSinceStartup();
    // The local date-time of GetRealDateTimeStamp.
    static std::tm GetRealDateTime();

    // Day numbers of millisecond stamps in the UTC+8 day.
    static std::int64_t DayNumber(std::int64_t stampMs);
    static int GetTimeStampOffset(std::int64_t tm1, std::int64_t tm2);
    static int GetCurDaysFrom(std::int64_t tm2);
    static int GetCurDays();

    // True once per change of the day of the month (or of the minute).
    static bool IsNextDay();
    static bool IsNextMinute();
    // True when the last seen day differs from the stored one, which it then stores.
    static bool IsOtherDay();

    // Date-times are local (std::tm as localtime gives it).
    // Milliseconds since 1970-01-01 UTC of a local date-time.
    static std::int64_t GetTimeStamp(std::tm local);
    // The last day of the date-time's month at 00:00.
    static std::tm GetCurrentMonthLastDay(std::tm local);
    // Monday-first weeks, as texts in kDateFormat.
    static std::string GetWeekFirstDayMon(std::tm local);
    static std::string GetWeekLastDaySun(std::tm local);
    // Sunday-first weeks, at 00:00.
    static std::tm GetWeekFirstDaySun(std::tm local);
    static std::tm GetWeekLastDaySat(std::tm local);
    // A text in kDateTimeFormat or kDateFormat; anything else gives MinDate().
    static std::tm StrToDate(const std::string& text);
    static std::int64_t StrToTimeStamp(const std::string& text);
    // 0001-01-01 00:00.
    static std::tm MinDate();

    static void ResetForTests();

private:
    static inline double serverSeconds = 0;
    static inline double syncRealtime = 0;
    static inline int lastDay = 0;
    static inline int lastMinute = 0;
};

}  // namespace Torvik::Bramble::Platform
