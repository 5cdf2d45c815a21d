/*
 * Exercises the behaviour that scene models inherit from ViewModel, using a SceneModel whose own
 * overrides do next to nothing. The ad rules, award and balance given to SetCommonData decide
 * whether a view may show, what is reported and what reaches the score, sound and settlement
 * services. There is one SceneModel instance, so Model(scene) only relabels it, and data set for
 * one scene stays until it is replaced or reset.
 */
#include "reward/core/views/ViewModel.h"

#include <gtest/gtest.h>

#include "RewardTest.h"
#include "apps/game/GameStartup.h"
#include "reward/core/services/AudioManager.h"
#include "reward/core/services/ScoreInfoSys.h"
#include "reward/core/views/PopupBoxModel.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/core/views/SettlementModel.h"

namespace Torvik::Bramble::RvSDK::test {
namespace {

// Neither request calls its callbacks; the tests invoke them through the base class instead.
class SceneModel : public ViewModel<SceneModel> {
public:
    void Show(ListenerPtr l) override { listener = std::move(l); }
    void ReqFinished(Action, Action) override {}
    void ReqStar(Action, Action) override {}
};

// Four ints in a row: mixing up their order compiles without complaint.
KpAds Ads(int levelMax, int currentLevel, int video, int lockInterval) {
    KpAds ads;
    ads.levelMax = levelMax;
    ads.currentLevel = currentLevel;
    ads.video = video;
    ads.lockInterval = lockInterval;
    return ads;
}

KpBoxConfig FirstTimes(int n) {
    KpBoxConfig config;
    config.firstTimes = n;
    return config;
}

class ViewModelTest : public RewardTest {
protected:
    // References from earlier calls point to the same object, so they see the new scene type too.
    SceneModel& Model(SceneType scene) {
        SceneModel& model = SceneModel::Instance();
        model.sceneType = scene;
        return model;
    }
};

TEST_F(ViewModelTest, TheGateSkipsTheFirstRequestsThenWaitsOutTheLockInterval) {
    SceneModel& model = Model(SceneType::BubbleBox);
    EXPECT_TRUE(model.IsTimeToShow(FirstTimes(0))) << "no earlier show: any interval has passed";

    SceneModel& popup = Model(SceneType::PopupBox);
    popup.SetCommonData(Ads(5, 0, 0, 30), std::nullopt, std::nullopt);
    EXPECT_FALSE(popup.IsTimeToShow(FirstTimes(2)));  // requests 1 and 2 of the first 2
    EXPECT_FALSE(popup.IsTimeToShow(FirstTimes(2)));
    // The third request is past the first two, and no earlier show holds it back.
    EXPECT_TRUE(popup.IsTimeToShow(FirstTimes(2)));

    // The lock interval counts on the engine's unscaled clock, strictly.
    popup.lastShowTime = ViewModelBase::Now();
    Frames(1, 10.0f);
    // Without a box config no first requests are skipped, so only the 30 s lock interval decides.
    // It must be exceeded, not just reached.
    EXPECT_FALSE(popup.IsTimeToShow(std::nullopt)) << "at 10 s";
    Frames(1, 20.0f);
    EXPECT_FALSE(popup.IsTimeToShow(std::nullopt)) << "at exactly 30 s";
    Frames(1, 0.1f);
    EXPECT_TRUE(popup.IsTimeToShow(std::nullopt)) << "at 30.1 s";
    // Every check was counted, passed or not.
    EXPECT_EQ(SDKUIManager::Instance().GetViewShowTimes(SceneType::PopupBox), 7);

    // No ad rules: only the first requests are skipped.
    popup.commonData.reset();
    popup.lastShowTime = ViewModelBase::Now();
    // The last show was just now, so a lock interval would refuse this; without ad rules there is
    // none to wait for.
    EXPECT_TRUE(popup.IsTimeToShow(std::nullopt));
}

TEST_F(ViewModelTest, TheLimitAndTheSpinStatusFollowTheAdRules) {
    struct Case {
        std::optional<KpAds> ads;
        bool upLimit;
        bool adPlay;
        const char* status;
    };
    // Status "1" is a plain spin, "2" one with a video due and "3" the limit, which is tested
    // first. The limit holds from currentLevel equal to levelMax upwards, so 3 of 3 and 4 of 3
    // both count; without ad rules there is no limit and no video.
    const Case cases[] = {
        {std::nullopt, false, false, "1"},
        {Ads(3, 2, 0, 0), false, false, "1"},
        {Ads(3, 2, 1, 0), false, true, "2"},
        {Ads(3, 3, 1, 0), true, true, "3"},  // at the limit even when a video is due
        {Ads(3, 4, 0, 0), true, false, "3"},
    };
    SceneModel& model = Model(SceneType::Slot);
    for (const auto& c : cases) {
        model.SetCommonData(c.ads, std::nullopt, std::nullopt);
        EXPECT_EQ(model.IsUpLimit(), c.upLimit);
        EXPECT_EQ(model.IsAdPlay(), c.adPlay);
        model.ReportEvent_spinClick();
        Frames(1);
        const auto events = Tracked("ReportEvent");
        ASSERT_FALSE(events.empty());
        // Events pile up over the cases, so only the last one belongs to this click.
        EXPECT_EQ(events.back().name, ViewModelBase::kSpinClickEvent);
        EXPECT_EQ(events.back().values[ViewModelBase::kStatusKey], c.status);
        EXPECT_EQ(events.back().values[ViewModelBase::kPageKey], "slot_page");
    }
}

TEST_F(ViewModelTest, AtTheLimitTheBoxesShowNothing) {
    // Set explicitly because the loading state decides whether the popup box shows a toast at the
    // limit, which the second half of the test checks.
    PopupBoxModel::Instance().isLoading = false;
    for (SceneType scene :
         {SceneType::FloatBox, SceneType::BubbleBox, SceneType::OfflineBox, SceneType::PopupBox}) {
        SceneModel& model = Model(scene);
        // Level 2 of 2 is the limit, so ShowView has to stop before both the page report and the
        // view.
        model.SetCommonData(Ads(2, 2, 0, 0), std::nullopt, std::nullopt);
        model.ShowView();
        Frames(1);
        EXPECT_FALSE(model.ViewIsShow(scene)) << SceneTypeName(scene);
    }
    EXPECT_TRUE(Tracked("ReportEvent").empty()) << "no page report";

    // The loading popup box tells the player why.
    PopupBoxModel::Instance().isLoading = true;
    Model(SceneType::PopupBox).ShowView();
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(SceneType::Toast));
}

TEST_F(ViewModelTest, ShowingReportsThePageAndOpensTheView) {
    SceneModel& model = Model(SceneType::Loading);
    model.ShowView();
    Frames(1);
    EXPECT_TRUE(model.ViewIsShow(SceneType::Loading));
    const auto events = Tracked("ReportEvent");
    // Exactly one report per showing; a repeated one would fail here.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, ViewModelBase::kPageShowEvent);
    model.DestroyView();
    EXPECT_FALSE(model.ViewIsShow(SceneType::Loading));
}

TEST_F(ViewModelTest, RequestBodiesAndCallbacks) {
    SceneModel& model = Model(SceneType::BubbleBox);
    EXPECT_EQ(nlohmann::json::parse(model.GetReqParam()), (nlohmann::json{{"gameCode", "Openbox__bubble"}}));
    log().Clear();
    // Called for its log line only. The scene type stays Loading from here on, which the rest of
    // this test does not depend on.
    Model(SceneType::Loading).GetReqParam();
    EXPECT_TRUE(log().Contains("has no game code"));

    // Null callbacks are allowed, so calling either one must do nothing.
    model.SetReqCallBack(nullptr, nullptr);
    model.ReqSuccessCallback();
    model.ReqFailCallback();
    int successes = 0;
    model.SetReqCallBack([&] { ++successes; }, nullptr);
    model.ReqSuccessCallback();
    model.ReqSuccessCallback();
    EXPECT_EQ(successes, 2) << "callbacks are kept after the call";

    KpAward award;
    award.amount = 0;
    model.SetCommonData(std::nullopt, award, std::nullopt);
    EXPECT_FALSE(model.IsAward());
    // The award counts from anything above zero; cutting the amount to a whole number would turn
    // 0.01 into 0 and lose it.
    award.amount = 0.01;
    model.SetCommonData(std::nullopt, award, std::nullopt);
    EXPECT_TRUE(model.IsAward());
}

TEST_F(ViewModelTest, TheBalanceAndTheSettlementGoToTheirServices) {
    std::vector<std::string> told;
    ScoreInfoSys::scoreSyncListener.Add([&](const std::string& sysCode, double coin) {
        told.push_back("score " + sysCode + " " + std::to_string(int(coin)));
    });
    game_app::InstallSeams();  // the SDK's sound player, as the game starts it
    const AudioManager* player = AudioManager::Instance();
    ASSERT_NE(player, nullptr);
    // The player keeps its last audio source, and that source's object carries the name of the
    // sound, which identifies what was played.
    auto awardPlayed = [player] {
        return player->lastAudioSource &&
               player->lastAudioSource->gameObject()->name() == ViewModelBase::kAwardSound;
    };
    SceneModel& model = Model(SceneType::OfflineBox);
    // With no common data there is no balance to tell and no settlement to open, but
    // ShowSettlement still plays the award sound.
    model.commonData.reset();
    model.SyncCoin();
    model.ShowSettlement();
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(awardPlayed());
    EXPECT_EQ(SettlementModel::sceneType, SceneType::None) << "no data: the sound only";

    told.clear();
    KpUserCoin coin;
    coin.sysCode = "cash";
    coin.coin = 42;
    model.SetCommonData(std::nullopt, std::nullopt, coin);
    model.SyncCoin();
    model.ShowSettlement();
    // The model tells the balance, and the settlement tells it again.
    ASSERT_FALSE(told.empty());
    for (const std::string& heard : told) EXPECT_EQ(heard, "score cash 42");
    // The settlement takes over the scene type of the model that opened it.
    EXPECT_EQ(SettlementModel::sceneType, SceneType::OfflineBox);
    ASSERT_TRUE(SettlementModel::Data() && SettlementModel::Data()->userCoin);
    EXPECT_EQ(SettlementModel::Data()->userCoin->coin, 42);
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
