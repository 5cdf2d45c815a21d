/*
 * Tests RandomTool's distinct draws, its shuffle and its hit check without fixing a seed. Each
 * check is built so that chance cannot change the outcome: draws take every value a range holds
 * and are sorted before comparing. Requests for more values than exist must return empty and log
 * an error.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FrameworkTest.h"
#include "framework/core/tools/random/RandomTool.h"

namespace Corvane {
namespace {

class RandomToolTest : public test::FrameworkTest {};

std::vector<std::int32_t> Sorted(std::vector<std::int32_t> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST_F(RandomToolTest, DistinctDraws) {
    for (int round = 0; round < 20; ++round) {
        // The upper bound is exclusive, so 0 to 4 without the 0 leaves exactly 1, 2 and 3. Asking
        // for all three makes the sorted result certain.
        EXPECT_EQ(Sorted(RandomTool::GetRandomNum(3, 0, 4)),
                  (std::vector<std::int32_t>{1, 2, 3}));  // 0 never drawn
        EXPECT_EQ(Sorted(RandomTool::GetRandomNum(3, 5, 8)), (std::vector<std::int32_t>{5, 6, 7}));
        EXPECT_EQ(Sorted(RandomTool::GetRandom(2, 3)), (std::vector<std::int32_t>{1, 2}));
    }
    EXPECT_TRUE(RandomTool::GetRandomNum(0, 0, 4).empty());
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(RandomToolTest, TooManyValuesGiveAnErrorInsteadOfHanging) {
    struct Case {
        std::vector<std::int32_t> got;
        const char* line;
    };
    // The calls run while this array is being built, so all four error lines are in the log before
    // the loop looks for them.
    const Case cases[] = {
        {RandomTool::GetRandomNum(4, 0, 4), "RandomTool: asked for 4 different values, the range holds 3"},
        {RandomTool::GetRandomNum(1, 3, 3), "RandomTool: asked for 1 different values, the range holds 0"},
        {RandomTool::GetRandom(3, 3), "RandomTool: asked for 3 different values, the range holds 2"},
        {RandomTool::GetRandom(1, 0), "RandomTool: asked for 1 different values, the range holds 0"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.got.empty());
        EXPECT_TRUE(HasLog(engine::LogType::Error, c.line)) << c.line;
    }
    RandomTool::Generator g = RandomTool::MakeGenerator();
    // The list already holds 1 and 2, yet the call must return and not keep searching for a free
    // value.
    EXPECT_EQ(RandomTool::GetNum({1, 2}, 1, 1, 3, g), 1);
    EXPECT_EQ(RandomTool::Fan(3, {1, 2}), 0);
}

TEST_F(RandomToolTest, ShuffleAndHits) {
    EXPECT_TRUE(RandomTool::RandomSortList(std::vector<int>{}).empty());
    const std::vector<int> list{1, 2, 3, 4, 5};
    auto shuffled = RandomTool::RandomSortList(list);
    std::sort(shuffled.begin(), shuffled.end());
    // Sorting the result back into the input shows that the shuffle neither lost nor repeated a
    // value.
    EXPECT_EQ(shuffled, list);
    // Repeated because a single lucky draw could pass; 1 and 2 must hit every time and 0 never.
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(RandomTool::RangeHit(2));
        EXPECT_TRUE(RandomTool::RangeHit(1));
        EXPECT_FALSE(RandomTool::RangeHit(0));
    }
}

}  // namespace
}  // namespace Corvane
