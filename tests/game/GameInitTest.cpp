/*
 * Takes the start-up object from its creation to the first level on screen, with the network, the
 * SDK's answer and the level setup varied from test to test. The game starts once the loading bar
 * is full and the SDK has answered, whether with success or failure. The fixture builds the UI
 * root, a screen and the level root first, then MakeInit sets the hooks and wakes the object, and
 * the tests run frames and watch its flags. LevelManager, PlayerData, GameUtil and the audio list
 * are shared state that GameInit and the tests both work on.
 */
#include "game/flow/GameInit.h"
#include "game/screens/ScreenSwitch.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SdkSceneTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "framework/core/resources/AudioMa.h"
#include "framework/core/resources/ResourcesMa.h"
#include "framework/core/ui/UIBasicsMa.h"
#include "game/flow/GameController.h"
#include "game/flow/GameUtil.h"
#include "game/flow/LevelInfo.h"
#include "game/flow/LevelManager.h"
#include "game/flow/MouseSlice.h"
#include "game/flow/PlayerData.h"
#include "game/localization/Localization.h"
#include "platform/web/RewardServerAddress.h"
#include "tests/support/Offscreen.h"
#include "tests/support/TestRewardServer.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::NetworkReachability;
using Parts = std::vector<std::string>;

class GameInitTest : public SdkSceneTest {
protected:
    void SetUp() override {
        SdkSceneTest::SetUp();
        // GameInit goes by this name to find its UI root, so the object has to exist before
        // MakeInit wakes it.
        uiRoot = MakeRect(GameInit::kUIRootName);
        // Left active on purpose: start-up has to hide it, and a screen already hidden would prove
        // nothing.
        screen = GameObject::Create("OpenScreen");
        screen->transform()->SetParent(uiRoot->transform(), false);
        levelRoot = GameObject::Create(LevelManager::kLevelRootName);
    }

    // The start-up object, woken once `settings` are in place (as a scene
    // load does).
    GameInit* MakeInit(const std::function<void(GameInit&)>& settings = {}) {
        GameObject* g = GameObject::Create("GameInit");
        // On an active object AddComponent would wake GameInit immediately, before a replaced
        // initSdk or isDesignLevel could take effect.
        g->SetActive(false);
        auto* init = g->AddComponent<GameInit>();
        if (settings) settings(*init);
        g->SetActive(true);
        return init;
    }
    // An SDK that answers as soon as it is asked.
    static void AnswerAtOnce(GameInit& init) {
        // Calls success inside the request itself, before initSdk has returned, which is the
        // earliest moment an answer can come. The failure action is ignored.
        init.initSdk = [](const GameInit::Action& success, const GameInit::Action&) { success(); };
    }

    // Returns null both for a modal never made and for one that is closed, so the tests need a
    // single comparison. It needs a live GameUtil.
    GameObject* Modal() {
        GameObject* box = GameUtil::Instance()->modal.get();
        return box && box->activeSelf() ? box : nullptr;
    }
    // Only for use while a modal is open, as is Confirm: both go straight through the pointer that
    // Modal returns.
    std::string ModalText() {
        return Modal()
            ->transform()
            ->Find(std::string("Panel/") + GameUtil::kModalTextName)
            ->GetComponent<engine::Text>()
            ->text;
    }
    void Confirm() {
        // Fires the button's own click listeners directly, so no pointer position or layout is
        // involved.
        Modal()
            ->transform()
            ->Find(GameUtil::kModalConfirmName)
            ->GetComponent<engine::Button>()
            ->onClick.Invoke();
    }

    GameObject* uiRoot = nullptr;
    GameObject* screen = nullptr;
    GameObject* levelRoot = nullptr;
};

TEST_F(GameInitTest, CreationSetsUpTheSceneAndShowsTheLoadingPanel) {
    GameInit* init = MakeInit();
    EXPECT_EQ(GameInit::I(), init);
    EXPECT_FALSE(screen->activeSelf()) << "no screen is visible at start";
    EXPECT_EQ(engine::Physics2D::gravity(), engine::Vector2(0.0f, -35.0f));
    EXPECT_EQ(Corvane::ResourcesMa::loadType, Corvane::ELoadType::Resource);
    const Corvane::AudioConfig* config = Corvane::AudioMa::GetAudioConfig("grind");
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->isLoop);
    EXPECT_FLOAT_EQ(config->volume, 1.0f);
    EXPECT_FLOAT_EQ(config->ignoreTime, 0.7f);
    EXPECT_EQ(Corvane::UIBasicsMa::path, "prefabs/ui/");
    EXPECT_EQ(Corvane::UIBasicsMa::mUIRoot.get(), uiRoot);

    bool musicPlays = false;
    // The music may sit in any slot, and a slot's source may be gone, so the whole list is
    // searched for a playing, looping source with the right clip.
    for (const auto& data : Corvane::AudioMa::mAudioDataList) {
        const engine::AudioSource* source = data.AS.get();
        musicPlays |= source && source->isPlaying() && source->clip() && source->clip()->name() == "bgm" &&
                      source->loop();
    }
    EXPECT_TRUE(musicPlays);

    GameObject* panel = init->LoadingPanel.get();
    ASSERT_NE(panel, nullptr) << "made from its template under the canvas";
    EXPECT_EQ(panel->transform()->parent(), canvas()->transform());
    EXPECT_TRUE(panel->activeSelf());
    ASSERT_TRUE(init->loadingText);
    ASSERT_TRUE(init->loadingBar);
    EXPECT_EQ(init->loadingText->text, Localization::t(GameInit::kLoadingTextKey));
    // The comparison above would also hold if the lookup merely handed back the key, so this one
    // shows that a real text was found.
    EXPECT_NE(init->loadingText->text, GameInit::kLoadingTextKey) << "the table has the text";
    EXPECT_TRUE(init->onLoaded);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST_F(GameInitTest, AnSdkAnsweringAtOnceStartsTheGameInTheFrameTheBarIsFull) {
    GameInit* init = MakeInit(AnswerAtOnce);
    // Zero means not yet, which works because the frames are counted from 1.
    int doneFrame = 0, startFrame = 0;
    float fill = 0.0f;
    for (int frame = 1; frame <= 30 && startFrame == 0; ++frame) {
        Frames(1);
        if (init->loadingDone && doneFrame == 0) doneFrame = frame;
        if (init->started) startFrame = frame;
        const float now = init->loadingBar->fillAmount;
        // With the SDK ready the bar gains 0.11 a frame: nine steps make 0.99 and the tenth passes
        // 1, which fits the bounds of 9 to 12 below. Frames before the bar moves are left out, and
        // so is the one that fills it, whose step may be cut short at the top.
        if (!init->loadingDone && now > 0.0f) {
            EXPECT_NEAR(now - fill, 0.11f, 1e-4f) << "frame " << frame;
        }
        fill = now;
    }
    // No frame may pass between the full bar and the start when the answer is already there.
    EXPECT_EQ(startFrame, doneFrame);
    EXPECT_GE(startFrame, 9);
    EXPECT_LE(startFrame, 12);
    EXPECT_FALSE(init->LoadingPanel->activeSelf());
    EXPECT_EQ(LevelManager::I().currentLevel, 1) << "the saved level";
    EXPECT_EQ(levelRoot->transform()->childCount(), 1);
    EXPECT_TRUE(game::ScreenSwitch::IsOpen(GameInit::kInGameUIName));
}

TEST_F(GameInitTest, ALateSdkAnswerHoldsTheFullBarUntilItComes) {
    // Shared between the test and the hook so that the failure action GameInit passes in can be
    // kept and called much later, at a moment the test chooses.
    auto fail = std::make_shared<GameInit::Action>();
    GameInit* init = MakeInit([fail](GameInit& i) {
        i.initSdk = [fail](const GameInit::Action&, const GameInit::Action& onFail) { *fail = onFail; };
    });
    // Without an answer the bar gains only about 0.01 a frame, so it is just short of full here,
    // and well past the time it needs after 100 frames more.
    Frames(95);
    EXPECT_FALSE(init->loadingDone) << "about 100 frames without the SDK";
    Frames(100);
    // Calling an empty std::function throws, so the test first makes sure that the hook was asked
    // and stored an action.
    ASSERT_TRUE(*fail);
    EXPECT_TRUE(init->loadingDone);
    EXPECT_FALSE(init->started);
    EXPECT_TRUE(init->LoadingPanel->activeSelf());
    EXPECT_EQ(levelRoot->transform()->childCount(), 0);

    (*fail)();
    Frames(1);
    EXPECT_TRUE(init->started) << "a failed SDK start does not stop the game";
    EXPECT_FALSE(init->LoadingPanel->activeSelf());
    EXPECT_EQ(levelRoot->transform()->childCount(), 1);
}

// The facade itself, its login answered by the desktop device side.
class GameInitLoginTest : public GameInitTest {
protected:
    // Leaves initSdk as it is, so the start goes through the real facade. Success and failure
    // share these checks because both must end in a running game; only the log line given as
    // `answer` tells which of the two happened.
    void ExpectStartAfter(const std::string& answer) {
        GameInit* init = MakeInit();
        ASSERT_TRUE(FramesUntil([&] { return init->started; }));
        EXPECT_TRUE(init->sdkReady);
        EXPECT_TRUE(log().Contains(answer));
        EXPECT_FALSE(init->LoadingPanel->activeSelf());
        EXPECT_EQ(levelRoot->transform()->childCount(), 1);
    }
};

TEST_F(GameInitLoginTest, ALoginAgainstTheRewardServerStartsTheGame) {
    // The server must be up and its address set before GameInit wakes and logs in, and `server`
    // stays in scope until the game has started.
    auto server = test_support::StartTestServer(test_support::TestServerSettings(tempDir()));
    ASSERT_NE(server, nullptr);
    Torvik::Bramble::Platform::RewardServerAddress::Set(server->url() + "/");
    ExpectStartAfter("GameSdkFacade: login ok");
}

TEST_F(GameInitLoginTest, AFailedLoginStillStartsTheGame) {
    // Scripted before GameInit is made, since the login is asked for during start-up.
    device().ScriptReply("SDKInit", Parts{"fail"});
    ExpectStartAfter("GameSdkFacade: login failed");
}

TEST_F(GameInitTest, WithoutNetworkTheFifthCheckAsksAndAConfirmWithNetworkStartsTheSdk) {
    // Set before the object is made, so that the very first check already finds no network.
    engine::Application::SetInternetReachability(NetworkReachability::NotReachable);
    int sdkStarts = 0;
    GameInit* init = MakeInit([&](GameInit& i) {
        i.initSdk = [&sdkStarts](const GameInit::Action& success, const GameInit::Action&) {
            ++sdkStarts;
            success();
        };
    });
    // A frame here is 0.02 s and the checks are a second apart. 195 frames stop just short of the
    // fifth check, and the 15 that follow reach 4.2 s, just past it.
    Frames(195);  // 3.9 s: four silent checks
    EXPECT_EQ(init->networkRetryCount, 4);
    EXPECT_EQ(Modal(), nullptr);
    EXPECT_TRUE(init->loadingDone) << "the bar fills without the network";
    EXPECT_FALSE(init->started);
    EXPECT_TRUE(init->LoadingPanel->activeSelf());

    Frames(15);  // the fifth check, about 4 s after start
    ASSERT_NE(Modal(), nullptr);
    EXPECT_EQ(ModalText(), Localization::t(GameInit::kNoNetworkKey, "Wi-Fi", "4G", "5G"));
    // The button exists but is hidden: the player can only confirm, which checks the network
    // again.
    EXPECT_FALSE(Modal()->transform()->Find(GameUtil::kModalCancelName)->gameObject()->activeSelf());
    // Each language is asked for by name, so all three are checked, not just the current one. A
    // brace left in the text would mean a placeholder that was never filled.
    for (const char* language : {"english", "chinese", "thai"}) {
        const std::string text = Localization::test(language, GameInit::kNoNetworkKey, "Wi-Fi", "4G", "5G");
        for (const char* part : {"Wi-Fi", "4G", "5G"})
            EXPECT_NE(text.find(part), std::string::npos) << language;
        EXPECT_EQ(text.find('{'), std::string::npos) << language;
    }

    // Still offline: the modal comes back at once, the count stays.
    Confirm();
    ASSERT_NE(Modal(), nullptr);
    // The count stays at 4 rather than growing or starting over, so a confirm without network asks
    // again at once instead of after four more silent checks.
    EXPECT_EQ(init->networkRetryCount, 4);
    Frames(100);
    EXPECT_EQ(sdkStarts, 0);
    EXPECT_FALSE(init->started);

    engine::Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    Confirm();
    EXPECT_EQ(Modal(), nullptr);
    // Checked before another frame runs: the confirm itself starts the SDK. The bar has been full
    // for a while, so the single frame below is enough to start the game.
    EXPECT_EQ(sdkStarts, 1);
    Frames(1);
    EXPECT_TRUE(init->started);
    EXPECT_EQ(levelRoot->transform()->childCount(), 1);
}

TEST_F(GameInitTest, WithoutUIRootOrGameUtilItLogsAndStillStartsOnceTheNetworkIsBack) {
    // Both must be gone before GameInit wakes. From here on Modal, ModalText and Confirm cannot be
    // used, because they need GameUtil.
    GameObject::DestroyImmediate(uiRoot);
    GameObject::DestroyImmediate(GameUtil::Instance()->gameObject());
    engine::Application::SetInternetReachability(NetworkReachability::NotReachable);
    GameInit* init = MakeInit(AnswerAtOnce);
    EXPECT_TRUE(log().Contains("GameInit: no UI root"));
    Frames(400);  // 8 s: the checks go on silently, once logged
    // Exactly one line in 8 s, although the check repeats every second and fails to open its modal
    // each time.
    EXPECT_EQ(log().Count("no GameUtil"), 1);
    EXPECT_FALSE(init->started);

    engine::Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    // Nobody can confirm without a modal, so the repeated check has to notice the network by
    // itself and start the SDK.
    EXPECT_TRUE(FramesUntil([&] { return init->started; }));
    // The game screen cannot be shown without a UI root, yet this does not keep the level from
    // loading.
    EXPECT_TRUE(log().Contains("ScreenSwitch: UIGame cannot be shown"));
    EXPECT_EQ(levelRoot->transform()->childCount(), 1);
}

// One way into the first level. `templates` tells whether a design level stands under the level
// node, and `playsTemplate` whether that one is expected to be played instead of the saved level.
struct FirstLevelCase {
    const char* name;
    bool isDesignLevel;
    int templates;
    bool playsTemplate;
};

class GameInitFirstLevelTest : public GameInitTest, public ::testing::WithParamInterface<FirstLevelCase> {};

TEST_P(GameInitFirstLevelTest, TheFirstLevelIsTheDesignTemplateOrTheSavedLevel) {
    const FirstLevelCase& c = GetParam();
    // The saved level is 2 so that it cannot be mistaken for level 1, which a fresh save starts
    // with, or for the 0 that a design level leaves.
    PlayerData::I().LevelNum(2);
    auto* controller = GameObject::Create("GameController")->AddComponent<GameController>();
    controller->isResurgence = true;  // cleared when a level is set up
    auto* knife = GameObject::Create("Knife")->AddComponent<MouseSlice>();
    // Raised beforehand, like isResurgence above, so that both paths have to show that they clear
    // it.
    knife->isOperation = true;
    // The node exists in each case. With no template it is simply empty, which has to count as
    // having no design level.
    GameObject* node = GameObject::Create("LevelNode");
    GameObject* design = nullptr;
    if (c.templates > 0) {
        design = GameObject::Create("DesignLevel");
        design->AddComponent<LevelInfo>();
        GameObject::Create(LevelInfo::kShapesName)->transform()->SetParent(design->transform(), false);
        design->transform()->SetParent(node->transform(), false);
    }
    GameInit* init = MakeInit([&](GameInit& i) {
        AnswerAtOnce(i);
        i.isDesignLevel = c.isDesignLevel;
        i.levelNode = engine::Handle<GameObject>(node);
    });
    ASSERT_TRUE(FramesUntil([&] { return init->started; }));

    LevelManager& levels = LevelManager::I();
    EXPECT_FALSE(controller->isResurgence);
    EXPECT_FALSE(knife->isOperation);
    EXPECT_FALSE(init->LoadingPanel->activeSelf());
    EXPECT_EQ(Corvane::UIBasicsMa::GetUI(LevelManager::kGuideUIName), nullptr);
    if (c.playsTemplate) {
        // The template in the scene is played itself, not a copy: the manager holds this very
        // object and its LevelInfo, and nothing is added under the level root.
        ASSERT_EQ(levels.levelObjects.size(), 1u);
        EXPECT_EQ(levels.levelObjects.front().get(), design);
        EXPECT_EQ(levels.levelInfo.get(), design->GetComponent<LevelInfo>());
        EXPECT_EQ(levelRoot->transform()->childCount(), 0) << "no level loaded by number";
        EXPECT_EQ(levels.currentLevel, 0);
        EXPECT_TRUE(design->activeSelf());
        EXPECT_TRUE(init->isDesignLevel);
    } else {
        EXPECT_EQ(levels.currentLevel, 2);
        EXPECT_EQ(levelRoot->transform()->childCount(), 1);
        if (design) {
            EXPECT_FALSE(design->activeSelf());
        }
        // Design mode is switched off when there is nothing to play in it: the case without a
        // template goes in with true and comes out with false.
        EXPECT_FALSE(init->isDesignLevel);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GameInitFirstLevelTest,
                         ::testing::Values(FirstLevelCase{"DesignModeWithATemplate", true, 1, true},
                                           FirstLevelCase{"DesignModeWithoutATemplate", true, 0, false},
                                           FirstLevelCase{"ATemplateOutsideDesignModeIsHidden", false, 1,
                                                          false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameInitTest, TheGameStartsOnceWhileBothFlagsStaySet) {
    GameInit* init = MakeInit(AnswerAtOnce);
    int runs = 0;
    // The right side is built first, so `original` copies the old action before the assignment
    // replaces it. The wrapper then counts each run and still does the real work.
    init->onLoaded = [&runs, original = init->onLoaded] {
        ++runs;
        original();
    };
    ASSERT_TRUE(FramesUntil([&] { return init->started; }));
    // The panel back on screen would pass the check again but for `started`.
    init->LoadingPanel->SetActive(true);
    Frames(60);
    // Sixty further frames with the panel visible and the bar full must not start the game a
    // second time, which would also show as a second child under the level root.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(levelRoot->transform()->childCount(), 1);
}

TEST_F(GameInitTest, ScreenshotShowsTheBarFilledFromTheLeftUnderTheLoadingText) {
    constexpr int kWidth = 540, kHeight = 960;
    // Half of the 1080 by 1920 reference size in both directions, so the scaler draws one canvas
    // unit as half a pixel.
    auto device = test_support::UseOffscreen(kWidth, kHeight);
    ASSERT_NE(device, nullptr);
    auto& render = engine::Runtime::Get().GetSystem<engine::RenderSystem>();
    test_support::AddMainCamera(engine::Color::Black());
    auto* scaler = canvas()->gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080.0f, 1920.0f};

    // An SDK that never answers keeps the bar on its slow rate, so it can be stopped half full
    // with the panel still showing.
    GameInit* init =
        MakeInit([](GameInit& i) { i.initSdk = [](const GameInit::Action&, const GameInit::Action&) {}; });
    Frames(51);  // the bar at 0.5
    ASSERT_NEAR(init->loadingBar->fillAmount, 0.5f, 0.011f);
    // The layout is brought up to date by hand before drawing, so the picture has the scaler's
    // sizes and the current fill.
    engine::Runtime::Get().GetSystem<engine::UISystem>().UpdateLayout();
    render.RenderFrame();
    ASSERT_TRUE(device->SaveScreenshot(test_support::ScreenshotPath("game_loading.png", tempDir()).string()));
    auto shot = device->ReadPixels();
    ASSERT_NE(shot, nullptr);

    // Canvas units of the 1080x1920 layout, from the centre, to pixels.
    auto at = [&](float x, float y) {
        // Halves the canvas units and counts from the middle of the picture: (-300, -520) becomes
        // pixel (120, 220).
        return shot->GetPixel(static_cast<int>(kWidth / 2 + x / 2), static_cast<int>(kHeight / 2 + y / 2));
    };
    // Matches a yellow to orange tone by high red, medium or higher green and low blue, so small
    // differences in shade do not matter.
    auto isFill = [](const engine::Color& c) { return c.r > 0.8f && c.g > 0.5f && c.b < 0.4f; };
    const float barY = -520.0f;
    EXPECT_TRUE(isFill(at(-300, barY))) << "the filled half";
    // Twenty units are ten pixels. With this point filled and its mirror image empty, the edge
    // lies close to the middle, and the bar fills from the left.
    EXPECT_TRUE(isFill(at(-20, barY)));
    EXPECT_FALSE(isFill(at(20, barY))) << "the empty half";
    EXPECT_FALSE(isFill(at(300, barY)));
    EXPECT_FALSE(isFill(at(0, 0))) << "the panel's background";
    // Of a possible 3.0 the three channels add up to less than 1, so the background is dark and
    // bright text stands out from it.
    EXPECT_LT(at(0, 0).r + at(0, 0).g + at(0, 0).b, 1.0f);

    int textPixels = 0;
    // Steps of two units visit each pixel of the band once, 400 by 40 in all. A channel sum above
    // 2.4 is close to white, which leaves out both the dark background and the low-blue fill.
    for (float x = -400; x < 400; x += 2)
        for (float y = -460; y < -380; y += 2) {
            const engine::Color c = at(x, y);
            textPixels += c.r + c.g + c.b > 2.4f ? 1 : 0;
        }
    EXPECT_GT(textPixels, 20) << "the loading text is drawn";
    // The same count over a band of equal size where no text is expected. Zero there shows that
    // the bright pixels above come from the text and not from the panel.
    int elsewhere = 0;
    for (float x = -400; x < 400; x += 2)
        for (float y = 200; y < 280; y += 2) {
            const engine::Color c = at(x, y);
            elsewhere += c.r + c.g + c.b > 2.4f ? 1 : 0;
        }
    EXPECT_EQ(elsewhere, 0);
}

}  // namespace
}  // namespace game::test
