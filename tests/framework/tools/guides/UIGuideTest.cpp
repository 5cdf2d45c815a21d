// The guide's screen: its background shows while a step of the guide
// manager's group runs, an address opens the screen it names (with its
// one argument) and starts the search for the step, which waits for the
// next scene load when the step has an event and then for the step's
// interval.

#include "framework/tools/guides/UIGuide.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/base/BaseEventArgs.h"
#include "framework/core/base/EventMa.h"
#include "framework/core/base/GuideMa.h"
#include "framework/core/resources/ResourcesMa.h"
#include "framework/core/ui/UIMa.h"
#include "tests/support/EngineFixture.h"

namespace Corvane::test {
namespace {

// Seconds per frame handed to Frames. Counts in the tests are built on it: 60 frames make 1.2 s,
// and an interval of 0.5 s takes 25 frames.
constexpr float kFrame = 0.02f;
constexpr std::int32_t kScreenId = 71;

// Every argument the screen was opened or refreshed with (none: nullopt).
std::vector<std::optional<std::string>>& Opened() {
    // The list lives as long as the program, so it carries over from test to test until SetUp or a
    // case clears it.
    static std::vector<std::optional<std::string>> opened;
    return opened;
}

class GuideTargetScreen : public BaseUI {
    ENGINE_COMPONENT(GuideTargetScreen)
public:
    void OnRefreshUI(std::any arg) override {
        // The pointer form of any_cast gives null instead of throwing, so an empty argument and
        // one of another type are both recorded as nullopt.
        const auto* text = std::any_cast<std::string>(&arg);
        Opened().push_back(text ? std::optional<std::string>(*text) : std::nullopt);
    }
};
ENGINE_REGISTER_COMPONENT(GuideTargetScreen);

class UIGuideTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Opened().clear();
        ResourcesMa::loadType = ELoadType::Resource;
        UIMa::Init();
        // An address names the screen by the last part of this path: "Guide/GuideTargetScreen"
        // opens it.
        UIMa::AddUIInfo(kScreenId, "tests/framework/screens/GuideTargetScreen");
        engine::GameObject* g = engine::GameObject::Create("UIGuide");
        guide = g->AddComponent<UIGuide>();
        engine::GameObject* background = engine::GameObject::Create("Background");
        background->transform()->SetParent(g->transform(), false);
        // Wired before OnInit, because the initialisation is what hides the mask.
        guide->backgroundMask = engine::Handle<engine::GameObject>(background);
        ASSERT_TRUE(guide->OnInit(std::any{}));
    }
    void TearDown() override {
        // The manager is a singleton, so a group or step left in it would still be current in the
        // next test.
        GuideMa::I().curGroup.reset();
        GuideMa::I().curGuide.reset();
        EngineTest::TearDown();
    }
    // Reads the object's own flag. A disabled parent alone would not turn it false, so the mask
    // itself must have been switched off.
    bool BackgroundShown() const { return guide->backgroundMask->activeSelf(); }
    // Makes a fresh item the current step, with the remaining fields at their defaults. An event
    // id of 0 means the search has no scene load to wait for.
    static void Step(std::int32_t eventId, float interval) {
        auto step = std::make_shared<GuideItem>();
        step->eventId = eventId;
        step->findControlInterval = interval;
        GuideMa::I().curGuide = step;
    }
    // Sends the load event without loading a scene, which is enough to raise the flag that
    // WaitUntilEvent reads.
    static void LoadScene() { EventMa::Notify(StartLoadSceneArgs::EventId, std::string("Level")); }

    UIGuide* guide = nullptr;
};

TEST_F(UIGuideTest, BackgroundShowsForEachStepAndHidesPastTheGroupsLast) {
    EXPECT_FALSE(BackgroundShown()) << "hidden by the initialisation";
    GuideMa::I().curGroup = std::make_shared<GuideItemGroup>(std::vector<GuideItem>(3));
    struct Case {
        std::int32_t smallIndex;
        bool shown;
    };
    // With three steps the indexes 0 to 2 show the background. 3 is the first one past the end,
    // and the closing 1 proves that a hidden background comes back.
    for (const Case c : {Case{0, true}, Case{2, true}, Case{3, false}, Case{7, false}, Case{1, true}}) {
        SCOPED_TRACE(c.smallIndex);
        guide->StartGuideCallback(4, c.smallIndex);
        EXPECT_EQ(BackgroundShown(), c.shown);
    }
    // The last case left the background shown, so finding it hidden below is the work of this call
    // and not a leftover.
    GuideMa::I().curGroup.reset();
    log().Clear();
    guide->StartGuideCallback(4, 0);
    EXPECT_FALSE(BackgroundShown()) << "no group: no step left";
    EXPECT_TRUE(log().Contains("no current guide group"));
}

TEST_F(UIGuideTest, ClearingDropsTheFingerAndHidesTheBackgroundAlsoWhenDisabled) {
    for (const bool byDisable : {false, true}) {
        SCOPED_TRACE(byDisable ? "disabled" : "cleared");
        // Sets the starting state for a pass whatever the pass before did to the object.
        guide->gameObject()->SetActive(true);
        GuideMa::I().curGroup = std::make_shared<GuideItemGroup>(std::vector<GuideItem>(1));
        guide->StartGuideCallback(1, 0);
        engine::GameObject* finger = engine::GameObject::Create("Finger");
        guide->curFinger = engine::Handle<engine::GameObject>(finger);
        // Makes sure there is something to hide; otherwise the checks after the frame could pass
        // without any clearing.
        ASSERT_TRUE(BackgroundShown());
        if (byDisable)
            guide->gameObject()->SetActive(false);
        else
            guide->ClearGuide();
        // A frame passes before the checks, so a finger whose destruction waits for the end of the
        // frame is gone by then and its handle tests false.
        Frames(1, kFrame);
        EXPECT_FALSE(guide->curFinger);
        EXPECT_FALSE(BackgroundShown());
    }
}

TEST_F(UIGuideTest, AnAddressOpensItsScreenWithItsOneArgumentAndStartsTheSearch) {
    // No event and a full second of interval keep the search alive after the call returns, long
    // enough for IsSearching to be read.
    Step(0, 1.0f);
    struct Case {
        const char* address;
        bool opens;
        std::optional<std::string> arg;
        bool searches;
    };
    // An address needs a slash before a search starts, and the part after it names the screen. One
    // value after the comma is passed on, as "7" is; two values, or a further path part, open the
    // screen with no argument. An unknown screen opens nothing, yet the search still starts.
    const Case cases[] = {
        {"GuideTargetScreen", false, std::nullopt, false},
        {"", false, std::nullopt, false},
        {"Guide/GuideTargetScreen", true, std::nullopt, true},
        {"Guide/GuideTargetScreen,7", true, "7", true},
        {"Guide/GuideTargetScreen,7,8", true, std::nullopt, true},
        {"Guide/GuideTargetScreen/more,7", true, std::nullopt, true},
        {"Guide/Missing", false, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        Opened().clear();
        log().Clear();
        // The target is not to be found in these cases, so a call of the callback, now or during
        // the frames below, fails the test.
        guide->FindTransformByAddress(c.address, [](const std::string&, engine::Transform*) { FAIL(); });
        ASSERT_EQ(Opened().size(), c.opens ? 1u : 0u);
        if (c.opens) {
            EXPECT_EQ(Opened()[0], c.arg);
        }
        EXPECT_EQ(guide->IsSearching(), c.searches);
        if (!c.opens) {
            EXPECT_EQ(log().Count(engine::LogType::Warning), 1);
        }
        // 60 frames are 1.2 s, past the step's 1 s, so the search has given up before the next
        // case starts its own.
        Frames(60, kFrame);
        EXPECT_FALSE(guide->IsSearching());
    }
    // Before the screen manager is set up: logged, nothing opens.
    UIMa::ResetStatics();
    // Registered again after the reset, so that the missing Init is what stops the screen and not
    // an unknown name.
    UIMa::AddUIInfo(kScreenId, "tests/framework/screens/GuideTargetScreen");
    Opened().clear();
    guide->FindTransformByAddress("Guide/GuideTargetScreen", nullptr);
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(log().Contains("the screen manager is not initialised"));
}

TEST_F(UIGuideTest, SearchWaitsForTheNextSceneLoadThenTheStepsInterval) {
    struct Case {
        const char* what;
        std::int32_t eventId;
        float interval;
        bool loadFirst;  // a scene load before the search is forgotten
        float waitsAfterLoad;
    };
    // The last column counts from the load. Cases without an event hold -1 there, which is not
    // read because their branch leaves the loop body early.
    const Case cases[] = {
        {"no event, no interval: one frame", 0, 0.0f, false, -1.0f},
        {"no event: the interval", 0, 0.5f, false, -1.0f},
        {"an event: the load, then the interval", 3, 0.5f, false, 0.5f},
        {"an earlier load does not count", 3, 0.0f, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Step(c.eventId, c.interval);
        if (c.loadFirst) LoadScene();
        // The flag is up after a load and before a search. A case without an early load also
        // checks that the case before left it down.
        EXPECT_EQ(guide->WaitUntilEvent(), c.loadFirst);
        guide->FindTransformByAddress("Guide/GuideTargetScreen", nullptr);
        EXPECT_FALSE(guide->WaitUntilEvent()) << "cleared when the search starts";
        if (c.eventId == 0) {
            // For 0.5 s this runs 24 frames, 0.48 s, so the search must still be on; three more
            // reach 0.54 s and it must be over. An interval of 0 has no such "still waiting"
            // moment, hence the second half of the check.
            Frames(static_cast<int>(c.interval / kFrame) - 1, kFrame);
            EXPECT_TRUE(guide->IsSearching() || c.interval == 0.0f);
            Frames(3, kFrame);
            EXPECT_FALSE(guide->IsSearching());
            continue;
        }
        // 2 s, four times the longest interval in the table, so time alone cannot end the wait.
        Frames(100, kFrame);
        EXPECT_TRUE(guide->IsSearching()) << "waits for the load however long";
        LoadScene();
        Frames(1, kFrame);
        EXPECT_FALSE(guide->WaitUntilEvent()) << "the search takes the event";
        // Together with the frame above, 0.5 s gives 1 + 23 frames, or 0.48 s since the load. The
        // four that follow bring it to 0.56 s.
        Frames(static_cast<int>(c.waitsAfterLoad / kFrame) - 2, kFrame);
        EXPECT_TRUE(guide->IsSearching() || c.waitsAfterLoad == 0.0f);
        Frames(4, kFrame);
        EXPECT_FALSE(guide->IsSearching());
    }
    // A second address restarts the search and forgets the first's wait.
    Step(3, 0.0f);
    guide->FindTransformByAddress("Guide/GuideTargetScreen", nullptr);
    Frames(2, kFrame);
    // No frame runs between this load and the second address, so the first search has no chance to
    // take the event. The new search must drop it and go on waiting, even with an interval of 0.
    LoadScene();
    guide->FindTransformByAddress("Guide/GuideTargetScreen", nullptr);
    EXPECT_FALSE(guide->WaitUntilEvent());
    Frames(10, kFrame);
    EXPECT_TRUE(guide->IsSearching());
    // No current step: logged, nothing to wait for.
    GuideMa::I().curGuide.reset();
    log().Clear();
    guide->FindTransformByAddress("Guide/GuideTargetScreen", nullptr);
    Frames(1, kFrame);
    EXPECT_FALSE(guide->IsSearching());
    EXPECT_TRUE(log().Contains("no current guide step"));
}

TEST_F(UIGuideTest, PrefabsNameTheGuideApartFromTheGamesOverlay) {
    // The registered name includes the namespace, so prefabs must spell it out in full. The cast
    // gives null both for another type and for a name that creates nothing.
    const auto made = engine::ComponentRegistry::Create("Corvane.UIGuide");
    EXPECT_NE(dynamic_cast<UIGuide*>(made.get()), nullptr);
    EXPECT_STREQ(guide->TypeName(), "Corvane.UIGuide");
}

}  // namespace
}  // namespace Corvane::test
