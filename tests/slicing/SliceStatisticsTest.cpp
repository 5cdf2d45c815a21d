/*
 * Checks that the slice counters are independent of each other, by running the increments a
 * different number of times and comparing all the counters after each round. A counter wired to
 * the wrong increment shows up as a mismatch in the whole array, not just in its own slot.
 */
#include <array>
#include <functional>

#include <gtest/gtest.h>

#include "geometry/settings/SliceStatistics.h"
#include "tests/support/EngineFixture.h"

namespace {

using slicing::SliceStatistics;
using SliceStatisticsTest = test_support::EngineTest;

// Each increment moves its own counter and no other.
TEST_F(SliceStatisticsTest, EachIncrementCountsOnlyItsCounter) {
    const std::array<std::function<void()>, 6> inc = {SliceStatistics::IncAdvancedTriangulation,
                                                      SliceStatistics::IncLegacyTriangulation,
                                                      SliceStatistics::IncBatchingApplied,
                                                      SliceStatistics::IncObjectsCreated,
                                                      SliceStatistics::IncSlicesCreatedWithPerformance,
                                                      SliceStatistics::IncSlicesCreatedWithQuality};
    // Reads the counters in the same order as the increments above; the index pairs the two lists,
    // so a new counter must go at the same place in both.
    const auto counters = [] {
        return std::array<int, 6>{SliceStatistics::GetAdvancedTriangulation(),
                                  SliceStatistics::GetLegacyTriangulation(),
                                  SliceStatistics::GetBatchingApplied(),
                                  SliceStatistics::GetObjectsCreated(),
                                  SliceStatistics::GetSlicesCreatedWithPeroformance(),
                                  SliceStatistics::GetSlicesCreatedWithQuality()};
    };
    EXPECT_EQ(counters(), (std::array<int, 6>{}));
    std::array<int, 6> expected{};
    for (std::size_t i = 0; i < inc.size(); ++i) {
        // Runs increment i exactly i + 1 times: the first once, the last six times. The distinct
        // totals reveal two swapped counters.
        for (std::size_t k = 0; k <= i; ++k) inc[i]();
        expected[i] = static_cast<int>(i) + 1;
        EXPECT_EQ(counters(), expected) << "after counter " << i;
    }
}

}  // namespace
