// The sign-in calendar against a real reward server on 127.0.0.1: opening,
// today's claim through the get button, the limit on later openings, a
// claim the server refuses, and a claim answered after the view closed.

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SignInTest.h"
#include "game/widgets/ButtonCustom.h"
#include "reward/core/services/AudioManager.h"
#include "reward/core/services/SDKConfig.h"
#include "reward/core/services/ScoreInfoSys.h"
#include "reward/core/views/RvToastView.h"
#include "reward/core/views/SettlementModel.h"

namespace Torvik::Bramble::RvSDK::test {
namespace {

constexpr std::int64_t kDay = 24 * 3600;
constexpr std::int64_t kFirstDay = 1798761600;  // 2027-01-01 00:00 UTC

class SignInServerTest : public SignInTest {
protected:
    void SetUp() override {
        SignInTest::SetUp();
        auto now = now_;
        dayClock = [now] { return now->load(); };
        ScoreInfoSys::scoreSyncListener.Add(
            [this](const std::string&, double coin) { heard.push_back(coin); });
    }
    void NextDay() { *now_ += kDay; }
    // Logs in with the calendar's opening after the login on or off.
    void LogIn(bool autoPop) {
        SDKConfig::Instance()->sceneCfg.isAutoPopSignIn = autoPop;
        StartServerAndLogIn();
    }

    // Presses the get button and waits for the claim's answer.
    void PressGet() {
        const int before = Finishes();
        view()->getBtn->onClick.Invoke();
        ASSERT_TRUE(FramesUntil([&] { return Finishes() > before; }));
        Frames(2);
    }
    // Claims today's award through the model alone; true when paid.
    bool Claim() {
        int success = 0, fail = 0;
        model().ReqFinished([&] { ++success; }, [&] { ++fail; });
        EXPECT_TRUE(FramesUntil([&] { return success + fail > 0; }));
        ui().DestroyView(SceneType::Settlement);
        Frames(1);
        return success == 1;
    }
    double Balance() { return model().commonData->userCoin->coin; }

    std::vector<double> heard;

private:
    std::shared_ptr<std::atomic<std::int64_t>> now_ =
        std::make_shared<std::atomic<std::int64_t>>(kFirstDay + 3600);
};

TEST_F(SignInServerTest, TodaysClaimOpensTheSettlementRedrawsTheCellAndPaysOnce) {
    LogIn(true);
    ASSERT_TRUE(FramesUntil([&] { return ui().IsShow(SceneType::Loading) || view(); }));
    EXPECT_FALSE(ui().IsShow(SceneType::Loading));
    ASSERT_TRUE(FramesUntil([&] { return view() != nullptr; })) << "the login opens the calendar";
    Frames(2);
    EXPECT_EQ(Cells(), "--e --- --- --- --- --- ---");
    EXPECT_TRUE(GetShown());
    ASSERT_EQ(model().config.awards.size(), 7u);
    const KpAward today = model().config.awards[0];
    EXPECT_GT(today.amount, 0);
    const double before = Balance();
    auto* get = dynamic_cast<game::ButtonCustom*>(view()->getBtn.get());
    ASSERT_NE(get, nullptr);
    EXPECT_TRUE(get->isOpenClickScale);

    PressGet();
    // The spin report names the calendar's day; status 2: a video may double it.
    const TrackedEvent spin{"sdk_spin_click", {{"page", "sign_in_page"}, {"status", "2"}, {"sign_day", "0"}}};
    const auto tracked = Tracked("ReportEvent");
    EXPECT_NE(std::find(tracked.begin(), tracked.end(), spin), tracked.end());
    EXPECT_TRUE(ui().IsShow(SceneType::Settlement));
    EXPECT_EQ(SettlementModel::sceneType, SceneType::SignIn);
    ASSERT_TRUE(SettlementModel::Data() && SettlementModel::Data()->award);
    EXPECT_EQ(SettlementModel::Data()->award->amount, today.amount);
    EXPECT_EQ(model().config.checkedToday, 1);
    EXPECT_EQ(model().config.currentDay, 0) << "a claim never moves the calendar";
    EXPECT_EQ(Cells(), "ms- --- --- --- --- --- ---");
    EXPECT_FALSE(GetShown());
    EXPECT_FALSE(view()->isLockView);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), before + today.amount);
    EXPECT_EQ(Balance(), before + today.amount);
    EXPECT_EQ(Starts(), 1) << "no new calendar request";

    // Pressed again on the claimed day: the sound and the already-claimed toast, no request.
    ui().DestroyView(SceneType::Settlement);
    Frames(1);
    view()->GetReward();
    Frames(2);
    ASSERT_TRUE(ui().IsShow(SceneType::Toast));
    ASSERT_TRUE(RvToastView::Instance() && RvToastView::Instance()->contentText);
    EXPECT_EQ(RvToastView::Instance()->contentText->text, "Today's reward is already claimed");
    EXPECT_EQ(Finishes(), 1);
    ASSERT_TRUE(AudioManager::Instance() && AudioManager::Instance()->lastAudioSource);
    EXPECT_EQ(AudioManager::Instance()->lastAudioSource->gameObject()->name(), RvSignInView::kEnsureSound);

    // Closed, it stays shut for the automatic openings until the next day.
    view()->closeBtn->onClick.Invoke();
    Frames(2);
    EXPECT_FALSE(ui().IsShow(SceneType::SignIn));
    const std::function<void()> openers[] = {[] { model().AutoShow(nullptr); },
                                             [] { model().Show(ListenerPtr()); }};
    for (const auto& open : openers) {
        log().Clear();
        const int before = Starts();
        open();
        ASSERT_TRUE(FramesUntil([&] { return Starts() > before; }));
        Frames(2);
        EXPECT_FALSE(ui().IsShow(SceneType::SignIn));
        EXPECT_TRUE(log().Contains(SignInModel::kUpLimitLog));
    }
    NextDay();
    Open(true);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(Cells(), "ms- --e --- --- --- --- ---");
    EXPECT_EQ(Balance(), before + today.amount) << "the balance kept the award";
}

TEST_F(SignInServerTest, WithTheFourthDayClaimedTheCalendarOpensOnlyFromTheTestPanel) {
    LogIn(false);
    for (int day = 0; day < 4; ++day) {
        if (day > 0) NextDay();
        ASSERT_TRUE(Claim()) << day;
    }
    auto listener = std::make_shared<RecordingListener>();
    model().AutoShow(listener);
    ASSERT_TRUE(FramesUntil([&] { return Starts() == 1; }));
    Frames(2);
    EXPECT_FALSE(ui().IsShow(SceneType::SignIn));
    EXPECT_EQ(model().config.currentDay, 3);
    EXPECT_EQ(model().config.checkedToday, 1);
    EXPECT_TRUE(listener->told.empty());

    // The test panel's opening shows the loading view and opens at the limit.
    model().Show(false, listener);
    EXPECT_TRUE(ui().IsShow(SceneType::Loading));
    ASSERT_TRUE(FramesUntil([&] { return ui().IsShow(SceneType::SignIn); }));
    Frames(2);
    EXPECT_FALSE(ui().IsShow(SceneType::Loading));
    EXPECT_EQ(Cells(), "ms- ms- ms- ms- --- --- ---");
    EXPECT_FALSE(GetShown());
    EXPECT_EQ(listener->told, (std::vector<std::string>{"show", "open"}));
}

TEST_F(SignInServerTest, AClaimTheServerRefusesLeavesTheViewUnlockedAndUnchanged) {
    LogIn(false);
    ASSERT_TRUE(Claim());
    SettlementModel::ResetForTests();
    Open(false);
    ASSERT_NE(view(), nullptr);
    // A calendar gone stale (claimed on another device meanwhile).
    model().config.checkedToday = 0;
    view()->UpdateView();
    const std::string cells = Cells();
    const double balance = Balance();

    PressGet();
    EXPECT_FALSE(view()->isLockView);
    EXPECT_EQ(Cells(), cells);
    EXPECT_TRUE(GetShown());
    EXPECT_FALSE(ui().IsShow(SceneType::Toast)) << "nothing is shown";
    EXPECT_EQ(SettlementModel::sceneType, SceneType::None) << "no settlement";
    EXPECT_EQ(Balance(), balance);
    EXPECT_EQ(model().config.checkedToday, 0);
}

TEST_F(SignInServerTest, AClaimAnsweredAfterTheViewClosedOnlyPaysTheModel) {
    LogIn(false);
    Open(true);
    ASSERT_NE(view(), nullptr);
    view()->GetReward();
    EXPECT_TRUE(view()->isLockView);
    // Gone before the answer, as when its scene is left.
    ui().DestroyView(SceneType::SignIn);
    ASSERT_TRUE(FramesUntil([&] { return Finishes() == 1; }));
    Frames(2);
    EXPECT_EQ(model().config.checkedToday, 1);
    EXPECT_TRUE(ui().IsShow(SceneType::Settlement));
    EXPECT_FALSE(ui().IsShow(SceneType::SignIn));
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
