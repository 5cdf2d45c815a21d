// The random UI tester: which screen is on top, what one operation does to
// each kind of control, seeded presses on real buttons, the template binding
// and the driver that only runs when installed.

#include "framework/tools/testing/AutoTestUI.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/tools/testing/AutoTestUIDriver.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiTestScene.h"

namespace Corvane::test {
namespace {

// Drives the random UI tester on screens built in the test and watches its effects through click
// counters, control values and the log. All tests share the AutoTestUI instance: uiType supplies
// the candidate screens, FindUI stores the chosen one in currentUI, and TestCurrentUI then
// operates a randomly drawn control under it, so FindUI has to run first. Presses depend on
// engine::Random, which is seeded where a run must be repeatable. The last test leaves the calls
// to the installed driver and only advances frames.
class AutoTestUITest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Set anew for each test, because a test may put in a finder that captures its own locals
        // by reference, and such a finder must not be called once that test has ended.
        AutoTestUI::I().uiType = AutoTestUIType::Of<engine::Canvas>("Canvas");
    }

    // A screen: a canvas of that order with `buttons` buttons side by side,
    // each counting its clicks in clicks[name].
    engine::GameObject* MakeScreen(const std::string& name, int order, int buttons = 0) {
        engine::Canvas* canvas = ui_test::MakeCanvas(name, order);
        for (int i = 0; i < buttons; ++i) {
            const std::string buttonName = name + "/Button" + std::to_string(i);
            // Centres lie 150 apart and buttons are 100 wide, which leaves a gap of 50, so no two
            // overlap: for three buttons the centres are at -300, -150 and 0.
            engine::Image* image = ui_test::MakeImage(canvas->transform(), buttonName, {100, 100},
                                                      {-300.0f + 150.0f * static_cast<float>(i), 0});
            auto* button = image->gameObject()->AddComponent<engine::Button>();
            // buttonName is captured by value because it dies with the loop pass, while the click
            // comes later.
            button->onClick.AddListener([this, buttonName] { ++clicks[buttonName]; });
        }
        return canvas->gameObject();
    }

    // An entry appears on a button's first click, so a button that was never pressed has none, and
    // the size is the number of different buttons pressed.
    std::map<std::string, int> clicks;
};

TEST_F(AutoTestUITest, TheActiveScreenWithTheHighestOrderAboveZeroIsChosen) {
    struct Case {
        const char* name;
        std::vector<int> orders;
        std::vector<bool> active;
        int chosen;  // index, -1 for none
    };
    // A later screen must have a strictly higher order to replace an earlier one, so {7, 7} gives
    // index 0. Order 0 is not enough to be chosen, even for a screen that stands alone.
    const Case cases[] = {
        {"5 and 10", {5, 10}, {true, true}, 1},
        {"10 and 5", {10, 5}, {true, true}, 0},
        {"0 alone", {0}, {true}, -1},
        {"negative alone", {-3}, {true}, -1},
        {"higher one inactive", {5, 10}, {true, false}, 0},
        {"equal orders: first found", {7, 7}, {true, true}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<engine::GameObject*> screens;
        for (std::size_t i = 0; i < c.orders.size(); ++i) {
            screens.push_back(MakeScreen("Screen" + std::to_string(i), c.orders[i]));
            screens.back()->SetActive(c.active[i]);
        }
        AutoTestUI::I().FindUI();
        if (c.chosen < 0)
            EXPECT_FALSE(AutoTestUI::I().currentUI);
        else
            EXPECT_EQ(AutoTestUI::I().currentUI.get(), screens[static_cast<std::size_t>(c.chosen)]);
        // Destroyed at once, so that the next case's search cannot find these screens. A leftover
        // with order 10 would win over the lone 0 of the third case.
        for (engine::GameObject* s : screens) engine::GameObject::DestroyImmediate(s);
    }
}

TEST_F(AutoTestUITest, FindReportsMissingAndUnsupportedObjects) {
    struct Plain : engine::Object {};
    Plain plain;
    engine::GameObject* screen = MakeScreen("Top", 3);
    // An object of an unsupported type is logged and skipped, and the search goes on to the screen
    // after it.
    AutoTestUI::I().uiType = {"mixed", [&] { return std::vector<engine::Object*>{&plain, screen}; }};
    AutoTestUI::I().FindUI();
    EXPECT_TRUE(log().Contains("不支持的类型: "));
    EXPECT_EQ(AutoTestUI::I().currentUI.get(), screen);

    // A null entry ends the search instead of being skipped: the valid screen behind it is not
    // chosen, and the choice made by the previous search is gone as well.
    AutoTestUI::I().uiType = {"missing", [&] { return std::vector<engine::Object*>{nullptr, screen}; }};
    AutoTestUI::I().FindUI();
    EXPECT_TRUE(log().Contains("退出测试"));
    EXPECT_FALSE(AutoTestUI::I().currentUI);
}

TEST_F(AutoTestUITest, ADestroyedScreenHasNoControlsAndIsNotTested) {
    engine::GameObject* screen = MakeScreen("Gone", 4, 2);
    AutoTestUI::I().FindUI();
    ASSERT_TRUE(AutoTestUI::I().currentUI);
    // currentUI still refers to this screen, but it tests false once the object is destroyed, so
    // it must be checked before each use.
    engine::GameObject::DestroyImmediate(screen);
    log().Clear();
    EXPECT_FALSE(AutoTestUI::I().GetUIControl().has_value());
    EXPECT_FALSE(AutoTestUI::I().currentUI);
    AutoTestUI::I().TestCurrentUI();
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(AutoTestUITest, AScreenWithoutControlsIsLeftAlone) {
    MakeScreen("Empty", 2);
    AutoTestUI::I().FindUI();
    ASSERT_TRUE(AutoTestUI::I().currentUI);
    log().Clear();
    AutoTestUI::I().TestCurrentUI();
    EXPECT_TRUE(log().lines().empty());
    // Finding no control leaves the timer at zero, just as it leaves the log empty.
    EXPECT_EQ(AutoTestUI::I().operationTimer, 0.0f);
}

TEST_F(AutoTestUITest, SeededPressesReachTheTopScreensButtonsAndAreLoggedOnce) {
    MakeScreen("Below", 1, 3);
    MakeScreen("Top", 9, 3);
    Frames(1);
    // Clears the counters and the log and seeds the generator, so two runs with the same seed
    // start alike and their log lines can be compared one by one.
    auto run = [&](std::uint32_t seed) {
        clicks.clear();
        log().Clear();
        engine::Random::InitState(seed);
        std::vector<std::string> pressed;
        for (int i = 0; i < 30; ++i) {
            AutoTestUI::I().FindUI();
            AutoTestUI::I().TestCurrentUI();
        }
        for (const auto& line : log().lines()) pressed.push_back(line.text);
        return pressed;
    };
    const std::vector<std::string> first = run(1234);
    ASSERT_EQ(first.size(), 30u);
    int total = 0;
    for (const auto& [name, count] : clicks) {
        // rfind with position 0 can match only at the start, so this is a prefix test: no click
        // may reach the lower screen "Below".
        EXPECT_EQ(name.rfind("Top/", 0), 0u) << name;
        total += count;
    }
    // Thirty presses give thirty clicks and, by the size check above, thirty log lines, so no
    // press is lost or counted twice.
    EXPECT_EQ(total, 30);
    EXPECT_GE(clicks.size(), 2u);  // thirty draws over three buttons
    for (const std::string& line : first) EXPECT_EQ(line.rfind("界面: Top 执行: Top/Button", 0), 0u) << line;
    // This second run clears clicks, so it comes after the checks that read them.
    EXPECT_EQ(run(1234), first);
}

TEST_F(AutoTestUITest, EachKindOfControlIsOperatedByItsKind) {
    engine::Canvas* canvas = ui_test::MakeCanvas("Form", 5);
    engine::GameObject* control =
        ui_test::MakeImage(canvas->transform(), "Control", {100, 30}, {0, 0})->gameObject();

    // Only one control under the screen, so every draw picks it.
    auto* toggle = control->AddComponent<engine::Toggle>();
    std::vector<bool> values;
    toggle->onValueChanged.AddListener([&](bool on) { values.push_back(on); });
    AutoTestUI::I().FindUI();
    engine::Random::InitState(7);
    for (int i = 0; i < 40; ++i) AutoTestUI::I().TestCurrentUI();
    // Each operation on the toggle raises exactly one change notice; the checks below show that
    // both states occur.
    ASSERT_EQ(values.size(), 40u);
    EXPECT_NE(std::count(values.begin(), values.end(), true), 0);
    EXPECT_NE(std::count(values.begin(), values.end(), false), 0);
    // Removes just the component. The Control object stays for the input field added further down,
    // and the text becomes the only control to draw.
    engine::GameObject::DestroyImmediate(toggle);

    engine::GameObject* textObject = ui_test::MakeRect(canvas->transform(), "Label", {0.5f, 0.5f},
                                                       {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 30}, {0, 80})
                                         ->gameObject();
    auto* text = textObject->AddComponent<engine::Text>();
    AutoTestUI::I().TestCurrentUI();
    EXPECT_EQ(text->text, AutoTestUI::kTextText);
    // The label has to go before the next draw, or the text could be picked instead of the input
    // field.
    engine::GameObject::DestroyImmediate(textObject);

    auto* field = control->AddComponent<engine::InputField>();
    AutoTestUI::I().TestCurrentUI();
    EXPECT_EQ(field->text(), AutoTestUI::kInputText);
    // Forty toggle operations and one on the input field make 41. The text operation is not
    // counted, since its object is named Label.
    EXPECT_EQ(log().Count("界面: Form 执行: Control"), 41);
}

TEST_F(AutoTestUITest, TemplatePositionsBindTheFirstControlInKindOrder) {
    engine::Canvas* canvas = ui_test::MakeCanvas("Form", 5);
    // A text drawn over a button, and a toggle off to the side.
    engine::GameObject* label = ui_test::MakeRect(canvas->transform(), "Label", {0.5f, 0.5f}, {0.5f, 0.5f},
                                                  {0.5f, 0.5f}, {200, 200}, {0, 0})
                                    ->gameObject();
    label->AddComponent<engine::Text>();
    engine::GameObject* button =
        ui_test::MakeImage(canvas->transform(), "Button", {100, 100}, {0, 0})->gameObject();
    button->AddComponent<engine::Button>();
    engine::GameObject* toggle =
        ui_test::MakeImage(canvas->transform(), "Toggle", {100, 100}, {400, 0})->gameObject();
    toggle->AddComponent<engine::Toggle>();
    Frames(1);
    ASSERT_EQ(engine::Camera::main(), nullptr);  // an overlay canvas: world units are pixels
    const engine::Vector3 centre = button->transform()->position();

    AutoTestUI& tester = AutoTestUI::I();
    // The label reaches 100 from the centre and the button 50, so the first point lies in both,
    // and the button wins by kind. The second is the toggle's centre, 400 to the right. The third,
    // 80 off on both axes, is outside the button but still inside the label. The fourth, 500 away
    // on both axes, hits nothing and stays unbound.
    tester.uiTestTemplate.inputList = {{1, {centre.x, centre.y, 0}, {}},
                                       {2, {centre.x + 400, centre.y, 0}, {}},
                                       {3, {centre.x + 80, centre.y + 80, 0}, {}},
                                       {4, {centre.x - 500, centre.y - 500, 0}, {}}};
    tester.FindUI();
    tester.RunTemplateTest();
    const auto& inputs = tester.uiTestTemplate.inputList;
    // An ASSERT, because the lines below dereference these three controls.
    ASSERT_TRUE(inputs[0].control && inputs[1].control && inputs[2].control);
    EXPECT_EQ(inputs[0].control->gameObject(), button);
    EXPECT_EQ(inputs[1].control->gameObject(), toggle);
    EXPECT_EQ(inputs[2].control->gameObject(), label);
    EXPECT_FALSE(inputs[3].control);
    EXPECT_TRUE(log().Contains("存在这个控件内: Button"));
}

TEST_F(AutoTestUITest, TheDriverPressesOnlyOnceInstalled) {
    MakeScreen("Top", 9, 2);
    // These 120 frames last 2.4 seconds, long enough for several presses at the interval used
    // below, so an idle count here shows that nothing runs before Install.
    Frames(120);
    EXPECT_TRUE(clicks.empty());

    engine::Random::InitState(99);
    AutoTestUIDriver::Install(AutoTestUIType::Of<engine::Canvas>("Canvas"), 0.5f);
    Frames(150);  // three seconds
    int total = 0;
    for (const auto& [name, count] : clicks) total += count;
    // Three seconds at one press per 0.5 seconds make six; five is accepted too, so the test does
    // not depend on whether the last interval ends within the final frame.
    EXPECT_GE(total, 5);
    EXPECT_LE(total, 6);
    EXPECT_EQ(log().Count("界面: Top 执行: "), total);
}

}  // namespace
}  // namespace Corvane::test
