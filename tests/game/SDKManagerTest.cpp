/*
 * Runs an SDKManager in the SDK fixture's scene and checks how it follows the player's balance on
 * a text, sets guides, hides a child and reports level events. The tests change state through the
 * shared PlayerData, GameUtil and GameSdkFacade instances, then read the result from the text, the
 * current guide, the log or the tracked events. Balance checks need frames between the change and
 * the read, since the text counts up over time.
 */
#include "game/sdk/SDKManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SdkSceneTest.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/flow/PlayerData.h"
#include "game/sdk/FacadeLogListener.h"
#include "game/sdk/GameSdkFacade.h"

namespace game::test {
namespace {

constexpr float kFrame = 0.02f;

class SDKManagerTest : public SdkSceneTest {
protected:
    void SetUp() override {
        SdkSceneTest::SetUp();
        coins = MakeRect("Coins")->AddComponent<engine::Text>();
        // Differs from the money strings the tests expect, so a display that was never written to
        // can be told apart.
        coins->text = "authored";
        manager = engine::GameObject::Create("SDKManager")->AddComponent<SDKManager>();
        manager->mDiamond = coins->gameObject();
    }
    // Rounds to whole frames, since the cast alone cuts off: 0.7 s still gives 35 frames if the
    // float quotient lands just below 35.
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f), kFrame); }
    static std::string Money(double amount) { return GameSdkFacade::GetCurrencyString(amount); }

    engine::Text* coins = nullptr;
    SDKManager* manager = nullptr;
};

TEST_F(SDKManagerTest, ABalanceThatStaysTheSameStartsNoCountUp) {
    Seconds(2);
    EXPECT_EQ(coins->text, "authored");
    EXPECT_EQ(SDKManager::Instance(), manager);
}

TEST_F(SDKManagerTest, TheCoinDisplayCountsUpToEachNewBalance) {
    PlayerData::I().Diamond(100);
    Seconds(1.6f);
    EXPECT_EQ(coins->text, Money(100));
    EXPECT_FLOAT_EQ(manager->shownCoin, 100);

    PlayerData::I().Diamond(150);
    Frames(2, kFrame);
    EXPECT_NE(coins->text, Money(150));
    // With the two frames above this is 0.74 s into the count, so the text lies between both
    // balances; 0.8 s more makes 1.54 s, when it has ended.
    Seconds(0.7f);
    EXPECT_NE(coins->text, Money(100));
    EXPECT_NE(coins->text, Money(150));
    Seconds(0.8f);
    EXPECT_EQ(coins->text, Money(150));

    // No tween runs on: a text set by hand stays.
    coins->text = "mark";
    Seconds(1);
    EXPECT_EQ(coins->text, "mark");
}

TEST_F(SDKManagerTest, AChangeDuringACountUpEndsAtTheNewestBalance) {
    PlayerData::I().Diamond(100);
    Seconds(0.5f);
    // Lands while the first count is still running, and below its target, so a leftover count
    // would end on 100 instead of 40.
    PlayerData::I().Diamond(40);
    Seconds(2);
    EXPECT_EQ(coins->text, Money(40));
}

TEST_F(SDKManagerTest, ADisplayWithoutTextIsLoggedAndTheBalanceKept) {
    manager->mDiamond = MakeRect("NoText");
    PlayerData::I().Diamond(5);
    Frames(2, kFrame);
    EXPECT_TRUE(log().Contains("SDKManager: the coin display has no text"));
    // Two frames have run, yet the message may come just once.
    EXPECT_EQ(log().Count("SDKManager: the coin display has no text"), 1);
}

TEST_F(SDKManagerTest, GuidesGoOnlyToEntrancesThatAreThere) {
    Frames(1);
    manager->GuideBonus();
    manager->GuideNewcomer();
    EXPECT_EQ(GameUtil::Instance()->GetCurGuide(), "");

    engine::GameObject* newcomer = MakeRect("Newcomer");
    newcomer->SetActive(false);
    manager->mNewcomer = newcomer;
    manager->GuideNewcomer();
    EXPECT_EQ(GameUtil::Instance()->GetCurGuide(), "");

    // The newcomer page's close guides to the entrance once it shows.
    newcomer->SetActive(true);
    // Calling OnDestroy by hand plays the close of a view; this is not the newcomer view, so no
    // guide may start although the entrance now shows.
    FacadeLogListener(GameSdkFacade::kInviteTaskView).OnDestroy();
    EXPECT_EQ(GameUtil::Instance()->GetCurGuide(), "");
    FacadeLogListener(GameSdkFacade::kNewcomerWelfareView).OnDestroy();
    EXPECT_EQ(GameUtil::Instance()->GetCurGuide(), SDKManager::kNewcomerGuideName);
}

TEST_F(SDKManagerTest, OnInitGameHidesOnlyTheNamedChild) {
    engine::GameObject* screen = MakeRect("InGame");
    engine::GameObject* other = MakeRect("Other");
    other->transform()->SetParent(screen->transform(), false);
    manager->OnInitGame(screen->transform());
    EXPECT_TRUE(other->activeSelf());

    engine::GameObject* hidden = MakeRect(SDKManager::kHiddenChildName);
    hidden->transform()->SetParent(screen->transform(), false);
    manager->OnInitGame(screen->transform());
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(other->activeSelf());
}

TEST_F(SDKManagerTest, LevelEventsAreReportedAndEveryShownResultCountsAPass) {
    device().ScriptReply("SDKInit", std::nullopt);
    GameSdkFacade::Instance().InitSDK(nullptr, nullptr);
    PlayerData::I().LevelNum(4);
    manager->OnStartGame();
    manager->OnHit(true);
    manager->OnWin();
    // A second win without a new start is counted again, giving two passes for one game_in.
    manager->OnWin();
    Frames(2);
    std::vector<std::string> levels;
    for (const auto& e : Tracked("ReportEvent"))
        if (e.name == "game_in" || e.name == "game_pass")
            levels.push_back(e.name + " " + e.values.value("level", ""));
    EXPECT_EQ(levels, (std::vector<std::string>{"game_in 4", "game_pass 4", "game_pass 4"}));
    EXPECT_EQ(GameSdkFacade::Instance().todayPassCount, 2);
}

}  // namespace
}  // namespace game::test
