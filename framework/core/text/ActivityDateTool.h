#pragma once
// Reads the time description of a timed activity: bracketed fields of
// years, months, days, weekdays and times of day ("[2020-2021][3-4][1-30][1,2][3600-7200]").

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane {

class ActivityDateTool {
public:
    struct LimitTime {
        std::chrono::seconds startTime{0};
        std::chrono::seconds endTime{0};
        bool operator==(const LimitTime&) const = default;
    };
    struct LimitTimeData {
        std::optional<std::vector<std::int32_t>> weeks;
        std::vector<LimitTime> limitTimes;
    };
    struct TimeData {
        std::optional<std::vector<std::int32_t>> weeks;
        std::vector<std::chrono::seconds> times;
    };

    // None for an empty times field; std::out_of_range with fewer than five
    // fields; FormatError for a weekday range that is not two integers.
    static std::optional<LimitTimeData> GetLimitTime(std::string_view text);
    static std::optional<TimeData> GetTime(std::string_view text);
    // "2020年3月1日-2021年4月30日"; std::out_of_range with fewer than three
    // fields, FormatError for a field that is not a number or range.
    static std::string GetSeasonTime(std::string_view text);

    // The bracketed fields in order, brackets removed.
    static std::vector<std::string> Fields(std::string_view text);
};

}  // namespace Corvane
