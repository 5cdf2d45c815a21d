/*
 * Turns clock readings and Unix stamps into texts, local dates and countdowns, and hands dates to
 * the system clock. UnixToString and the integer SetLocalDate both go through UnixToDateTime,
 * which does its own calendar arithmetic and asks the C library only for a zone offset. The
 * SetLocalDate overloads all end in SetLocalTime, which sets the clock on Windows and throws
 * elsewhere. Results depend on the process's time zone.
 */
#include "framework/core/text/DateTool.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/core/text/FormatError.h"
#include "framework/core/text/NumberText.h"
#include "framework/core/text/RegexPattern.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace Corvane {
namespace {

constexpr std::int64_t kMsPerDay = 86400000;

std::int64_t NowMs() {
    using namespace std::chrono;
    const auto ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    // Adds half a millisecond away from zero before the truncating division, so the count is
    // rounded: 1499999 ns gives 1 and 1500000 ns gives 2.
    return (ns + (ns >= 0 ? 500000 : -500000)) / 1000000;
}

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return tm;
}

// The zone's UTC offset in force at the epoch, in seconds.
std::int64_t EpochOffset() {
    const std::time_t epoch = 0;
    std::tm tm{};
    localtime_r(&epoch, &tm);
    // The offset is positive east of UTC, so adding it to a stamp gives local time; a zone eight
    // hours ahead yields 28800.
    return tm.tm_gmtoff;
}

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    // Moves day zero to 1 March of year 0, so that a leap day is the last day of its counted year.
    // Day 0 becomes 719468, which gives era 4, yoe 369, doy 306 and mp 10, and so 1970-01-01.
    z += 719468;
    // An era is 400 years, or 146097 days. The correction for negative z makes the division round
    // down, which keeps doe between 0 and 146096.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February end the March-based year, so they belong to the next civil one.
    y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

[[noreturn]] void NoClockCalls(const char* what) {
    throw std::runtime_error(std::string(what) + " needs Kernel32.dll, which this system does not have");
}

}  // namespace

std::string DateTool::SystemTime::ToString() const {
    return fmt::format("{}/{}/{} {}:{}:{}", vYear, vMonth, vDay, vHour, vMinute, vSecond);
}

std::string DateTool::GetCurSysTime_Ms() {
    return std::to_string(NowMs());
}

std::string DateTool::GetCurSysTime_Ms_Diff(std::string_view msTime) {
    return "时延 " + std::to_string(NowMs() - NumberText::ToInt64(msTime));
}

// The result is negative once that time has passed today, and it counts from the current instant,
// not from midnight.
std::int64_t DateTool::GetToDayTotalSeconds(int hour, int minute) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        throw std::out_of_range(fmt::format("{}:{} is not a time of day", hour, minute));
    using namespace std::chrono;
    const auto now = system_clock::now();
    std::tm target = LocalNow();
    target.tm_hour = hour;
    target.tm_min = minute;
    target.tm_sec = 0;
    // Lets mktime decide whether daylight saving applies at the target time. The flag copied from
    // now could be wrong across a change and move the result by an hour.
    target.tm_isdst = -1;
    const auto at = system_clock::from_time_t(std::mktime(&target));
    return duration_cast<seconds>(at - now).count();  // truncated toward zero
}

int DateTool::GetDayOfWeek() {
    return LocalNow().tm_wday;
}

DateTool::DateTime DateTool::UnixToDateTime(std::int64_t unixTimeStamp, int type) {
    std::int64_t ms = 0;
    if (type == 0)
        ms = unixTimeStamp;
    else if (__builtin_mul_overflow(unixTimeStamp, std::int64_t{1000}, &ms))
        throw std::out_of_range(fmt::format("the stamp {} is out of the date range", unixTimeStamp));
    // The offset goes in before the split into days, so that days break at local midnight.
    if (__builtin_add_overflow(ms, EpochOffset() * 1000, &ms))
        throw std::out_of_range(fmt::format("the stamp {} is out of the date range", unixTimeStamp));
    std::int64_t days = ms / kMsPerDay;
    std::int64_t rest = ms % kMsPerDay;
    // Division truncates toward zero, so times before the epoch need a borrowed day: -1 ms becomes
    // day -1 with 86399999 ms left, which is 23:59:59.999 on 1969-12-31.
    if (rest < 0) {
        rest += kMsPerDay;
        --days;
    }
    DateTime dt;
    CivilFromDays(days, dt.year, dt.month, dt.day);
    // Checking after the conversion is enough: a 64-bit millisecond count reaches about 292
    // million years either way, which still fits the int year.
    if (dt.year < 1 || dt.year > 9999)
        throw std::out_of_range(fmt::format("the stamp {} is out of the date range", unixTimeStamp));
    dt.hour = static_cast<int>(rest / 3600000);
    dt.minute = static_cast<int>(rest / 60000 % 60);
    dt.second = static_cast<int>(rest / 1000 % 60);
    dt.millisecond = static_cast<int>(rest % 1000);
    return dt;
}

std::string DateTool::UnixToString(std::int64_t unixTimeStamp, int type) {
    const DateTime d = UnixToDateTime(unixTimeStamp, type);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", d.year, d.month, d.day, d.hour, d.minute,
                       d.second);
}

// Leftover seconds are dropped, and smaller units stay once a larger one shows: 93784 gives
// "1天2时3分", 86400 gives "1天0时0分" and 59 gives "0分".
std::string DateTool::SecondToDay(std::int64_t remain) {
    const std::int64_t days = remain / 86400;
    const std::int64_t hours = remain % 86400 / 3600;
    const std::int64_t minutes = remain % 3600 / 60;
    if (days > 0) return fmt::format("{}天{}时{}分", days, hours, minutes);
    if (hours > 0) return fmt::format("{}时{}分", hours, minutes);
    return fmt::format("{}分", minutes);
}

void DateTool::SetLocalDate(std::int32_t unixTime) {
    SetLocalDate(UnixToDateTime(unixTime, 1));
}

void DateTool::SetLocalDate(std::string_view dateText) {
    static const RegexPattern form(R"(^\s*(\d{4})-(\d{1,2})-(\d{1,2})[ T](\d{1,2}):(\d{1,2}):(\d{1,2})\s*$)");
    // The pattern must pass before sscanf runs: it ensures that all six numbers are there and
    // short enough for an int. It also admits digits only, so the range check below needs no test
    // for negative values.
    if (!form.IsMatch(dateText)) throw FormatError("'" + std::string(dateText) + "' is not a date and time");
    DateTime d;
    std::sscanf(std::string(dateText).c_str(), " %d-%d-%d%*c%d:%d:%d", &d.year, &d.month, &d.day, &d.hour,
                &d.minute, &d.second);
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 || d.hour > 23 || d.minute > 59 ||
        d.second > 59)
        throw FormatError("'" + std::string(dateText) + "' is not a valid date and time");
    SetLocalDate(d);
}

void DateTool::SetLocalDate(const DateTime& date) {
    // The weekday stays 0, which Windows ignores when setting the clock. The milliseconds of the
    // date are not carried over.
    SystemTime st;
    st.vYear = static_cast<std::uint16_t>(date.year);
    st.vMonth = static_cast<std::uint16_t>(date.month);
    st.vDay = static_cast<std::uint16_t>(date.day);
    st.vHour = static_cast<std::uint16_t>(date.hour);
    st.vMinute = static_cast<std::uint16_t>(date.minute);
    st.vSecond = static_cast<std::uint16_t>(date.second);
    SetLocalTime(st);
}

#ifdef _WIN32
void DateTool::SetLocalTime(SystemTime& st) {
    // The initialiser is positional and Windows puts the weekday before the day, so this order
    // must stay. The leading :: on the call below reaches the system function instead of this
    // method.
    SYSTEMTIME w{st.vYear, st.vMonth, st.vDayOfWeek, st.vDay, st.vHour, st.vMinute, st.vSecond, 0};
    if (!::SetLocalTime(&w)) throw std::runtime_error("SetLocalTime failed");
}
void DateTool::GetLocalTime(SystemTime& st) {
    SYSTEMTIME w{st.vYear, st.vMonth, st.vDayOfWeek, st.vDay, st.vHour, st.vMinute, st.vSecond, 0};
    ::GetLocalTime(&w);  // the record is passed in only
}
#else
void DateTool::SetLocalTime(SystemTime&) {
    NoClockCalls("SetLocalTime");
}
void DateTool::GetLocalTime(SystemTime&) {
    NoClockCalls("GetLocalTime");
}
#endif

}  // namespace Corvane
