#pragma once
// Distinct random draws, shuffles and one-in-n decisions. Each operation
// makes its own generator, seeded from the clock.

#include <cstdint>
#include <random>
#include <vector>

namespace Corvane {

class RandomTool {
public:
    using Generator = std::mt19937;

    // `num` different values in [minValue, maxValue), never 0. Asking for
    // more than the range holds gives an error line and no values.
    static std::vector<std::int32_t> GetRandomNum(std::int32_t num, std::int32_t minValue,
                                                  std::int32_t maxValue);
    // The candidate, or fresh draws until one is not in the array.
    static std::int32_t GetNum(const std::vector<std::int32_t>& array, std::int32_t candidate,
                               std::int32_t minValue, std::int32_t maxValue, Generator& generator);
    // `num` different values in [1, max); too many gives an error line and
    // no values.
    static std::vector<std::int32_t> GetRandom(std::int32_t num, std::int32_t max);
    // One value of [1, id) that the array does not hold (0 with an error
    // line when there is none).
    static std::int32_t Fan(std::int32_t id, const std::vector<std::int32_t>& array);

    template <class T>
    static std::vector<T> RandomSortList(const std::vector<T>& list) {
        Generator g = MakeGenerator();
        std::vector<T> out;
        out.reserve(list.size());
        for (const T& item : list) {
            std::uniform_int_distribution<std::size_t> at(0, out.size());
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(at(g)), item);
        }
        return out;
    }

    static bool RangeHit(std::int32_t ratio);

    static Generator MakeGenerator();
};

}  // namespace Corvane
