// The desktop's ads and banner on screen: a player watches an ad panel and
// closes it with the mouse through the engine's UI, and the banner strip
// comes and goes at the screen's bottom; their texts are in the device's
// language.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlatformTest.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/host/PointerRouter.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/bridge/CountryLanguageManager.h"
#include "platform/desktop/DesktopDevice.h"
#include "tests/support/CaseNames.h"

namespace Torvik::Bramble::Platform::test {
namespace {

using test_support::operator<<;
using Events = std::vector<std::string>;

constexpr int kWidth = 270;
constexpr int kHeight = 480;

// Gives the ad tests a headless screen they can click on and read back. Play collects an ad's
// payloads in events in the order they arrive, so a test can compare the whole sequence at once.
class DesktopAdTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The device, Screen and the input system are each told the same size, so that a click's
        // point and a drawn pixel mean the same place. The host is created last, when drawing and
        // input are already set up.
        screen = engine::RenderDevice::CreateHeadless(kWidth, kHeight);
        engine::Runtime::Get().GetSystem<engine::RenderSystem>().SetDevice(screen);
        engine::Screen::SetSize(kWidth, kHeight);
        engine::InputSystem::Get().SetScreenSize(kWidth, kHeight);
        engine::PointerRouter::Install();
        CreateHost();
    }
    DesktopDevice& device() { return *DesktopDevice::Get(); }
    void Play(AdType type) {
        PlatformUtil::GetInstance().PlayAd("level_end", ToText(type), "size_smart",
                                           [this](const std::string& p) { events.push_back(p); });
    }
    // A player's mouse click at a screen point, through input and the UI.
    void Click(engine::Vector2 at) {
        // The pointer moves a frame before the button goes down, and press and release fall on
        // separate frames, so input sees two distinct changes. With the two closing frames a click
        // costs four frames, which the timed tests must leave room for.
        engine::InputSystem::InjectMousePosition(at);
        Frames(1);
        engine::InputSystem::InjectMouseButton(0, true);
        Frames(1);
        engine::InputSystem::InjectMouseButton(0, false);
        Frames(2);
    }
    // A game button over the whole screen, under the desktop's overlays;
    // its clicks count in gameClicks.
    void AddGameButton() {
        engine::GameObject* root = engine::GameObject::Create("Game Canvas");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject* face = engine::GameObject::Create("Game Button");
        face->transform()->SetParent(root->transform(), false);
        auto* rect = face->AddComponent<engine::RectTransform>();
        // Anchors in opposite corners with a zero size delta stretch the button over its whole
        // parent.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        face->AddComponent<engine::Image>()->color = engine::Color::Black();
        face->AddComponent<engine::Button>()->onClick.AddListener([this] { ++gameClicks; });
    }
    // The colour at the middle of the screen's bottom row, drawn this frame.
    engine::Color BottomColour() {
        // A frame has to run first, or the pixels would still show the screen before the latest
        // change.
        Frames(1);
        auto pixels = screen->ReadPixels();
        // The sample is taken at x 135, y 2, with y counted up from the bottom. If there are no
        // pixels to read, the answer is the clear colour instead of a null dereference.
        return pixels ? pixels->GetPixel(kWidth / 2, 2) : engine::Color::Clear();
    }

    // Held here as well as given to the render system, so that BottomColour can read back what was
    // drawn.
    std::shared_ptr<engine::RenderDevice> screen;
    int gameClicks = 0;
    Events events;
};

// One way to watch an ad: watchedSeconds pass before the click on the close button, and
// beforeClose lists the events expected by then. The closing event itself is left out, because the
// test appends it.
struct WatchCase {
    const char* name;
    AdType type;
    float watchedSeconds;
    Events beforeClose;
};

class DesktopAdWatchTest : public DesktopAdTest, public ::testing::WithParamInterface<WatchCase> {};

// The game pauses its own time under the ad; the ad counts real time.
TEST_P(DesktopAdWatchTest, ThePlayerWatchesAndClosesTheAd) {
    const WatchCase& c = GetParam();
    // With game time stopped, a countdown that used scaled time would stand still and the fully
    // watched case would miss its playFinish and rewardFinish.
    engine::Time::SetTimeScale(0.0f);
    Play(c.type);
    Frames(1);
    EXPECT_EQ(events, (Events{"loadShow", "willShow"}));
    AdPanel* panel = device().adPanel();
    ASSERT_NE(panel, nullptr);
    // A frame lasts 0.02 s, so the division turns seconds into frames. The interstitial's 0
    // seconds give 0 frames, and its close button has to work straight away.
    Frames(static_cast<int>(c.watchedSeconds / 0.02f));
    EXPECT_EQ(events, c.beforeClose);
    Click(panel->CloseButtonScreenPoint());
    Events all = c.beforeClose;
    all.push_back("close");
    EXPECT_EQ(events, all);
    EXPECT_EQ(device().adPanel(), nullptr);
    // 400 frames are 8 s. A countdown that outlived a panel closed early would have time to report
    // its reward here.
    Frames(400);
    EXPECT_EQ(events, all) << "nothing comes after close";
}

// The early case stops 0.5 s short, which is 25 frames, so the frame run before it and the four
// frames of the click still end before the reward. The 0.1 s added in the second case carries it
// past the end.
INSTANTIATE_TEST_SUITE_P(
    Ads, DesktopAdWatchTest,
    ::testing::Values(WatchCase{"rewardedClosedEarly",
                                AdType::reward,
                                AdPanel::kRewardedSeconds - 0.5f,
                                {"loadShow", "willShow"}},
                      WatchCase{"rewardedWatchedToItsEnd",
                                AdType::reward,
                                AdPanel::kRewardedSeconds + 0.1f,
                                {"loadShow", "willShow", "playFinish", "rewardFinish"}},
                      WatchCase{
                          "interstitialClosedAtOnce", AdType::Interstitial, 0.0f, {"loadShow", "willShow"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopAdTest, TheCountdownShowsTheSecondsLeftOfARewardedVideo) {
    Play(AdType::reward);
    AdPanel* panel = device().adPanel();
    ASSERT_NE(panel, nullptr);
    Frames(1);
    EXPECT_EQ(panel->countdownText(), "Reward in 5");
    // These are 75 frames, or 1.5 s. For a video of five seconds about 3.5 s are left, shown as 4
    // because a second that has begun counts as a whole one.
    Frames(static_cast<int>(1.5f / 0.02f));
    EXPECT_EQ(panel->countdownText(), "Reward in 4");
    // Running the full length again goes well past the end, which shows that secondsLeft stops at
    // zero and does not turn negative.
    Frames(static_cast<int>(AdPanel::kRewardedSeconds / 0.02f));
    EXPECT_EQ(panel->countdownText(), "Reward granted");
    EXPECT_FLOAT_EQ(panel->secondsLeft(), 0.0f);
}

TEST_F(DesktopAdTest, TheTextsFollowTheDevicesLanguage) {
    struct Case {
        engine::SystemLanguage language;
        std::vector<std::string> panel;  // kind, countdown, close
        std::string banner;
    };
    const Case cases[] = {
        {engine::SystemLanguage::English, {"Rewarded video", "Reward in 5", "Close"}, "Banner ad"},
        {engine::SystemLanguage::ChineseSimplified, {"激励视频", "5 秒后获得奖励", "关闭"}, "横幅广告"},
        {engine::SystemLanguage::Thai, {"วิดีโอรับรางวัล", "รับรางวัลใน 5", "ปิด"}, "โฆษณาแบนเนอร์"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::SystemLanguageName(c.language)));
        // The language is set before the ad and the banner are shown, so both build their texts in
        // it.
        Halvard::CountryLanguageManager::Ins().ChangeLanguages(c.language, false);
        Play(AdType::reward);
        Frames(1);
        AdPanel* panel = device().adPanel();
        ASSERT_NE(panel, nullptr);
        std::vector<std::string> shown;
        // The order of the texts in the panel's hierarchy is part of the check. Empty texts are
        // skipped, so the comparison covers what a player can read.
        for (engine::Text* t : panel->gameObject()->GetComponentsInChildren<engine::Text>())
            if (!t->text.empty()) shown.push_back(t->text);
        EXPECT_EQ(shown, c.panel);
        // The panel has to be gone before the next round, since an ad played while another is on
        // screen fails to load.
        Click(panel->CloseButtonScreenPoint());
        ASSERT_EQ(device().adPanel(), nullptr);

        PlatformUtil::GetInstance().ShowBanner();
        engine::GameObject* label = engine::GameObject::Find("BannerStrip Label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetComponent<engine::Text>()->text, c.banner);
        PlatformUtil::GetInstance().HideBanner();
    }
}

TEST_F(DesktopAdTest, ThePanelKeepsClicksFromTheGameUntilItCloses) {
    AddGameButton();
    const engine::Vector2 middle{kWidth / 2.0f, kHeight / 2.0f};
    Click(middle);
    ASSERT_EQ(gameClicks, 1) << "the game's button works before the ad";
    Play(AdType::Interstitial);
    // The same point that reached the game's button a moment ago now lands on the panel, which
    // reports it as a click and keeps it from the game.
    Click(middle);
    EXPECT_EQ(gameClicks, 1);
    ASSERT_NE(device().adPanel(), nullptr) << "a click beside the close button leaves the ad";
    EXPECT_EQ(events, (Events{"loadShow", "willShow", "click"})) << "a click on the ad";
    // The close button reports close alone; a second click event here would mean that the press
    // also counted as one on the ad.
    Click(device().adPanel()->CloseButtonScreenPoint());
    EXPECT_EQ(gameClicks, 1);
    EXPECT_EQ(events, (Events{"loadShow", "willShow", "click", "close"}));
    Click(middle);
    EXPECT_EQ(gameClicks, 2) << "the game's button works again once the ad is gone";
}

TEST_F(DesktopAdTest, ASecondAdWhileOneIsOnScreenFailsToLoad) {
    Play(AdType::reward);
    AdPanel* first = device().adPanel();
    Events second;
    PlatformUtil::GetInstance().PlayAd("home", ToText(AdType::Interstitial), "size_smart",
                                       [&](const std::string& p) { second.push_back(p); });
    Frames(1);
    // The refusal goes to the second ad's own callback. The first ad keeps its panel and receives
    // no further event.
    EXPECT_EQ(second, Events{"loadFail"});
    EXPECT_EQ(device().adPanel(), first);
    EXPECT_EQ(events, (Events{"loadShow", "willShow"}));
    EXPECT_TRUE(Logged("an ad is already on screen"));
}

TEST_F(DesktopAdTest, AnAdPlayedWhenTheLastOneClosesShowsAtOnce) {
    Events next;
    PlatformUtil::GetInstance().PlayAd(
        "level_end", ToText(AdType::Interstitial), "size_smart", [&](const std::string& p) {
            events.push_back(p);
            // The next ad is played from inside the close callback. That works only if the device
            // has let go of the old panel before it reports close; otherwise the new ad would get
            // loadFail.
            if (p != "close") return;
            PlatformUtil::GetInstance().PlayAd("next", ToText(AdType::reward), "size_smart",
                                               [&](const std::string& q) { next.push_back(q); });
        });
    Frames(1);
    AdPanel* first = device().adPanel();
    ASSERT_NE(first, nullptr);
    Click(first->CloseButtonScreenPoint());
    EXPECT_EQ(next, (Events{"loadShow", "willShow"}));
    ASSERT_NE(device().adPanel(), nullptr);
    EXPECT_EQ(device().adPanel()->adType(), AdType::reward);
}

TEST_F(DesktopAdTest, TheBannerStripComesAndGoesAtTheBottom) {
    const engine::Color before = BottomColour();
    PlatformUtil::GetInstance().ShowBanner();
    EXPECT_TRUE(device().bannerShown());
    const engine::Color banner = BottomColour();
    EXPECT_NE(banner, before);
    // The bounds describe a yellow strip without tying the test to an exact shade. The check after
    // hiding can be exact, because it compares with a colour sampled earlier.
    EXPECT_GT(banner.r, 0.9f);
    EXPECT_GT(banner.g, 0.7f);
    EXPECT_LT(banner.b, 0.3f);
    PlatformUtil::GetInstance().HideBanner();
    EXPECT_FALSE(device().bannerShown());
    EXPECT_EQ(BottomColour(), before);
}

TEST_F(DesktopAdTest, TheBannerLeavesTheGameControlsUnderItWorking) {
    AddGameButton();
    PlatformUtil::GetInstance().ShowBanner();
    // Ten pixels above the bottom edge, where the strip lies over the full-screen game button; the
    // click has to pass through to the button.
    Click({kWidth / 2.0f, 10.0f});
    EXPECT_EQ(gameClicks, 1);
}

}  // namespace
}  // namespace Torvik::Bramble::Platform::test
