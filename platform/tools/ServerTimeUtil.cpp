#include "platform/tools/ServerTimeUtil.h"

#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"

namespace Torvik::Bramble::Platform {

void ServerTimeUtil::SetServerTime(std::int64_t serverTimeMS) {
    serverSeconds = static_cast<double>(serverTimeMS / 1000);
    syncRealtime = engine::Time::realtimeSinceStartup();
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
    return (stampMs + kZoneOffsetMs) / kDayMs;
}

int ServerTimeUtil::GetTimeStampOffset(std::int64_t tm1, std::int64_t tm2) {
    return static_cast<int>(DayNumber(tm1) - DayNumber(tm2));
}

int ServerTimeUtil::GetCurDaysFrom(std::int64_t tm2) {
    return GetTimeStampOffset(GetRealDateTimeStamp() * 1000, tm2);
}

int ServerTimeUtil::GetCurDays() {
    return static_cast<int>(DayNumber(GetRealDateTimeStamp() * 1000) - kFirstDay);
}

bool ServerTimeUtil::IsNextDay() {
    if (serverSeconds == 0) return false;
    const int day = GetRealDateTime().tm_mday;
    if (day == lastDay) return false;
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
    if (lastDay == engine::PlayerPrefs::GetInt(kOtherDayKey)) return false;
    engine::PlayerPrefs::SetInt(kOtherDayKey, lastDay);
    return true;
}

void ServerTimeUtil::ResetForTests() {
    serverSeconds = 0;
    syncRealtime = 0;
    lastDay = 0;
    lastMinute = 0;
}

}  // namespace Torvik::Bramble::Platform
