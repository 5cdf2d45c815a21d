/*
 * Checks item queries, function switches and guide steps against small sets of known data. The
 * item test reads the sample set made by TestInit and compares only the Bind flags of what comes
 * back, so one list shows both which items matched and in what order. The other two tests put
 * their own entries into shared state first or check what happens without them.
 */
#include <gtest/gtest.h>

#include "FrameworkTest.h"
#include "framework/core/base/GuideMa.h"
#include "framework/core/base/ItemMa.h"
#include "framework/core/base/OpenFunctionMa.h"

namespace Corvane {
namespace {

class ItemMaTest : public test::FrameworkTest {};

TEST_F(ItemMaTest, FilteredQueriesOfTheSampleItems) {
    ItemMa& ma = ItemMa::I();
    ma.TestInit();
    struct Case {
        SearchCollection<ItemBase>::Condition condition;
        std::vector<bool> binds;  // of the items taken, in order
    };
    // Two entries must both hold: the empty condition shows three bound items in all, yet ConfigId
    // 101 with Bind true takes only two.
    const Case cases[] = {
        {{{EItemSearch::ConfigId, 101}, {EItemSearch::Bind, true}}, {true, true}},
        {{{EItemSearch::IsEquip, 0}}, {}},
        {{{EItemSearch::IsSpecial, 0}}, {true, false, true, true}},
        {{{EItemSearch::IsMaterial, 0}}, {}},
        {{{EItemSearch::TimeType, 0}}, {true}},
        {{}, {true, false, true, true}},
    };
    for (const Case& c : cases) {
        std::vector<bool> binds;
        for (const auto& item : ma.Get(c.condition)) binds.push_back(item.Bind);
        EXPECT_EQ(binds, c.binds);
    }
    EXPECT_THROW(ma.Get({{99, 1}}), std::out_of_range);
    // any_cast needs the exact stored type, so the int 1 does not pass for the bool true.
    EXPECT_THROW(ma.Get({{EItemSearch::Bind, 1}}), std::bad_any_cast);
}

TEST_F(ItemMaTest, FunctionSwitchesByMembership) {
    OpenFunctionMa::Add({3, false});
    OpenFunctionMa::Add({3, false});
    // The id counts as open because it is in the list, although both entries hold isOpen false.
    EXPECT_TRUE(OpenFunctionMa::IsOpen(3));
    EXPECT_FALSE(OpenFunctionMa::IsOpen(4));
    // With a duplicate id, only the first entry changes.
    OpenFunctionMa::SetFunctionState(3, true);
    EXPECT_TRUE(OpenFunctionMa::dataList()[0].isOpen);
    EXPECT_FALSE(OpenFunctionMa::dataList()[1].isOpen);
    OpenFunctionMa::SetFunctionState(4, true);
    EXPECT_EQ(LogCount(engine::LogType::Error, "没有找到功能类型"), 1);
}

TEST_F(ItemMaTest, GuideStepsByIndex) {
    GuideMa& guide = GuideMa::I();
    EXPECT_THROW(guide.GetCur(0), std::out_of_range);
    GuideItem step;
    step.eventId = 5;
    guide.curGroup = std::make_shared<GuideItemGroup>(std::vector<GuideItem>{step});
    EXPECT_EQ(guide.curGroup->Count(), 1);
    EXPECT_EQ(guide.GetCur(0).eventId, 5);
    EXPECT_THROW(guide.GetCur(1), std::out_of_range);
}

}  // namespace
}  // namespace Corvane
