// The game scene as the program runs it: loaded from its scene file, logged
// in against the reward server on 127.0.0.1, started by its loading bar and
// played with the pointer through its screens: a level won and the next one
// started, a level revived and won, a level lost and retried.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "apps/game/GameStartup.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/GameController.h"
#include "game/flow/GameInit.h"
#include "game/flow/LevelInfo.h"
#include "game/flow/LevelManager.h"
#include "game/flow/MouseSlice.h"
#include "game/flow/PlayerData.h"
#include "game/screens/ScreenSwitch.h"
#include "game/screens/UIADPanel.h"
#include "game/screens/UIGame.h"
#include "game/screens/UIGuide.h"
#include "game/screens/UIResult.h"
#include "game/screens/UIResurgence.h"
#include "game/sdk/GameSdkFacade.h"
#include "game/sdk/SDKManager.h"
#include "platform/web/RewardServerAddress.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/features/signin/RvSignInView.h"
#include "tests/game/ScreenTestScene.h"
#include "tests/reward/core/RewardTest.h"
#include "tests/support/PointerStroke.h"
#include "tests/support/TestRewardServer.h"

namespace game {
namespace {

using engine::Vector2;
namespace RvSDK = Torvik::Bramble::RvSDK;
using Torvik::Bramble::Platform::adCallbackType;

// Step handed to Frames by Within, in simulated seconds: a wait of kDecisionTime (20 s) is about
// 1000 frames, one of 2 s about 100.
constexpr float kDt = 0.02f;
// Simulated seconds the checks below wait at most for the level to decide.
constexpr float kDecisionTime = 20.0f;

// Fixture that brings up the whole game for each test and leaves it on level 1 with the sign-in
// calendar closed. The helpers below act through the pointer and read the result back from the
// game's singletons. An ASSERT in a helper returns from that helper alone, so the test body
// carries on after it.
class GameSceneTest : public Torvik::Bramble::RvSDK::test::RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        engine::Resources::RegisterBuiltInLoaders();
        engine::Paths::SetAssetsRoot(std::filesystem::path(SLICE_SOURCE_DIR) / "assets");
        engine::Screen::SetSize(screen_test::kWidth, screen_test::kHeight);
        engine::InputSystem::Get().SetScreenSize(screen_test::kWidth, screen_test::kHeight);
        // The server has to run, and its address has to be set, before the scene is loaded,
        // because the scene starts the login itself.
        server_ = test_support::StartTestServer(test_support::TestServerSettings(tempDir()));
        ASSERT_NE(server_, nullptr);
        Torvik::Bramble::Platform::RewardServerAddress::Set(server_->url() + "/");
        // The program's start-up links the scene.
        game_app::InstallSeams();
        game_app::LinkScenes(nullptr);
        ASSERT_TRUE(engine::Runtime::Get().scenes().LoadScene("Game"));
        GameInit* init = GameInit::I();
        ASSERT_NE(init, nullptr);
        // started marks the end of the loading bar. The calendar is waited for separately, since
        // it comes from the login's answer and not from the bar.
        ASSERT_TRUE(FramesUntil([init] { return init->started; }));
        // The login opens the sign-in calendar over the game: closed as a player would.
        auto& views = RvSDK::SDKUIManager::Instance();
        ASSERT_TRUE(FramesUntil([&] { return views.IsShow(RvSDK::SceneType::SignIn); }));
        Frames(2);
        auto* calendar = views.GetView(RvSDK::SceneType::SignIn)->GetComponent<RvSDK::RvSignInView>();
        ASSERT_NE(calendar, nullptr);
        screen_test::Click(*calendar->closeBtn->gameObject());
        Frames(1);
        ASSERT_FALSE(views.IsShow(RvSDK::SceneType::SignIn));
    }
    void TearDown() override {
        // The base fixture is torn down while the server still runs, and the server goes after it.
        // The asset root is global, so it is cleared for the tests that follow.
        RewardTest::TearDown();
        server_.reset();
        engine::Paths::SetAssetsRoot({});
    }

    // Looks the level up through the manager on each call, so after Next or Retry it answers for
    // the level then current. A reference kept across such a change would not follow it.
    static LevelInfo& Info() { return *LevelManager::I().levelInfo; }
    static GameController& Controller() { return *GameController::I(); }

    static Vector2 ScreenOf(Vector2 world) {
        // The pieces are cut in the plane z = 0, so a world point needs no depth of its own to
        // become a pointer position.
        const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0.0f});
        return {at.x, at.y};
    }
    // A knife stroke from `from` to `to` in world units, one frame per step.
    void Cut(Vector2 from, Vector2 to) {
        test_support::MouseStroke(ScreenOf(from), ScreenOf(to), [this] { Frames(1); });
    }
    // Steps simulated time until `done` holds, at most `seconds`.
    bool Within(float seconds, const std::function<bool()>& done) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // once more after the last step, so a change made by that step still counts.
        for (float t = 0.0f; t < seconds; t += kDt) {
            if (done()) return true;
            Frames(1, kDt);
        }
        return done();
    }
    // Closes the promotion panel that level 1's result brings.
    void ClosePromotion() {
        // Level 1's result brings the panel whether the level was won or lost, so both outcomes go
        // through here before pressing a button on the result.
        ASSERT_TRUE(ScreenSwitch::IsOpen(UIADPanel::kName)) << "levels 1, 4, 7 promote";
        auto* panel = dynamic_cast<UIADPanel*>(Corvane::UIBasicsMa::GetUI(UIADPanel::kName));
        ASSERT_NE(panel, nullptr);
        screen_test::Click(*panel->closeBtn->gameObject());
        Frames(1);
        ASSERT_FALSE(ScreenSwitch::IsOpen(UIADPanel::kName));
    }
    // Dismisses the first level's guide, presses the scissor and waits for
    // the knife.
    void TakeTheKnife() {
        // The guide is handled only if it is open, and it has to be gone before the scissor is
        // pressed.
        if (ScreenSwitch::IsOpen(UIGuide::kName)) {
            engine::Transform* button =
                Corvane::UIBasicsMa::GetUI(UIGuide::kName)->transform()->Find(UIGuide::kButtonName);
            ASSERT_NE(button, nullptr);
            screen_test::Click(*button->gameObject());
            Frames(1);
            ASSERT_FALSE(ScreenSwitch::IsOpen(UIGuide::kName));
        }
        UIGame* game = UIGame::Find();
        ASSERT_NE(game, nullptr);
        // The scissor button may already be hidden, and then there is nothing to press. Either way
        // the helper ends by waiting for isOperation, the flag that says strokes will cut.
        if (game->BtnScissor()->activeInHierarchy()) screen_test::Click(*game->mBtnScissor->gameObject());
        ASSERT_TRUE(Within(2.0f, [] { return MouseSlice::I()->isOperation; }));
    }
    // The biggest live piece halved from above where it lies; false when
    // nothing is left to cut.
    bool HalveTheBiggest() {
        // Looks at the direct children of the shapes node. Inactive pieces are skipped, as they
        // still hang there after they are gone, and the strict comparison keeps the first of two
        // equal pieces.
        engine::GameObject* biggest = nullptr;
        if (engine::Transform* shapes = Info().transform()->Find(LevelInfo::kShapesName))
            for (int i = 0; i < shapes->childCount(); ++i) {
                engine::GameObject* piece = shapes->GetChild(i)->gameObject();
                if (piece->activeInHierarchy() &&
                    (!biggest || GameController::AreaOf(*piece) > GameController::AreaOf(*biggest)))
                    biggest = piece;
            }
        if (!biggest) return false;
        const engine::Vector3 at = biggest->transform()->position();
        // A vertical stroke 3.2 units long through the piece's position. For the uncut crate, 1.8
        // high, that leaves 0.7 units of run outside it at either end, so the stroke crosses it
        // completely.
        Cut({at.x, at.y + 1.6f}, {at.x, at.y - 1.6f});
        return true;
    }
    // Halves what is left until the level decides.
    void PlayOn() {
        // Ten cuts bound the loop, with up to 3 simulated seconds after each for the pieces to
        // fall and be counted. It may return with no result open yet, so callers wait for the
        // result themselves.
        for (int cut = 0; cut < 10 && !UIResult::IsOpen(); ++cut) {
            if (!HalveTheBiggest()) break;
            Within(3.0f, [] { return UIResult::IsOpen(); });
        }
    }
    // A small corner off the top left of the crate (it stands at (0, 0.05),
    // 1.8 wide and high).
    void TrimTheCrate() { Cut({-1.4f, 0.4f}, {-0.2f, 1.6f}); }
    // The level's pieces and the controller's account, for failure messages.
    std::string State() {
        // Streamed into assertions, so it is built only when one fails. Pieces already gone are
        // listed too, which shows what was recovered and what got stuck.
        std::string out = "stars " + std::to_string(Controller().getStarNum) + ", recovered " +
                          std::to_string(Controller().accumulativeArea) + " of " +
                          std::to_string(Controller().allArea) + ", cuts " + std::to_string(Info().cutNum);
        if (engine::Transform* shapes = Info().transform()->Find(LevelInfo::kShapesName))
            for (int i = 0; i < shapes->childCount(); ++i) {
                engine::GameObject* piece = shapes->GetChild(i)->gameObject();
                const engine::Vector3 at = piece->transform()->position();
                out += "\n  " + piece->name() + (piece->activeInHierarchy() ? " live" : " gone") + " at (" +
                       std::to_string(at.x) + ", " + std::to_string(at.y) + "), area " +
                       std::to_string(GameController::AreaOf(*piece));
            }
        // rfind with position 0 matches at the start of the line only, so this picks the lines the
        // controller logged itself.
        for (const auto& line : log().lines())
            if (line.text.rfind("GameController", 0) == 0) out += "\n  " + line.text;
        return out;
    }

    float LevelRewards(int stars) {
        // The payment for a win: the level's own reward plus the first `stars` star rewards, so
        // two stars add entries 0 and 1. It must not be used for a loss, where 0 stars would still
        // give levelReward although nothing is paid.
        float diamonds = static_cast<float>(Info().levelReward);
        for (int i = 0; i < stars; ++i)
            diamonds += static_cast<float>(Info().starRewardAry[static_cast<std::size_t>(i)]);
        return diamonds;
    }

    std::unique_ptr<reward_server::RewardServer> server_;
};

TEST_F(GameSceneTest, ALevelWonPaysOnceAndNextStartsTheFollowingLevel) {
    EXPECT_EQ(LevelManager::I().currentLevel, 1);
    EXPECT_FALSE(GameInit::I()->LoadingPanel->activeSelf());
    EXPECT_TRUE(ScreenSwitch::IsOpen(UIGuide::kName)) << "the first level's guide";
    EXPECT_EQ(UIGame::Find()->CutNum()->text, "10");

    TakeTheKnife();
    ASSERT_TRUE(HalveTheBiggest());
    // The stroke spans several frames of pointer movement but counts as one cut, so 10 becomes 9.
    EXPECT_EQ(Info().cutNum, 9) << "one cut for the gesture that cut";
    ASSERT_TRUE(Within(kDecisionTime, [] { return UIResult::IsOpen(); })) << State();
    const int stars = Controller().getStarNum;
    EXPECT_GE(stars, 1);
    // The player starts with no diamonds, so the balance is exactly this level's payment.
    EXPECT_FLOAT_EQ(PlayerData::I().Diamond(), LevelRewards(stars));
    auto* result = dynamic_cast<UIResult*>(Corvane::UIBasicsMa::GetUI(UIResult::kUIName));
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(Within(2.0f, [result] { return result->isReady; }));
    EXPECT_TRUE(result->mBtnPlay->gameObject()->activeSelf());

    // Pieces may still reach the grinder after the result is shown. The balance must stay where it
    // was, which is why it is compared again after these frames.
    Frames(100);  // the grinder runs on: no second result, no second payment
    EXPECT_FLOAT_EQ(PlayerData::I().Diamond(), LevelRewards(stars));
    // What the player sees of the win: the victory effect playing and the
    // coin display counted up to the balance; the level's start and pass
    // reached the tracking.
    const engine::GameObject* victory = Controller().victoryEffect.get();
    ASSERT_NE(victory, nullptr);
    EXPECT_TRUE(victory->activeSelf());
    EXPECT_GT(victory->GetComponent<engine::ParticleSystem>()->particleCount(), 0);
    const engine::GameObject* coins = SDKManager::Instance()->mDiamond.get();
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->GetComponent<engine::Text>()->text,
              GameSdkFacade::GetCurrencyString(PlayerData::I().Diamond()));
    std::vector<std::string> tracked;
    // Comparing the whole list checks order and number as well: a second game_pass, or one for
    // another level, would fail here. An event without a level would show as its name and a blank.
    for (const auto& event : Tracked("ReportEvent"))
        if (event.name.starts_with("game_"))
            tracked.push_back(event.name + " " + event.values.value("level", ""));
    EXPECT_EQ(tracked, (std::vector<std::string>{"game_in 1", "game_pass 1"}));

    ClosePromotion();
    screen_test::Click(*result->mBtnPlay->gameObject());
    Frames(2);
    EXPECT_FALSE(UIResult::IsOpen());
    EXPECT_EQ(LevelManager::I().currentLevel, 2);
    EXPECT_EQ(PlayerData::I().LevelNum(), 2);
    // PlayerData holds the value in memory; this reads the stored preference, to show that the new
    // level would outlast the running game.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("player.LevelNum", 0), 2) << "saved at once";
    EXPECT_EQ(UIGame::Find()->CutNum()->text, "10");
}

TEST_F(GameSceneTest, OutOfCutsBelowThePassMarkTheReviveGivesCutsToWinWith) {
    TakeTheKnife();
    // With one cut left, the next stroke uses up the last one and the level has to decide.
    Info().cutNum = 1;
    // The stroke follows y = x + 1.8. The crate's left edge is at x = -0.9 and its top at y =
    // 0.95, so the stroke enters at y = 0.9 and leaves at x = -0.85. That takes off a triangle
    // with legs of 0.05, about 0.00125 of 3.24 square units, far below the pass mark.
    TrimTheCrate();
    ASSERT_TRUE(Within(kDecisionTime, [] { return UIResurgence::IsOpen(); })) << State();
    EXPECT_FALSE(MouseSlice::I()->isOperation);

    // The ad's answers have to be scripted before the revive button asks for the ad. The reward
    // comes before the close, as when an ad is watched to its end.
    device().ScriptAd({adCallbackType::loadShow, adCallbackType::rewardFinish, adCallbackType::close});
    auto* revive = dynamic_cast<UIResurgence*>(Corvane::UIBasicsMa::GetUI(UIResurgence::kUIName));
    ASSERT_NE(revive, nullptr);
    screen_test::Click(*revive->mBtnResurgence->gameObject());
    // Both are waited for, as the panel closing and the knife coming back are separate changes.
    ASSERT_TRUE(Within(2.0f, [] { return !UIResurgence::IsOpen() && MouseSlice::I()->isOperation; }));
    // The count stood at 0, so it now equals the granted cuts exactly.
    EXPECT_EQ(Info().cutNum, UIResurgence::kDefaultAddCutNum);
    EXPECT_EQ(UIGame::Find()->CutNum()->text, std::to_string(UIResurgence::kDefaultAddCutNum));

    PlayOn();
    ASSERT_TRUE(Within(kDecisionTime, [] { return UIResult::IsOpen(); })) << State();
    EXPECT_GE(Controller().getStarNum, 1);
}

TEST_F(GameSceneTest, ALevelLostAfterItsReviveShowsTheRetryAndPaysNothing) {
    TakeTheKnife();
    // The marks are raised before the first cut, so even a nearly complete recovery earns nothing:
    // the lowest star needs 99 percent of the area.
    Info().recycleRatioAry = {0.99f, 0.995f, 0.999f};  // no star to be had
    Info().cutNum = 1;
    TrimTheCrate();
    ASSERT_TRUE(Within(kDecisionTime, [] { return UIResurgence::IsOpen(); })) << State();
    device().ScriptAd({adCallbackType::loadShow, adCallbackType::rewardFinish, adCallbackType::close});
    auto* revive = dynamic_cast<UIResurgence*>(Corvane::UIBasicsMa::GetUI(UIResurgence::kUIName));
    screen_test::Click(*revive->mBtnResurgence->gameObject());
    ASSERT_TRUE(Within(2.0f, [] { return MouseSlice::I()->isOperation; }));
    PlayOn();
    ASSERT_TRUE(Within(kDecisionTime, [] { return UIResult::IsOpen(); })) << State();
    EXPECT_EQ(Controller().getStarNum, 0);
    // Running out of cuts a second time leads straight to the result and not back to the revive
    // panel.
    EXPECT_FALSE(UIResurgence::IsOpen()) << "one revive per attempt";
    auto* result = dynamic_cast<UIResult*>(Corvane::UIBasicsMa::GetUI(UIResult::kUIName));
    ASSERT_TRUE(Within(2.0f, [result] { return result->isReady; }));
    // The two buttons exclude each other: a loss offers Repeat and hides Play, the reverse of a
    // win.
    EXPECT_TRUE(result->mBtnRepeat->gameObject()->activeSelf());
    EXPECT_FALSE(result->mBtnPlay->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(PlayerData::I().Diamond(), 0.0f);

    ClosePromotion();
    screen_test::Click(*result->mBtnRepeat->gameObject());
    Frames(2);
    EXPECT_FALSE(UIResult::IsOpen());
    EXPECT_EQ(LevelManager::I().currentLevel, 1);
    // The retry starts with the level's full ten cuts; neither the 1 set above nor the revive's
    // extra cuts carry over.
    EXPECT_EQ(Info().cutNum, 10);
}

}  // namespace
}  // namespace game
