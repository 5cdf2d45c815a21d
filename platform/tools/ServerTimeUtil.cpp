/*
 * Builds a clock from a reference in whole seconds and the engine time at which it was set, and
 * derives stamps, date-times and day numbers from it. Until SetServerTime is called, IsNextDay and
 * IsNextMinute return false and GetRealDateTimeStamp counts up from 1970. The change checks share
 * the last seen day and minute with SetServerTime. The calendar functions work on their arguments
 * alone and leave it to mktime to bring fields back into range.
 */
#include "platform/tools/ServerTimeUtil.h"

#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"

namespace Torvik::Bramble::Platform {

void ServerTimeUtil::SetServerTime(std::int64_t serverTimeMS) {
    serverSeconds = static_cast<double>(serverTimeMS / 1000);
    syncRealtime = engine::Time::realtimeSinceStartup();
    // Needs both fields above, as the date-time is computed from them. Storing its day and minute
    // keeps the first IsNextDay or IsNextMinute from reporting a change at once.
    const std::tm now = GetRealDateTime();
    lastDay = now.tm_mday;
    lastMinute = now.tm_min;
}

double ServerTimeUtil::GetRealtimeSinceStartup() {
    return engine::Time::realtimeSinceStartup() - syncRealtime;
}

double ServerTimeUtil::GetRealTimeStamp() {
    return serverSeconds == 0 ? 0 : serverSeconds + GetRealtimeSinceStartup();
}

std::int64_t ServerTimeUtil::GetRealDateTimeStamp() {
    return static_cast<std::int64_t>(serverSeconds) + static_cast<std::int64_t>(GetRealtimeSinceStartup());
}

std::tm ServerTimeUtil::GetRealDateTime() {
    const std::time_t seconds = static_cast<std::time_t>(GetRealDateTimeStamp());
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

std::int64_t ServerTimeUtil::DayNumber(std::int64_t stampMs) {
    // The shift puts UTC+8 midnight on a multiple of kDayMs: 57'600'000 (16:00 UTC) becomes
    // 86'400'000 and gives day 1, while one millisecond less gives day 0.
    return (stampMs + kZoneOffsetMs) / kDayMs;
}

int ServerTimeUtil::GetTimeStampOffset(std::int64_t tm1, std::int64_t tm2) {
    return static_cast<int>(DayNumber(tm1) - DayNumber(tm2));
}

int ServerTimeUtil::GetCurDaysFrom(std::int64_t tm2) {
    return GetTimeStampOffset(GetRealDateTimeStamp() * 1000, tm2);
}

int ServerTimeUtil::GetCurDays() {
    // Counts from zero: any time within day 18'692 gives 0.
    return static_cast<int>(DayNumber(GetRealDateTimeStamp() * 1000) - kFirstDay);
}

bool ServerTimeUtil::IsNextDay() {
    if (serverSeconds == 0) return false;
    const int day = GetRealDateTime().tm_mday;
    if (day == lastDay) return false;
    // Uses up the change, so a second caller on the same day gets false.
    lastDay = day;
    return true;
}

bool ServerTimeUtil::IsNextMinute() {
    if (serverSeconds == 0) return false;
    const int minute = GetRealDateTime().tm_min;
    if (minute == lastMinute) return false;
    lastMinute = minute;
    return true;
}

bool ServerTimeUtil::IsOtherDay() {
    // The clock is not read here: lastDay is as recent as the last SetServerTime or the last
    // change IsNextDay saw.
    if (lastDay == engine::PlayerPrefs::GetInt(kOtherDayKey)) return false;
    engine::PlayerPrefs::SetInt(kOtherDayKey, lastDay);
    return true;
}

namespace {

// The date-time `days` days away, at the same time of day.
std::tm AddDays(std::tm local, int days) {
    local.tm_mday += days;
    // -1 makes mktime work out daylight saving for the new date; the old date's flag could shift
    // the hour.
    local.tm_isdst = -1;
    std::mktime(&local);
    return local;
}

std::string DateText(const std::tm& local) {
    char text[32];
    std::strftime(text, sizeof text, ServerTimeUtil::kDateFormat, &local);
    return text;
}

}  // namespace

std::int64_t ServerTimeUtil::GetTimeStamp(std::tm local) {
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local)) * 1000;
}

std::tm ServerTimeUtil::GetCurrentMonthLastDay(std::tm local) {
    // For December this gives month 12, which mktime carries into the next year; day 0 then steps
    // back to 31 December.
    local.tm_mon += 1;
    local.tm_mday = 0;  // the day before the next month's first
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    local.tm_isdst = -1;
    std::mktime(&local);
    return local;
}

std::string ServerTimeUtil::GetWeekFirstDayMon(std::tm local) {
    // tm_wday counts from Sunday as 0, so Wednesday (3) goes back 2 days and Sunday goes back 6.
    // It is read as given and must already match the date.
    return DateText(AddDays(local, -((local.tm_wday + 6) % 7)));
}

std::string ServerTimeUtil::GetWeekLastDaySun(std::tm local) {
    return DateText(AddDays(local, (7 - local.tm_wday) % 7));
}

std::tm ServerTimeUtil::GetWeekFirstDaySun(std::tm local) {
    // The trip through a date-only text is what drops the time of day.
    return StrToDate(DateText(AddDays(local, -local.tm_wday)));
}

std::tm ServerTimeUtil::GetWeekLastDaySat(std::tm local) {
    return StrToDate(DateText(AddDays(local, 6 - local.tm_wday)));
}

std::tm ServerTimeUtil::StrToDate(const std::string& text) {
    for (const char* format : {kDateTimeFormat, kDateFormat}) {
        std::tm local{};
        const char* end = strptime(text.c_str(), format, &local);
        // The whole text must match, so trailing characters are refused. mktime then fills in the
        // weekday and normalises the date: 2024-02-31 becomes 2 March.
        if (end && *end == '\0') {
            local.tm_isdst = -1;
            std::mktime(&local);
            return local;
        }
    }
    return MinDate();
}

std::int64_t ServerTimeUtil::StrToTimeStamp(const std::string& text) {
    return GetTimeStamp(StrToDate(text));
}

std::tm ServerTimeUtil::MinDate() {
    std::tm local{};
    // tm_year counts from 1900, so year 1 is stored as -1899.
    local.tm_year = 1 - 1900;
    local.tm_mday = 1;
    return local;
}

void ServerTimeUtil::ResetForTests() {
    serverSeconds = 0;
    syncRealtime = 0;
    lastDay = 0;
    lastMinute = 0;
}

}  // namespace Torvik::Bramble::Platform
