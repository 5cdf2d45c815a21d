// The drop-down: a click opens the list of options below it, a click on an
// option closes the list, sets the value and notifies once.

#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiTestScene.h"

using namespace engine;

namespace {

class DropdownTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        // The base fixture goes first, and the screen size is set before the canvas is made,
        // because the click positions below assume 400 x 400 pixels.
        EngineTest::SetUp();
        Screen::SetSize(400, 400);
        canvas = ui_test::MakeCanvas();
        // 200 x 40 in the middle of the screen; the list opens below it.
        Image* box = ui_test::MakeImage(canvas->transform(), "box", {200, 40}, {0, 0});
        dropdown = box->gameObject()->AddComponent<Dropdown>();
        dropdown->itemHeight = 40;
        auto* caption =
            ui_test::MakeRect(box->transform(), "caption", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        dropdown->captionText = Handle<Text>(caption->gameObject()->AddComponent<Text>());
        // The caption lies over the box, so it must not take the pointer in place of the
        // drop-down.
        dropdown->captionText->raycastTarget = false;
        // Added before the options, so a notification from AddOptions would show up in picked and
        // break the exact lists the tests expect.
        dropdown->onValueChanged.AddListener([this](int v) { picked.push_back(v); });
        dropdown->AddOptions({"One", "Two", "Three"});
        Frames(1);
    }
    // Presses and releases at one point with the same pointer, which makes a click, then runs a
    // frame before the test looks at the result.
    void Click(float x, float y) {
        EventSystem::current().ProcessPointer(EventSystem::kMousePointerId, {x, y}, true);
        EventSystem::current().ProcessPointer(EventSystem::kMousePointerId, {x, y}, false);
        Frames(1);
    }
    // The centre of option i of the open list (screen pixels, y up).
    static float ItemY(int i) { return 180.0f - 40.0f * static_cast<float>(i) - 20.0f; }

    Canvas* canvas = nullptr;
    Dropdown* dropdown = nullptr;
    std::vector<int> picked;
};

TEST_F(DropdownTest, PickingAnOptionSetsTheValueAndClosesTheList) {
    EXPECT_EQ(dropdown->captionText->text, "One");
    EXPECT_FALSE(dropdown->IsExpanded());

    Click(200, 200);
    ASSERT_TRUE(dropdown->IsExpanded());
    std::vector<std::string> shown;
    // The search also finds the caption, since it is a child too, so it is left out and only the
    // option labels remain, in list order.
    for (Text* t : dropdown->gameObject()->GetComponentsInChildren<Text>())
        if (t != dropdown->captionText.get()) shown.push_back(t->text);
    EXPECT_EQ(shown, (std::vector<std::string>{"One", "Two", "Three"}));

    Click(200, ItemY(2));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(dropdown->captionText->text, "Three");
    EXPECT_EQ(picked, (std::vector<int>{2}));

    // Picking the chosen option again changes nothing.
    Click(200, 200);
    Click(200, ItemY(2));
    EXPECT_EQ(picked, (std::vector<int>{2}));
}

TEST_F(DropdownTest, ASecondClickClosesTheListWithoutAChange) {
    Click(200, 200);
    ASSERT_TRUE(dropdown->IsExpanded());
    // This point is on the box, above the list's top edge at 180, so the click can't pick an
    // option.
    Click(200, 200);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_TRUE(picked.empty());
}

TEST_F(DropdownTest, ValuesAreClampedAndClearingEmptiesTheCaption) {
    // With three options the valid range is 0 to 2, so 7 becomes 2 and -3 becomes 0. Listeners get
    // the clamped value.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->SetValue(-3);
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(picked, (std::vector<int>{2, 0}));

    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->captionText->text, "");
    Click(200, 200);
    EXPECT_FALSE(dropdown->IsExpanded()) << "nothing to list";
}

}  // namespace
