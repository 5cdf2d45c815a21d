/*
 * Tests UIMa together with the event bus, UIEventListener and the engine's objects. Screens are
 * registered under an id and a path, shown on one of four layers, hidden, shown again and
 * destroyed. SetUp registers the screens but leaves Init to the tests, and those that show screens
 * call it first, because it provides the layers. The recording screen writes its callbacks into a
 * shared list, so that their order can be compared. Removed objects and held presses depend on
 * passing frames, which the tests advance through Frames.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "FrameworkTest.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Toggle.h"
#include "framework/core/base/BaseEventArgs.h"
#include "framework/core/base/EventMa.h"
#include "framework/core/resources/ResourcesMa.h"
#include "framework/core/ui/UIEventListener.h"
#include "framework/core/ui/UIMa.h"

namespace Corvane {
namespace {

using engine::LogType;

// One list for all screens of this file, which UIMa creates without a link to the test. It lasts
// for the whole run, so SetUp has to clear it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

struct PokeArgs : EventArgs<PokeArgs> {};

class RecordingLayerScreen : public BaseUI {
    ENGINE_COMPONENT(RecordingLayerScreen)
public:
    bool OnInit(std::any) override {
        Calls().push_back("init");
        // Subscribes through the screen's own eventc, so the test of destroyed screens can tell
        // whether the subscription goes away with the screen.
        eventc.RegisterEvent(PokeArgs::EventId, this, &RecordingLayerScreen::OnPoke);
        OnBaseInit();
        return true;
    }
    void OnRefreshUI(std::any) override {
        // Notes whether the object is active at this very moment, which tells a refresh before
        // showing from one after it.
        Calls().push_back(gameObject()->activeInHierarchy() ? "refresh shown" : "refresh hidden");
    }
    void OnPoke() { Calls().push_back("poke"); }
};
ENGINE_REGISTER_COMPONENT(RecordingLayerScreen);

// Returning false from OnInit makes ShowUI log an error, give null and remove the copy.
class RefusingLayerScreen : public BaseUI {
    ENGINE_COMPONENT(RefusingLayerScreen)
public:
    bool OnInit(std::any) override { return false; }
};
ENGINE_REGISTER_COMPONENT(RefusingLayerScreen);

// The values run on from 1, so kRefusing is 6 and its expected log text begins with "UI init
// failed : 6".
enum Ids { kBackground = 1, kDefault, kPopup, kTop, kSecondPopup, kRefusing, kPlain, kMissing };

class UIMaTest : public test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Calls().clear();
        // This is static state that may hold another value from earlier, so it is set here for
        // every test.
        ResourcesMa::loadType = ELoadType::Resource;
        const std::string dir = "tests/framework/screens/";
        UIMa::AddUIInfo(kBackground, dir + "BackgroundScreen");
        UIMa::AddUIInfo(kDefault, dir + "DefaultScreen");
        UIMa::AddUIInfo(kPopup, dir + "PopupScreen");
        // The one path given with its extension; the others get ".prefab" added on registration.
        UIMa::AddUIInfo(kTop, dir + "TopScreen.prefab");
        UIMa::AddUIInfo(kSecondPopup, dir + "SecondPopupScreen");
        UIMa::AddUIInfo(kRefusing, dir + "RefusingScreen");
        UIMa::AddUIInfo(kPlain, dir + "PlainScreen");
        // Registering does not check that the resource exists; the error comes when the screen is
        // shown.
        UIMa::AddUIInfo(kMissing, dir + "Missing");
    }
    // at() throws for an absent layer, so call this after Init.
    static engine::Transform* Layer(UILayer l) { return UIMa::mUILayerDic.at(l).rt->transform(); }
};

TEST_F(UIMaTest, InitBuildsTheRootAndLayersOnceKeepingAFoundLayer) {
    auto* root = engine::GameObject::Create("Root");
    // Named like one of the layers and placed under the root, so Init has to take it over; the
    // root then has four children, not five.
    auto* popup = engine::GameObject::Create("Popup");
    popup->AddComponent<engine::RectTransform>();
    popup->transform()->SetParent(root->transform());
    UIMa::Init(root);
    // A second Init changes nothing, even with a null root.
    UIMa::Init(nullptr);
    EXPECT_EQ(UIMa::UIRoot(), root);
    EXPECT_EQ(root->transform()->childCount(), 4);
    EXPECT_EQ(Layer(UILayer::Popup)->gameObject(), popup);
    const char* names[] = {"Background", "Default", "Popup", "Top"};
    for (int i = 0; i < 4; ++i) {
        engine::RectTransform* rt = UIMa::mUILayerDic.at(static_cast<UILayer>(i)).rt.get();
        ASSERT_NE(rt, nullptr);
        EXPECT_EQ(rt->gameObject()->name(), names[i]);
        // Index 2 is the layer that was found, whose own rectangle is not checked. The layers made
        // by Init fill their parent: anchors from (0, 0) to (1, 1) with no extra size.
        if (i != 2) {
            EXPECT_EQ(rt->anchorMin(), engine::Vector2(0, 0));
            EXPECT_EQ(rt->anchorMax(), engine::Vector2(1, 1));
            EXPECT_EQ(rt->sizeDelta(), engine::Vector2(0, 0));
        }
    }
}

TEST_F(UIMaTest, DefaultRootIsKeptAcrossSceneLoads) {
    UIMa::Init();
    ASSERT_NE(UIMa::UIRoot(), nullptr);
    EXPECT_EQ(UIMa::UIRoot()->name(), "UI");
    // The persistent scene is not unloaded with the others, which keeps the root alive.
    EXPECT_EQ(UIMa::UIRoot()->scene(), engine::Runtime::Get().scenes().persistentScene());
}

TEST_F(UIMaTest, RegistrationNamesAndAppendsTheTemplateExtension) {
    // The comma operator registers the screen before the lookup runs. The name is the last part of
    // the path without its extension: "UI/Shop" gives "Shop".
    const UIDefineData& shop = (UIMa::AddUIInfo(40, "UI/Shop"), UIMa::mUIInfoDicStr.at("Shop"));
    EXPECT_EQ(shop.path, "UI/Shop.prefab");
    EXPECT_EQ(shop.id, 40);
    EXPECT_EQ(UIMa::mUIInfoDic.at(40).name, "Shop");
    // Names must be unique as well as ids: 41 is free, but "Shop" is taken although the folder
    // differs.
    EXPECT_THROW(UIMa::AddUIInfo(41, "Other/Shop.prefab"), DuplicateKeyError);
    EXPECT_THROW(UIMa::AddUIInfo(40, "UI/Bag"), DuplicateKeyError);
    // The refused id must not leave its new name behind in the other dictionary.
    EXPECT_FALSE(UIMa::mUIInfoDicStr.contains("Bag"));
}

TEST_F(UIMaTest, EachLayerSortsItsScreensAndNewerOnesDrawOnTop) {
    UIMa::Init();
    struct Case {
        int id;
        UILayer layer;
        int sortingOrder;
    };
    // The order is the layer's index times 1000, so Top, at index 3, gets 3000. Both popups get
    // 2000, and their place among the siblings decides which is in front.
    const Case cases[] = {{kBackground, UILayer::Background, 0},
                          {kDefault, UILayer::Default, 1000},
                          {kPopup, UILayer::Popup, 2000},
                          {kTop, UILayer::Top, 3000},
                          {kSecondPopup, UILayer::Popup, 2000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        BaseUI* screen = UIMa::ShowUI(c.id);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->uiType, c.id);
        auto* canvas = screen->GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_TRUE(canvas->overrideSorting);
        EXPECT_EQ(canvas->sortingOrder, c.sortingOrder);
        EXPECT_NE(screen->GetComponent<engine::GraphicRaycaster>(), nullptr);
        EXPECT_EQ(screen->transform()->parent(), Layer(c.layer));
        // The newest screen is the last sibling and therefore drawn over the earlier ones of its
        // layer.
        EXPECT_EQ(screen->transform()->GetSiblingIndex(), Layer(c.layer)->childCount() - 1);
    }
    EXPECT_EQ(Layer(UILayer::Popup)->childCount(), 2);
    // The dimming mask sits behind the content of a masked screen.
    engine::Transform* mask = UIMa::GetUIBase<BaseUI>(kPopup)->transform()->GetChild(0);
    auto* image = mask->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    // An alpha of 36 out of 255 is about 0.141; the tolerance allows for float rounding.
    EXPECT_NEAR(image->color.a, 36.0f / 255.0f, 1e-6f);
    EXPECT_EQ(UIMa::GetUIBase<BaseUI>(kSecondPopup)->transform()->childCount(), 0);  // not masked
}

TEST_F(UIMaTest, ShowingAHiddenScreenRefreshesItBeforeItShowsAgain) {
    UIMa::Init();
    BaseUI* screen = UIMa::ShowUI(kDefault);
    EXPECT_TRUE(UIMa::IsShowUI(kDefault));
    screen->CloseUI();
    EXPECT_FALSE(UIMa::IsShowUI(kDefault));
    // The name leads to the same screen as the id, and the hidden copy is used again.
    EXPECT_EQ(UIMa::ShowUI("DefaultScreen"), screen);
    EXPECT_TRUE(UIMa::IsShowUI(kDefault));
    // There is no second "init", and "refresh hidden" shows that the content is updated before the
    // object becomes active, so old content does not appear.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"init", "refresh shown", "refresh hidden"}));
    EXPECT_EQ(UIMa::ShowUI("NoSuchScreen"), nullptr);
}

TEST_F(UIMaTest, DestroyedScreenIsMadeAnewAndLeavesTheBus) {
    UIMa::Init();
    BaseUI* first = UIMa::ShowUI(kDefault);
    EventMa::Notify(PokeArgs::EventId);
    UIMa::DestroyUI(kDefault);
    EXPECT_FALSE(UIMa::IsShowUI(kDefault));
    // Lets the engine carry out the destruction before the bus is notified again.
    Frames(1);
    EventMa::Notify(PokeArgs::EventId);
    BaseUI* second = UIMa::ShowUI(kDefault);
    EXPECT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // The single "poke" comes from the first notification; the one sent after the destruction
    // reached nobody.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"init", "refresh shown", "poke", "init", "refresh shown"}));
}

TEST_F(UIMaTest, FailuresAreLoggedAndNothingIsEntered) {
    UIMa::Init();
    // Id 99 was not registered, so there is no path to load.
    EXPECT_EQ(UIMa::ShowUI(99), nullptr);
    EXPECT_EQ(UIMa::ShowUI(kMissing), nullptr);
    EXPECT_TRUE(HasLog(LogType::Error, "tests/framework/screens/Missing.prefab is not exit"));
    EXPECT_EQ(UIMa::ShowUI(kPlain), nullptr);
    EXPECT_TRUE(HasLog(LogType::Error, "没有UI_Base tests/framework/screens/PlainScreen.prefab"));
    EXPECT_EQ(UIMa::ShowUI(kRefusing), nullptr);
    EXPECT_TRUE(
        HasLog(LogType::Error, "UI init failed : " + std::to_string(kRefusing) + "  RefusingLayerScreen"));
    EXPECT_TRUE(UIMa::mUIDic.empty());
    Frames(1);
    // The plain and refusing screens were instantiated before they failed, so their copies are
    // counted by name in the active scene after a frame. The missing resource never gave an
    // object.
    std::size_t live = 0;
    for (auto& g : engine::Runtime::Get().scenes().GetActiveScene()->objects())
        if (g->name() == "RefusingScreen" || g->name() == "PlainScreen") ++live;
    EXPECT_EQ(live, 0u);
}

TEST_F(UIMaTest, HeldPressRepeatsUntilThePointerLeaves) {
    auto* button = engine::GameObject::Create("button");
    UIEventListener* l = UIEventListener::Get(button);
    // Get adds the listener on the first call and returns the same one afterwards.
    EXPECT_EQ(UIEventListener::Get(button), l);
    int press = 0, longPress = 0, repeats = 0;
    l->onPress.Add([&press] { ++press; });
    l->onLongPress.Add([&longPress] { ++longPress; });
    l->onLongDurPress.Add([&repeats] { ++repeats; });
    engine::GameObject* downOn = nullptr;
    l->OnDown = [&downOn](engine::GameObject* g, engine::PointerEventData&) { downOn = g; };
    Frames(1, 0.125f);
    engine::PointerEventData data;
    l->OnPointerDown(data);
    EXPECT_EQ(downOn, button);
    // A step of 0.125 s is exact in binary, so eight steps add up to exactly 1.0 s. The long press
    // needs more than that and fires on the ninth frame, at 1.125 s.
    Frames(8, 0.125f);  // 1.0 s held: not yet more than the threshold
    EXPECT_EQ(press, 8);
    EXPECT_EQ(longPress, 0);
    Frames(1, 0.125f);
    EXPECT_EQ(longPress, 1);
    // Two frames give 0.25 s, too little for a repeat; the third passes the limit.
    Frames(3, 0.125f);  // 0.375 s > 0.3 s
    EXPECT_EQ(repeats, 1);
    Frames(3, 0.125f);
    EXPECT_EQ(repeats, 2);
    l->OnPointerExit(data);
    Frames(10, 0.125f);
    // onPress fires on each held frame, 8 + 1 + 3 + 3 = 15, and the ten frames after the pointer
    // left add none.
    EXPECT_EQ(press, 15);
    EXPECT_EQ(longPress, 1);
    EXPECT_EQ(repeats, 2);
}

TEST_F(UIMaTest, ToggleListenerNeedsAToggle) {
    auto* plain = engine::GameObject::Create("plain");
    // Without a Toggle the call logs an error naming the object and returns.
    UIEventListener::ToggleListener(plain, [](engine::GameObject*, bool) {});
    EXPECT_TRUE(HasLog(LogType::Error, "plain hasn't found component 'Toggle'"));

    auto* go = engine::GameObject::Create("sound");
    auto* toggle = go->AddComponent<engine::Toggle>();
    std::vector<std::pair<engine::GameObject*, bool>> heard;
    UIEventListener::ToggleListener(go,
                                    [&heard](engine::GameObject* g, bool on) { heard.emplace_back(g, on); });
    toggle->SetIsOn(false);
    // Adding the listener does not report the current state; the one entry comes from the change,
    // with the object it was added to and the new value.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, go);
    EXPECT_FALSE(heard[0].second);
}

TEST_F(UIMaTest, AddEventTriggerAddsOneTriggerAndAppendsAnEntryPerCall) {
    auto* go = engine::GameObject::Create("icon");
    std::vector<std::string> heard;
    BaseUI::AddEventTrigger(go, engine::EventTriggerType::PointerDown,
                            [&heard](engine::PointerEventData&) { heard.push_back("down"); });
    BaseUI::AddEventTrigger(go, engine::EventTriggerType::PointerClick,
                            [&heard](engine::PointerEventData&) { heard.push_back("click"); });
    BaseUI::AddEventTrigger(go, engine::EventTriggerType::PointerDown,
                            [&heard](engine::PointerEventData&) { heard.push_back("down again"); });
    ASSERT_EQ(go->GetComponents<engine::EventTrigger>().size(), 1u);
    auto* trigger = go->GetComponent<engine::EventTrigger>();
    ASSERT_EQ(trigger->triggers.size(), 3u);
    EXPECT_EQ(trigger->triggers[1].eventID, engine::EventTriggerType::PointerClick);
    // Each call makes an entry with its own callback, so the two for PointerDown are not merged.
    for (const auto& e : trigger->triggers) EXPECT_EQ(e.callback.GetListenerCount(), 1);

    engine::PointerEventData data;
    trigger->OnPointerDown(data);
    // Entries of the same event run in the order they were added, and the click entry stays
    // silent.
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "down again"}));

    // A null object is logged as an error, not dereferenced.
    BaseUI::AddEventTrigger(nullptr, engine::EventTriggerType::PointerClick,
                            [](engine::PointerEventData&) {});
    EXPECT_TRUE(HasLog(LogType::Error, "AddEventTrigger: no scene object to add the trigger to"));
}

}  // namespace
}  // namespace Corvane
