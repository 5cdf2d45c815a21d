/*
 * Cuts a bracketed activity text into fields with one regular expression and turns them into
 * weekday lists, times in seconds or a display range. GetLimitTime and GetTime read the fourth and
 * fifth fields, GetSeasonTime the first three, and Require checks the count beforehand so that
 * indexing stays in bounds. Entries of comma lists that are not integers are dropped, while the
 * two ends of a dash range go through the conversion that throws.
 */
#include "framework/core/text/ActivityDateTool.h"

#include <stdexcept>

#include "engine/core/TextTools.h"
#include "framework/core/text/FormatError.h"
#include "framework/core/text/NumberText.h"
#include "framework/core/text/RegexPattern.h"

namespace Corvane {
namespace {

constexpr std::int64_t kMaxRange = 10000;

// Surplus fields are accepted, so a caller names only the lowest count that its indexes need.
std::vector<std::string> Require(std::string_view text, std::size_t count) {
    auto fields = ActivityDateTool::Fields(text);
    if (fields.size() < count)
        throw std::out_of_range("the activity time has " + std::to_string(fields.size()) +
                                " bracketed fields, not " + std::to_string(count));
    return fields;
}

// Order and duplicates are kept. With sevenIsSunday, "1,7" gives 1 and 0, matching
// DateTool::GetDayOfWeek, where Sunday is 0.
std::vector<std::int32_t> CommaIntegers(const std::string& field, bool sevenIsSunday) {
    std::vector<std::int32_t> out;
    for (const auto& part : engine::Split(field, ','))
        if (auto v = NumberText::ParseInt32(part)) out.push_back(sevenIsSunday && *v == 7 ? 0 : *v);
    return out;
}

}  // namespace

std::vector<std::string> ActivityDateTool::Fields(std::string_view text) {
    // The lazy match stops at the first closing bracket, so "[1][2]" gives two fields and "[]"
    // gives one empty field, which still counts.
    static const RegexPattern pattern(R"(\[.*?\])", true);
    std::vector<std::string> out;
    for (auto& m : pattern.Matches(text)) out.push_back(m.substr(1, m.size() - 2));
    return out;
}

std::optional<ActivityDateTool::LimitTimeData> ActivityDateTool::GetLimitTime(std::string_view text) {
    const auto f = Require(text, 5);
    if (f[4].empty()) return std::nullopt;
    LimitTimeData data;
    if (!f[3].empty()) {
        std::vector<std::int32_t> weeks;
        if (f[3].find(',') != std::string::npos) {
            weeks = CommaIntegers(f[3], false);
        } else {
            const auto parts = engine::Split(f[3], '-');
            if (parts.size() == 1) {
                if (auto v = NumberText::ParseInt32(parts[0])) weeks.push_back(*v);
            } else if (parts.size() == 2) {
                const std::int32_t a = NumberText::ToInt32(parts[0]);
                const std::int32_t b = NumberText::ToInt32(parts[1]);
                // The subtraction is done in 64 bits because two far-apart 32-bit ends would
                // overflow. "1-10000" differs by 9999 and passes; "1-10001" throws before the list
                // is filled.
                if (static_cast<std::int64_t>(b) - a >= kMaxRange)
                    throw FormatError("the weekday range " + f[3] + " is too long");
                // The 64-bit counter can step past the largest 32-bit end, so the loop terminates
                // there too. "2-4" gives 2, 3, 4.
                for (std::int64_t w = a; w <= b; ++w) weeks.push_back(static_cast<std::int32_t>(w));
            }
        }
        // Weeks stay unset only for an empty weekday field; a filled field sets them even if the
        // list came out empty.
        data.weeks = std::move(weeks);
    }
    for (const auto& part : engine::Split(f[4], ',')) {
        const auto pieces = engine::Split(part, '-');
        if (pieces.size() != 2) continue;
        data.limitTimes.push_back(
            LimitTime{std::chrono::seconds(NumberText::ParseInt64(pieces[0]).value_or(0)),
                      std::chrono::seconds(NumberText::ParseInt64(pieces[1]).value_or(0))});
    }
    return data;
}

std::optional<ActivityDateTool::TimeData> ActivityDateTool::GetTime(std::string_view text) {
    const auto f = Require(text, 5);
    if (f[4].empty()) return std::nullopt;
    TimeData data;
    if (!f[3].empty())
        data.weeks =
            f[3].find(',') != std::string::npos ? CommaIntegers(f[3], true) : std::vector<std::int32_t>{};
    for (const auto& part : engine::Split(f[4], ','))
        if (auto v = NumberText::ParseInt64(part)) data.times.push_back(std::chrono::seconds(*v));
    return data;
}

std::string ActivityDateTool::GetSeasonTime(std::string_view text) {
    const auto f = Require(text, 3);
    std::int32_t start[3] = {};
    std::int32_t end[3] = {};
    for (int i = 0; i < 3; ++i) {
        // An empty field leaves both ends at 0, which the part lambda below turns into no text.
        // "[2020][3-4][]" gives "2020年3月-2020年4月".
        if (f[i].empty()) continue;
        const auto parts = engine::Split(f[i], '-');
        start[i] = NumberText::ToInt32(parts[0]);
        if (parts.size() == 1)
            end[i] = start[i];
        else if (parts.size() == 2)
            end[i] = NumberText::ToInt32(parts[1]);
    }
    auto part = [](std::int32_t v, const char* unit) {
        return v > 0 ? std::to_string(v) + unit : std::string();
    };
    return part(start[0], "年") + part(start[1], "月") + part(start[2], "日") + "-" + part(end[0], "年") +
           part(end[1], "月") + part(end[2], "日");
}

}  // namespace Corvane
