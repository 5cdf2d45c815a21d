#pragma once
// Conversions between Unix time stamps, the device's local clock and
// display texts. Local time comes from the C library's time zone.

#include <cstdint>
#include <string>
#include <string_view>

namespace Corvane {

class DateTool {
public:
    // A local date and time.
    struct DateTime {
        int year = 1970;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
        int millisecond = 0;
        bool operator==(const DateTime&) const = default;
    };

    // The record the Windows clock calls take.
    struct SystemTime {
        std::uint16_t vYear = 0;
        std::uint16_t vMonth = 0;
        std::uint16_t vDayOfWeek = 0;
        std::uint16_t vDay = 0;
        std::uint16_t vHour = 0;
        std::uint16_t vMinute = 0;
        std::uint16_t vSecond = 0;
        // year/month/day hour:minute:second
        std::string ToString() const;
    };

    static std::string GetCurSysTime_Ms();
    // FormatError when msTime is not a 64-bit integer.
    static std::string GetCurSysTime_Ms_Diff(std::string_view msTime);
    static std::int64_t GetToDayTotalSeconds(int hour, int minute);
    static int GetDayOfWeek();
    // The stamp (type 0: milliseconds, else seconds) from the epoch shifted
    // by the zone's offset in force at 1 January 1970; std::out_of_range
    // beyond the years 1 to 9999.
    static DateTime UnixToDateTime(std::int64_t unixTimeStamp, int type);
    static std::string UnixToString(std::int64_t unixTimeStamp, int type);
    static std::string SecondToDay(std::int64_t remain);

    // The system clock calls exist on Windows only; elsewhere they fail
    // with std::runtime_error.
    static void SetLocalDate(std::int32_t unixTime);
    static void SetLocalDate(std::string_view dateText);  // "yyyy-MM-dd hh:mm:ss"
    static void SetLocalDate(const DateTime& date);
    static void SetLocalTime(SystemTime& st);
    static void GetLocalTime(SystemTime& st);
};

}  // namespace Corvane
