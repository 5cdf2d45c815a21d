/*
 * Draws integers by rejection: a candidate is redrawn until the values collected so far do not
 * hold it. Such a loop starts only after FreeValues has found a value left, since on a full range
 * it would never end. GetRandomNum keeps one generator for its whole list and hands it to GetNum,
 * while GetRandom calls Fan, which makes a new one for each value. Range widths are worked out in
 * 64 bits, because the distance between two 32-bit limits can overflow 32 bits.
 */
#include "framework/core/tools/random/RandomTool.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "engine/core/Log.h"

namespace Corvane {
namespace {

// Draw in [lo, hi); lo when the range is empty.
std::int32_t Draw(RandomTool::Generator& g, std::int32_t lo, std::int32_t hi) {
    if (hi <= lo) return lo;
    // The distribution includes both ends, hence hi - 1: lo 1 and hi 4 give 1, 2 or 3.
    std::uniform_int_distribution<std::int64_t> d(lo, static_cast<std::int64_t>(hi) - 1);
    return static_cast<std::int32_t>(d(g));
}

bool Holds(const std::vector<std::int32_t>& array, std::int32_t v) {
    return std::find(array.begin(), array.end(), v) != array.end();
}

// Values of [lo, hi) that the array does not hold, counted up to `limit`.
std::int64_t FreeValues(const std::vector<std::int32_t>& array, std::int64_t lo, std::int64_t hi) {
    if (hi <= lo) return 0;
    std::vector<std::int32_t> taken;
    for (auto v : array)
        if (v >= lo && v < hi) taken.push_back(v);
    // std::unique drops only equal neighbours, so the sort must come first. For {0, 3, 3, 9} and
    // [1, 5), taken ends as {3} and 4 - 1 = 3 values are free.
    std::sort(taken.begin(), taken.end());
    taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
    return (hi - lo) - static_cast<std::int64_t>(taken.size());
}

void TooMany(std::int32_t num, std::int64_t holds) {
    engine::Log::Errorf("RandomTool: asked for {} different values, the range holds {}", num, holds);
}

}  // namespace

RandomTool::Generator RandomTool::MakeGenerator() {
    static std::atomic<std::uint32_t> counter{0};
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count() / 100;
    // Calls within one clock tick still get different seeds: the counter differs, and an odd
    // multiplier turns different 32-bit counts into different products.
    return Generator(static_cast<std::uint32_t>(ticks) ^ (counter++ * 0x9E3779B9u));
}

std::vector<std::int32_t> RandomTool::GetRandomNum(std::int32_t num, std::int32_t minValue,
                                                   std::int32_t maxValue) {
    const std::int64_t range = std::max<std::int64_t>(0, static_cast<std::int64_t>(maxValue) - minValue);
    // For [-2, 3) the range is 5 wide and holds 4 values: -2, -1, 1 and 2.
    const std::int64_t holds = range - ((minValue <= 0 && 0 < maxValue) ? 1 : 0);  // 0 is never drawn
    if (num < 0 || num > holds) {
        TooMany(num, holds);
        return {};
    }
    Generator g = MakeGenerator();
    std::vector<std::int32_t> out(static_cast<std::size_t>(num), 0);
    // Unfilled slots hold 0 and the whole vector is searched, so 0 counts as drawn from the start.
    // With num 2 and [0, 3), a first draw of 2 leaves {2, 0}, and only 1 can follow.
    for (auto& slot : out) slot = GetNum(out, Draw(g, minValue, maxValue), minValue, maxValue, g);
    return out;
}

std::int32_t RandomTool::GetNum(const std::vector<std::int32_t>& array, std::int32_t candidate,
                                std::int32_t minValue, std::int32_t maxValue, Generator& generator) {
    if (!Holds(array, candidate)) return candidate;
    // Checked only after a collision; with no free value the candidate comes back although the
    // array holds it.
    if (FreeValues(array, minValue, maxValue) == 0) {
        engine::Log::Error("RandomTool: every value of the range is already drawn");
        return candidate;
    }
    while (Holds(array, candidate)) candidate = Draw(generator, minValue, maxValue);
    return candidate;
}

std::vector<std::int32_t> RandomTool::GetRandom(std::int32_t num, std::int32_t max) {
    const std::int64_t holds = std::max<std::int64_t>(0, static_cast<std::int64_t>(max) - 1);
    if (num < 0 || num > holds) {
        TooMany(num, holds);
        return {};
    }
    std::vector<std::int32_t> out(static_cast<std::size_t>(num), 0);
    // The 0 in unfilled slots lies below the range, so it blocks no draw.
    for (auto& slot : out) slot = Fan(max, out);
    return out;
}

std::int32_t RandomTool::Fan(std::int32_t id, const std::vector<std::int32_t>& array) {
    if (FreeValues(array, 1, id) == 0) {
        engine::Log::Errorf("RandomTool: no value of 1 to {} is left to draw",
                            static_cast<std::int64_t>(id) - 1);
        // 0 cannot be mistaken for a drawn value, as draws start at 1.
        return 0;
    }
    Generator g = MakeGenerator();
    std::int32_t v = Draw(g, 1, id);
    while (Holds(array, v)) v = Draw(g, 1, id);
    return v;
}

bool RandomTool::RangeHit(std::int32_t ratio) {
    if (ratio == 0) return false;
    if (ratio == 1) return true;
    if (ratio < 0) {
        engine::Log::Errorf("RandomTool: RangeHit needs a ratio of 0 or more, not {}", ratio);
        return false;
    }
    Generator g = MakeGenerator();
    return Draw(g, 1, ratio) == 1;
}

}  // namespace Corvane
