// The pointer-event forwarder on a real canvas: each pointer event reaches
// its one handler with the listener's object, empty fields do nothing, and
// Get keeps one listener per object.

#include "framework/tools/interaction/EventListener.h"

#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiTestScene.h"

namespace Corvane::test {
namespace {

using Events = std::vector<std::string>;
// The pointer at (x, y), pressed or not.
using Step = std::tuple<float, float, bool>;

// Used for both x and y: the middle of the 400 by 400 screen that SetUp asks for, where the 100 by
// 100 button lies. Changing the screen size means changing this too.
constexpr float kIn = 200.0f;  // over the button
constexpr float kOut = 20.0f;  // over nothing

class EventListenerTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(400, 400);
        engine::Canvas* canvas = ui_test::MakeCanvas();
        button = ui_test::MakeImage(canvas->transform(), "button", {100, 100}, {0, 0})->gameObject();
    }
    // Sets every handler of the button's listener to record "<object>:<event>".
    EventListener* Recording() {
        // Get adds the listener on the first call and returns the same one later, so a test may
        // call it again to reach these handlers.
        EventListener* l = EventListener::Get(button);
        // The name is taken from the object passed in, so a record also proves which object the
        // listener handed over. The closures keep a pointer to the fixture and to a string
        // literal, which lives as long as the program.
        auto record = [this](const char* what) {
            return [this, what](engine::GameObject* go) { events.push_back(go->name() + ":" + what); };
        };
        l->onEnter = record("enter");
        l->onExit = record("exit");
        l->onDown = record("down");
        l->onUp = record("up");
        l->onClick = record("click");
        return l;
    }
    // Feeds the steps in order as one mouse pointer. Enter, exit, down and up come from the change
    // between one step and the next, so the pointer's last position and button state carry over
    // into a later Run; only the record is cleared.
    Events Run(const std::vector<Step>& steps) {
        events.clear();
        for (auto [x, y, pressed] : steps)
            engine::EventSystem::current().ProcessPointer(engine::EventSystem::kMousePointerId, {x, y},
                                                          pressed);
        return events;
    }

    engine::GameObject* button = nullptr;
    Events events;
};

// The name becomes the end of the generated test's name, so it must be unique and made of letters,
// digits or underscores.
struct PointerCase {
    const char* name;
    std::vector<Step> steps;
    Events expected;
};

class EventListenerPointerTest : public EventListenerTest,
                                 public ::testing::WithParamInterface<PointerCase> {};

TEST_P(EventListenerPointerTest, EachEventCallsItsHandlerWithTheObject) {
    Recording();
    EXPECT_EQ(Run(GetParam().steps), GetParam().expected);
}

// Press and release belong to the object where the press began. Pressed on the button and let go
// elsewhere, it still gets its up, after the exit, but no click. Pressed elsewhere and let go over
// the button, it gets the enter alone. A first step that is already pressed gives enter before
// down.
INSTANTIATE_TEST_SUITE_P(
    Paths, EventListenerPointerTest,
    ::testing::Values(PointerCase{"HoverInAndOut",
                                  {{kIn, kIn, false}, {kOut, kOut, false}},
                                  {"button:enter", "button:exit"}},
                      PointerCase{"Click",
                                  {{kIn, kIn, false}, {kIn, kIn, true}, {kIn, kIn, false}},
                                  {"button:enter", "button:down", "button:up", "button:click"}},
                      PointerCase{"PressHereReleaseElsewhere",
                                  {{kIn, kIn, true}, {kOut, kOut, true}, {kOut, kOut, false}},
                                  {"button:enter", "button:down", "button:exit", "button:up"}},
                      PointerCase{"PressElsewhereReleaseHere",
                                  {{kOut, kOut, true}, {kIn, kIn, true}, {kIn, kIn, false}},
                                  {"button:enter"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventListenerTest, GetKeepsOneListenerPerObject) {
    EventListener* first = EventListener::Get(button);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(EventListener::Get(button), first);
    int listeners = 0;
    // The cast is non-null for a listener, and the comparison adds 1 or 0, so a second listener on
    // the object would show up as 2.
    for (const auto& c : button->components()) listeners += dynamic_cast<EventListener*>(c.get()) != nullptr;
    EXPECT_EQ(listeners, 1);
    // A null object gives a null listener, so callers that may pass null have to check the result.
    EXPECT_EQ(EventListener::Get(nullptr), nullptr);
}

TEST_F(EventListenerTest, AHandlerAssignedTwiceRunsOnceAndEmptyFieldsDoNothing) {
    EventListener* l = EventListener::Get(button);
    int first = 0, second = 0;
    l->onClick = [&first](engine::GameObject*) { ++first; };
    // A field holds a single handler, so this assignment replaces the first one instead of adding
    // to it.
    l->onClick = [&second](engine::GameObject*) { ++second; };
    // A full click and a move away: enter, down, up and exit meet empty fields, and the count of
    // logged errors below must stay 0.
    Run({{kIn, kIn, false}, {kIn, kIn, true}, {kIn, kIn, false}, {kOut, kOut, false}});
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST_F(EventListenerTest, AHandlerMayReplaceItselfWhileItRuns) {
    EventListener* l = EventListener::Get(button);
    std::string seen;
    l->onDown = [l, &seen](engine::GameObject* go) {
        seen = go->name();
        // Emptying the field can destroy the closure that is running, so the captures are used
        // before this point and not after it.
        l->onDown = nullptr;
    };
    // The second press finds the field empty and must pass without effect.
    Run({{kIn, kIn, true}, {kIn, kIn, false}, {kIn, kIn, true}, {kIn, kIn, false}});
    EXPECT_EQ(seen, "button");
    EXPECT_FALSE(l->onDown);
}

}  // namespace
}  // namespace Corvane::test
