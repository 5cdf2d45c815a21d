#include "reward/core/views/AdModel.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ViewTest.h"
#include "platform/web/ExtendsUserData.h"

namespace Torvik::Bramble::RvSDK::test {
namespace {

using Platform::adCallbackType;

class AdModelTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        Platform::ExtendsUserData::hooks.newcomerWelfareGuide = [] { return 1; };
    }

    // Plays a rewarded video whose answers are `answers`; each callback
    // records its kind's name.
    std::string PlayAnswering(std::vector<adCallbackType> answers, std::vector<adCallbackType> listened,
                              Platform::AdType type = Platform::AdType::reward) {
        auto callbacks = std::make_shared<AdCallbacks>();
        auto fired = std::make_shared<std::string>();
        for (auto kind : listened)
            (*callbacks)[kind] = [fired, kind] { *fired += std::string(Platform::Name(kind)) + " "; };
        device().ScriptAd(std::move(answers));
        const auto played = device().playedAds().size();
        AdModel::Play("Settlement", type, Platform::BannerType::size_smart, callbacks);
        EXPECT_TRUE(ui().IsShow(SceneType::AdLoad));
        EXPECT_TRUE(FramesUntil([&] { return !ui().IsShow(SceneType::AdLoad); }));
        Frames(2);
        EXPECT_EQ(device().playedAds().size(), played + 1);
        return *fired;
    }
};

TEST_F(AdModelTest, AnswersReachTheirKindsCallbackOnce) {
    struct Case {
        std::vector<adCallbackType> answers;
        std::vector<adCallbackType> listened;
        std::string fired;
        int watched;
    };
    const Case cases[] = {
        {{adCallbackType::playFinish, adCallbackType::rewardFinish},
         {adCallbackType::playFinish, adCallbackType::rewardFinish},
         "playFinish rewardFinish ",
         1},
        {{adCallbackType::close, adCallbackType::close}, {adCallbackType::close}, "close ", 0},
        {{adCallbackType::loadShow}, {adCallbackType::close}, "", 0},
        {{adCallbackType::loadFail}, {adCallbackType::loadFail, adCallbackType::close}, "loadFail ", 0},
    };
    for (const auto& c : cases) {
        const int before = Platform::ExtendsUserData::NewcomerWelfareAd_num();
        EXPECT_EQ(PlayAnswering(c.answers, c.listened), c.fired);
        EXPECT_EQ(Platform::ExtendsUserData::NewcomerWelfareAd_num() - before, c.watched);
    }
}

TEST_F(AdModelTest, TheAdTypeCrossesAsItsNumber) {
    PlayAnswering({adCallbackType::close}, {}, Platform::AdType::Interstitial);
    PlayAnswering({adCallbackType::close}, {}, Platform::AdType::reward);
    ASSERT_EQ(device().playedAds().size(), 2u);
    EXPECT_EQ(device().playedAds()[0].adType, "1");
    EXPECT_EQ(device().playedAds()[1].adType, "0");
    EXPECT_EQ(device().playedAds()[1].bannerType, "size_smart");
    EXPECT_EQ(device().playedAds()[1].adPlacement, "Settlement");
}

TEST_F(AdModelTest, TheBannerReturnsOnceNoCoveringViewIsOpen) {
    LoginWithDailyTask(1);
    // One covering view: the banner is back when it closes.
    AdModel::HideBanner("Settlement");
    EXPECT_EQ(AdModel::showBannerCount(), 0);
    AdModel::ShowBanner("Settlement");
    EXPECT_EQ(AdModel::showBannerCount(), 1);
    EXPECT_TRUE(device().bannerShown());
    EXPECT_EQ(BannerCalls(), "hs");
}

TEST_F(AdModelTest, TheBannerCountNeverPassesOne) {
    LoginWithDailyTask(1);
    // The first show of the run shows the banner.
    AdModel::ShowBanner("Settlement");
    EXPECT_EQ(AdModel::showBannerCount(), 1);
    AdModel::HideBanner("Settlement");
    AdModel::HideBanner("PopupBox");
    EXPECT_EQ(AdModel::showBannerCount(), -1);
    AdModel::ShowBanner("Settlement");
    EXPECT_EQ(AdModel::showBannerCount(), 0);
    EXPECT_EQ(BannerCalls(), "shh");
    EXPECT_FALSE(device().bannerShown());
    AdModel::ShowBanner("PopupBox");
    AdModel::ShowBanner("PopupBox");
    EXPECT_EQ(AdModel::showBannerCount(), 1);
    EXPECT_EQ(BannerCalls(), "shhss");
    EXPECT_TRUE(device().bannerShown());
}

TEST_F(AdModelTest, FilteredScenesAndSwitchedOffLoginsLeaveTheBanner) {
    LoginWithDailyTask(1);
    for (const char* scene : AdModel::BannerFilter) {
        AdModel::HideBanner(scene);
        AdModel::ShowBanner(scene);
    }
    // The ad-loading view of a play is filtered too.
    PlayAnswering({adCallbackType::close}, {});
    EXPECT_EQ(BannerCalls(), "");

    for (int dailyTask : {0, 2}) {
        LoginWithDailyTask(dailyTask);
        AdModel::HideBanner("Settlement");
        AdModel::ShowBanner("Settlement");
    }
    FrameConst::loginInfo(std::nullopt);
    AdModel::HideBanner("Settlement");
    AdModel::ShowBanner("Settlement");
    EXPECT_EQ(BannerCalls(), "");
    EXPECT_EQ(AdModel::showBannerCount(), 1);
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
