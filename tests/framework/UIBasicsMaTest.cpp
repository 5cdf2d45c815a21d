/*
 * Takes UIBasicsMa through showing, closing and destroying screens loaded from the test resources.
 * The screen class writes its callbacks into a list shared by the file, which the tests compare as
 * a whole to check the order of calls. The manager's state is static, so SetUp empties the list
 * and sets the root and the path again before each test.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "FrameworkTest.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/core/resources/ResourcesMa.h"
#include "framework/core/ui/BaseBasicsUI.h"
#include "framework/core/ui/UIBasicsMa.h"

namespace Corvane {
namespace {

// Screens are created by UIBasicsMa and get no pointer to the test, so they reach the list through
// this function. It outlives a single test.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// The pointer form of any_cast gives null on another type instead of throwing, so "?" marks an
// argument that is not a std::string and "none" an empty one.
std::string ArgText(const std::any& arg) {
    if (const auto* s = std::any_cast<std::string>(&arg)) return *s;
    return arg.has_value() ? "?" : "none";
}

class RecordingBasicsScreen : public BaseBasicsUI {
    ENGINE_COMPONENT(RecordingBasicsScreen)
public:
    void Awake() override { Calls().push_back("created"); }
    bool OnInit(std::any arg) override {
        Calls().push_back("init " + ArgText(arg));
        return false;  // not consulted
    }
    void OnUIRefresh(std::any arg) override {
        ++refreshes;
        Calls().push_back("refresh " + ArgText(arg));
    }
    void OnUIClose() override { Calls().push_back("close"); }
    int refreshes = 0;
};
// No test adds this component by hand; it comes with the loaded screen, so its type is registered
// here.
ENGINE_REGISTER_COMPONENT(RecordingBasicsScreen);

class UIBasicsMaTest : public test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Calls().clear();
        root = engine::GameObject::Create("UIRoot");
        UIBasicsMa::mUIRoot = engine::Handle<engine::GameObject>(root);
        UIBasicsMa::path = "tests/framework/screens/";
    }
    engine::GameObject* root = nullptr;
};

TEST_F(UIBasicsMaTest, ScreenIsMadeOnceAndRefreshedOnEveryShow) {
    ResourcesMa::loadType = ELoadType::TestAB;  // screens come from the resources whatever the mode
    BaseBasicsUI* first = UIBasicsMa::ShowUI("BasicScreen", std::string("a"));
    BaseBasicsUI* second = UIBasicsMa::ShowUI("BasicScreen", std::string("b"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    // The second show makes and initialises nothing; its argument reaches the screen through the
    // refresh alone.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"created", "init a", "refresh a", "refresh b"}));
    EXPECT_EQ(first->uiName, "BasicScreen");
    EXPECT_EQ(first->transform()->parent(), root->transform());
    EXPECT_EQ(root->transform()->childCount(), 1);
    EXPECT_EQ(UIBasicsMa::GetUI("BasicScreen"), first);
}

TEST_F(UIBasicsMaTest, CloseKeepsTheScreenAndDestroyForgetsIt) {
    auto* screen = static_cast<RecordingBasicsScreen*>(UIBasicsMa::ShowUI("BasicScreen"));
    // Still true after the next show, which proves that closing did not reset or replace the
    // screen.
    screen->InitValue = true;  // state from before the close
    screen->UIDestroy();       // only closes
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(UIBasicsMa::GetUI("BasicScreen"), screen);
    EXPECT_EQ(UIBasicsMa::ShowUI("BasicScreen"), screen);
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_TRUE(screen->InitValue);
    // One refresh for each of the two shows.
    EXPECT_EQ(screen->refreshes, 2);

    // DestroyUI drops the manager's entry but leaves the object alive and hidden, so the pointer
    // may still be used below.
    EXPECT_EQ(UIBasicsMa::DestroyUI("BasicScreen"), screen);
    EXPECT_EQ(UIBasicsMa::GetUI("BasicScreen"), nullptr);
    Calls().clear();
    BaseBasicsUI* again = UIBasicsMa::ShowUI("BasicScreen");
    EXPECT_NE(again, screen);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"created", "init none", "refresh none"}));
    EXPECT_EQ(root->transform()->childCount(), 2);  // the first copy stays, hidden
    EXPECT_FALSE(screen->gameObject()->activeSelf());

    // A name that was not shown and an empty name are answered with null, without an error.
    for (const char* name : {"Never", ""}) {
        EXPECT_EQ(UIBasicsMa::GetUI(name), nullptr);
        EXPECT_EQ(UIBasicsMa::CloseUI(name), nullptr);
        EXPECT_EQ(UIBasicsMa::DestroyUI(name), nullptr);
    }
}

TEST_F(UIBasicsMaTest, PathIsPlainConcatenationAndFailuresRaise) {
    // The folder and name join to "tests/framework/screensBasicScreen", which does not exist.
    UIBasicsMa::path = "tests/framework/screens";  // no separator: glued to the folder's name
    EXPECT_THROW(UIBasicsMa::ShowUI("BasicScreen"), UIError);
    UIBasicsMa::path = "tests/framework/screens/";
    EXPECT_THROW(UIBasicsMa::ShowUI("Plain"), UIError);  // no screen component
    EXPECT_TRUE(UIBasicsMa::mUIDic.empty());
    // The failed copy is checked for after one frame, when its removal has been carried out.
    Frames(1);
    EXPECT_EQ(root->transform()->childCount(), 0);  // the copy without a screen is removed
}

}  // namespace
}  // namespace Corvane
