/*
 * Checks that a SearchCollection keeps the items passing all requested filters. Filters are
 * registered under integer keys, and a condition maps such a key to the value that its filter
 * compares with.
 */
#include <gtest/gtest.h>

#include "FrameworkTest.h"
#include "framework/core/tools/collections/SearchCollection.h"

namespace Corvane {
namespace {

class SearchCollectionTest : public test::FrameworkTest {};

struct Thing {
    int a = 0;
    int b = 0;
};
struct ByA : ItemFun<Thing> {
    bool IsSuit(const Thing& t, const std::any& v) const override { return t.a == std::any_cast<int>(v); }
};
struct ByB : ItemFun<Thing> {
    bool IsSuit(const Thing& t, const std::any& v) const override { return t.b == std::any_cast<int>(v); }
};

TEST_F(SearchCollectionTest, EveryConditionMustHoldAndOrderIsKept) {
    SearchCollection<Thing> sc;
    sc.AddFilter(1, std::make_shared<ByA>());
    sc.AddFilter(2, std::make_shared<ByB>());
    const std::vector<Thing> items{{1, 1}, {1, 2}, {2, 1}, {1, 1}};
    struct Case {
        SearchCollection<Thing>::Condition condition;
        std::size_t count;
    };
    // With both conditions, items 0 and 3 pass; a == 1 alone passes three items; no condition
    // passes all four; a == 3 passes none.
    const Case cases[] = {{{{1, 1}, {2, 1}}, 2}, {{{1, 1}}, 3}, {{}, 4}, {{{1, 3}}, 0}};
    for (const Case& c : cases) EXPECT_EQ(sc.Get(c.condition, items).size(), c.count);
    const auto both = sc.Get({{1, 1}, {2, 1}}, items);
    EXPECT_EQ(both[0].b, 1);

    // An unregistered key throws instead of being ignored, and a key cannot be registered twice.
    EXPECT_THROW(sc.Get({{3, 1}}, items), std::out_of_range);
    EXPECT_THROW(sc.AddFilter(1, std::make_shared<ByA>()), std::invalid_argument);
    // Init drops the registered filters, so key 1 is unknown afterwards.
    sc.Init();
    EXPECT_THROW(sc.Get({{1, 1}}, items), std::out_of_range);
}

}  // namespace
}  // namespace Corvane
