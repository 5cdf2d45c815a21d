/*
 * Checks which cashout scenes SceneEntrance opens, and that each scene except None has a page
 * name. The gate tests start a server and log in; the login record then held by FrameConst
 * supplies the feature flags, and OnlyFlag replaces that record to try one flag at a time. The
 * advertising id comes from the fake device instead, so a test sets it separately, before or after
 * the login. The page name test uses neither server nor login, only the static table.
 */
#include "reward/extensions/cashout/base/RvSDKExtends.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bridge/PlatformUtilAndroid.h"
#include "reward/core/services/FrameConst.h"
#include "reward/extensions/cashout/base/ExtendsConst.h"
#include "tests/reward/core/RewardServerTest.h"

namespace Torvik::Bramble::RvSDKExtends::test {
namespace {

using RvSDK::ExtendsSceneType;
using RvSDK::GameScenesMap;
using Flag = std::int32_t GameScenesMap::*;

class RvSDKExtendsTest : public RvSDK::test::RewardServerTest {};

// Each scene with the flag that switches it on (none: always off).
struct Row {
    ExtendsSceneType scene;
    // A pointer to member, so one value serves both to set the flag in a record and to compare it
    // with the flag under test.
    Flag flag;
};
// Several scenes may share a flag: ad_rebate alone opens five of these, the withdraw page, the
// three points mall pages and the information form.
const Row kRows[] = {
    {ExtendsSceneType::None, nullptr},
    {ExtendsSceneType::InviteTask, &GameScenesMap::invitation},
    {ExtendsSceneType::DailyTask, nullptr},
    {ExtendsSceneType::DailyTaskGuide, nullptr},
    {ExtendsSceneType::NoviceTask, &GameScenesMap::new_user_envelope},
    {ExtendsSceneType::NoviceTaskReward, nullptr},
    {ExtendsSceneType::WithdrawPage, &GameScenesMap::ad_rebate},
    {ExtendsSceneType::WithdrawRecord, nullptr},
    {ExtendsSceneType::LuckyDrawPhone, &GameScenesMap::lucky_draw},
    {ExtendsSceneType::LuckyDrawPhoneRule, &GameScenesMap::lucky_draw},
    {ExtendsSceneType::FriendRebate, &GameScenesMap::invitation_ad_rebate},
    {ExtendsSceneType::FriendRebateRule, &GameScenesMap::invitation_ad_rebate},
    {ExtendsSceneType::FriendRebateRank, &GameScenesMap::invitation_ad_rebate},
    {ExtendsSceneType::FriendRebateRecord, &GameScenesMap::invitation_ad_rebate},
    {ExtendsSceneType::PointsMall, &GameScenesMap::ad_rebate},
    {ExtendsSceneType::ConfirmInformation, &GameScenesMap::ad_rebate},
    {ExtendsSceneType::PointsMallRecord, &GameScenesMap::ad_rebate},
    {ExtendsSceneType::PointsMallRule, &GameScenesMap::ad_rebate},
    {ExtendsSceneType::IntegralWall, &GameScenesMap::coin_wall},
    {ExtendsSceneType::IntegralWallRule, &GameScenesMap::coin_wall},
    {ExtendsSceneType::BonusPool, &GameScenesMap::bonus_pool},
    {ExtendsSceneType::BonusPoolRecord, &GameScenesMap::bonus_pool},
    {ExtendsSceneType::BonusPoolRule, &GameScenesMap::bonus_pool},
    {ExtendsSceneType::IntegralWallHome, &GameScenesMap::coin_wall},
    {ExtendsSceneType::NewcomerWelfare, &GameScenesMap::newcomer_task},
    {ExtendsSceneType::NewcomerWelfareTask, &GameScenesMap::newcomer_task},
};

// Flags that open no scene here, such as Slot or Balance, are listed too: with one of them alone
// on, every row must stay closed.
const Flag kAllFlags[] = {
    &GameScenesMap::LuckyScratch,      &GameScenesMap::Slot,
    &GameScenesMap::Checkin,           &GameScenesMap::LuckyWheel,
    &GameScenesMap::Openbox__bubble,   &GameScenesMap::Openbox__popup,
    &GameScenesMap::Openbox__offline,  &GameScenesMap::Openbox__float,
    &GameScenesMap::Balance,           &GameScenesMap::invitation,
    &GameScenesMap::Achievement,       &GameScenesMap::daily_task,
    &GameScenesMap::new_user_envelope, &GameScenesMap::invitation_ad_rebate,
    &GameScenesMap::ad_rebate,         &GameScenesMap::lucky_draw,
    &GameScenesMap::coin_wall,         &GameScenesMap::client_json,
    &GameScenesMap::bonus_pool,        &GameScenesMap::newcomer_task,
};

// The login's record with only `on` set (all off for null).
void OnlyFlag(const RvSDK::LoginInfo& login, Flag on) {
    // Changes a copy, so the rest of the login stays as the server sent it and only the feature
    // map differs between rounds. Passing the copy to loginInfo makes it the current record.
    RvSDK::LoginInfo changed = login;
    changed.configDto.gameScenesMap = GameScenesMap{};
    if (on) changed.configDto.gameScenesMap.*on = 1;
    RvSDK::FrameConst::loginInfo(changed);
}

std::string Name(ExtendsSceneType scene) {
    return std::string(RvSDK::ExtendsSceneTypeName(scene));
}

TEST_F(RvSDKExtendsTest, EveryScenesGateFollowsItsFlagOnlyAfterTheLogin) {
    // Set before the login, so that a missing id can't be what closes the coin_wall scenes. The
    // first loop then shows that the missing login closes them.
    device().adId = "38400000-8cf0-11bd-b23e-10b96e40000d";
    for (const Row& row : kRows) EXPECT_FALSE(RvSDKExtends::SceneEntrance(row.scene)) << Name(row.scene);

    StartServerAndLogIn();
    // A copy of the record, because OnlyFlag replaces the stored one in every round of the loop
    // below.
    const RvSDK::LoginInfo login = *RvSDK::FrameConst::loginInfo();
    // The server switches every feature on.
    for (const Row& row : kRows)
        EXPECT_EQ(RvSDKExtends::SceneEntrance(row.scene), row.flag != nullptr) << Name(row.scene);
    // Each flag alone opens exactly its scenes.
    for (Flag on : kAllFlags) {
        // With bonus_pool on, for example, BonusPool, BonusPoolRecord and BonusPoolRule must open
        // and the other 23 rows stay closed.
        OnlyFlag(login, on);
        for (const Row& row : kRows)
            EXPECT_EQ(RvSDKExtends::SceneEntrance(row.scene), row.flag != nullptr && row.flag == on)
                << Name(row.scene);
    }
    // All flags off is checked apart from the loop: a null `on` would equal the null flag of rows
    // such as DailyTask, so here each scene is simply expected to be closed.
    OnlyFlag(login, nullptr);
    for (const Row& row : kRows) EXPECT_FALSE(RvSDKExtends::SceneEntrance(row.scene)) << Name(row.scene);
}

TEST_F(RvSDKExtendsTest, TheOfferWallNeedsAnAdvertisingId) {
    StartServerAndLogIn();
    // With the flag known to be on, a scene found closed below is closed because of the id.
    ASSERT_EQ(RvSDK::FrameConst::loginInfo()->configDto.gameScenesMap.coin_wall, 1);
    struct Case {
        std::string adId;  // the native side's answer
        bool open;
    };
    // The cases share one login, so the gate has to follow the id the device gives at the time of
    // the call, not one remembered from the login.
    const Case cases[] = {
        {"", false},
        {Platform::PlatformUtilAndroid::kNoIdMarker, false},  // the device has none
        {"38400000-8cf0-11bd-b23e-10b96e40000d", true},
    };
    for (const Case& c : cases) {
        device().adId = c.adId;
        for (auto scene : {ExtendsSceneType::IntegralWall, ExtendsSceneType::IntegralWallRule,
                           ExtendsSceneType::IntegralWallHome})
            EXPECT_EQ(RvSDKExtends::SceneEntrance(scene), c.open) << Name(scene) << " id '" << c.adId << "'";
    }
}

TEST(ExtendsConstTest, EverySceneButNoneHasItsOwnPageName) {
    const auto& pages = ExtendsConst::gameStaticMap();
    // One page for each scene value from 1 to 25; None is 0 and has no page.
    EXPECT_EQ(pages.size(), 25u);
    EXPECT_FALSE(pages.contains(ExtendsSceneType::None));
    std::set<std::string> names;
    for (int v = 1; v <= 25; ++v) {
        // The cast relies on the scene values running from 1 to 25 without a gap. The check for
        // presence comes first because at() throws for a missing key.
        const auto scene = static_cast<ExtendsSceneType>(v);
        ASSERT_TRUE(pages.contains(scene)) << v;
        EXPECT_FALSE(pages.at(scene).empty()) << v;
        names.insert(pages.at(scene));
    }
    // The set drops duplicates, so two scenes sharing one page name would leave 24.
    EXPECT_EQ(names.size(), 25u);
    // A scene without a page gives an empty name instead of an error.
    EXPECT_EQ(ExtendsConst::PageName(ExtendsSceneType::None), "");
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDKExtends::test
