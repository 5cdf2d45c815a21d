// The game's events reach the listeners of their own id with their
// payloads, and EventPermeate lets pointer events through an overlay to
// its target only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/base/EventMa.h"
#include "game/flow/EventPermeate.h"
#include "game/flow/GameEvents.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiTestScene.h"

using Corvane::EventDelegate;
using Corvane::EventMa;
using engine::Vector3;

namespace {

using GameEventsTest = test_support::EngineTest;

TEST_F(GameEventsTest, EachEventReachesOnlyItsListenersWithItsPayload) {
    auto owner = std::make_shared<int>(0);
    std::vector<std::string> heard;
    const Vector3 point{1.5f, -2.0f, 0.0f};
    // Makes a listener that compares the point it receives with the one sent. `what` is captured
    // by value because the parameter is gone by the time the event is heard, while `heard` and
    // `point` belong to the test and may be held by reference.
    auto onPoint = [&](const char* what) {
        return EventDelegate::Bind(owner, [&heard, &point, what](Vector3 p) {
            heard.push_back(std::string(what) + (p == point ? " at the point" : " elsewhere"));
        });
    };
    auto onNothing = [&](const char* what) {
        return EventDelegate::Bind(owner, [&heard, what] { heard.push_back(what); });
    };
    EventMa::Register(game::TrashBoxArrivedEvent::EventId, onNothing("arrived"));
    EventMa::Register(game::OperationDownEvent::EventId, onPoint("down"));
    EventMa::Register(game::OperationDragEvent::EventId, onPoint("drag"));
    EventMa::Register(game::OperationUpEvent::EventId, onPoint("up"));
    EventMa::Register(game::SlicingEvent::EventId, onNothing("slicing"));
    EventMa::Register(game::PieceRecoveredEvent::EventId,
                      EventDelegate::Bind(owner, [&heard](std::shared_ptr<game::PieceRecoveredEvent> e) {
                          heard.push_back(e ? "recovered" : "recovered without instance");
                      }));
    // The guide event may come with an empty pointer, as it does below, so a listener has to test
    // the pointer before using it. The two texts tell which form arrived.
    EventMa::Register(game::GuideEvent::EventId,
                      EventDelegate::Bind(owner, [&heard](std::shared_ptr<game::GuideEvent> e) {
                          heard.push_back(e ? "guide with instance" : "guide");
                      }));
    EventMa::Register(game::DelayGuideEvent::EventId, onNothing("delayed guide"));

    EventMa::Notify(game::TrashBoxArrivedEvent::EventId);
    EventMa::Notify(game::OperationDownEvent::EventId, point);
    EventMa::Notify(game::OperationDragEvent::EventId, point);
    EventMa::Notify(game::OperationUpEvent::EventId, point);
    EventMa::Notify(game::SlicingEvent::EventId);
    EventMa::Notify(game::PieceRecoveredEvent::EventId, std::make_shared<game::PieceRecoveredEvent>());
    EventMa::Notify(game::GuideEvent::EventId, std::shared_ptr<game::GuideEvent>());
    EventMa::Notify(game::DelayGuideEvent::EventId);

    // Comparing the whole list checks more than arrival: a listener called twice, out of turn or
    // for another event's id would add or move an entry. Eight notifications must give exactly
    // eight entries.
    EXPECT_EQ(heard, (std::vector<std::string>{"arrived", "down at the point", "drag at the point",
                                               "up at the point", "slicing", "recovered", "guide",
                                               "delayed guide"}));
}

// Covers the form with a payload and the one without. Neither may throw, and an unheard event is
// not worth even a log line.
TEST_F(GameEventsTest, AnEventWithoutListenersDoesNothing) {
    EXPECT_NO_THROW(EventMa::Notify(game::SlicingEvent::EventId));
    EXPECT_NO_THROW(EventMa::Notify(game::OperationUpEvent::EventId, Vector3(0.0f)));
    EXPECT_EQ(log().lines().size(), 0u);
}

// One list shared by the recorders on different objects, so it also holds the order in which the
// objects heard an event. It outlives a single test, which is why SetUp and Click empty it.
std::vector<std::string>& PointerEvents() {
    static std::vector<std::string> events;
    return events;
}

// Writes the pointer events it hears as "<object>:<event>".
class PointerRecorder : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
    ENGINE_COMPONENT(PointerRecorder)
public:
    void Add(const char* what) { PointerEvents().push_back(gameObject()->name() + ":" + what); }
    void OnPointerDown(engine::PointerEventData&) override { Add("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Add("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Add("click"); }
};

// A button-like target and a bystander beneath a full-screen overlay.
class EventPermeateTest : public test_support::EngineTest {
protected:
    // On the 400 by 400 screen the canvas centre is (200, 200). The target, 100 wide and moved 100
    // to the left, covers x from 50 to 150, and the bystander x from 250 to 350, both with y from
    // 150 to 250. The points passed to Click below follow from this.
    void SetUp() override {
        EngineTest::SetUp();
        PointerEvents().clear();
        engine::Screen::SetSize(400, 400);
        engine::Canvas* canvas = ui_test::MakeCanvas();
        target = ui_test::MakeImage(canvas->transform(), "target", {100, 100}, {-100, 0})->gameObject();
        bystander = ui_test::MakeImage(canvas->transform(), "bystander", {100, 100}, {100, 0})->gameObject();
        // Made last, so that it lies over the other two and takes the pointer first.
        overlay = ui_test::MakeImage(canvas->transform(), "overlay", {400, 400}, {0, 0})->gameObject();
        target->AddComponent<PointerRecorder>();
        bystander->AddComponent<PointerRecorder>();
        // The overlay gets no recorder of its own here, so what a click records has been let
        // through to something beneath it.
        overlay->AddComponent<game::EventPermeate>()->target = engine::Handle<engine::GameObject>(target);
    }
    // A press and a release at a screen point; the events heard.
    static std::vector<std::string> Click(float x, float y) {
        PointerEvents().clear();
        engine::EventSystem::current().ProcessPointer(engine::EventSystem::kMousePointerId, {x, y}, true);
        engine::EventSystem::current().ProcessPointer(engine::EventSystem::kMousePointerId, {x, y}, false);
        // Moves the released pointer to a corner away from the target and the bystander, so the
        // next click starts from neutral ground. Events caused by this move would still show up in
        // the returned list.
        engine::EventSystem::current().ProcessPointer(engine::EventSystem::kMousePointerId, {0, 399}, false);
        return PointerEvents();
    }
    engine::GameObject* target = nullptr;
    engine::GameObject* bystander = nullptr;
    engine::GameObject* overlay = nullptr;
};

TEST_F(EventPermeateTest, AClickOverTheTargetReachesItOnce) {
    // Each event appears once: being passed on by the overlay must not add a second delivery.
    EXPECT_EQ(Click(100, 200), (std::vector<std::string>{"target:down", "target:up", "target:click"}));
}

TEST_F(EventPermeateTest, AClickElsewhereReachesNothing) {
    // The bystander has a recorder and would report a click. The overlay passes events to its one
    // target, and only where the pointer is over that target.
    EXPECT_EQ(Click(300, 200), std::vector<std::string>{}) << "over the bystander";
    EXPECT_EQ(Click(200, 350), std::vector<std::string>{}) << "over the overlay alone";
}

TEST_F(EventPermeateTest, OverlaysPassingToEachOtherDoNotLoop) {
    // The target lets events through to the overlay in its turn.
    target->AddComponent<game::EventPermeate>()->target = engine::Handle<engine::GameObject>(overlay);
    // Now both ends of the circle record. An event sent round a second time would show as a
    // repeated entry; three events on two objects must give six entries.
    overlay->AddComponent<PointerRecorder>();
    EXPECT_EQ(Click(100, 200), (std::vector<std::string>{"target:down", "overlay:down", "target:up",
                                                         "overlay:up", "target:click", "overlay:click"}));
}

TEST_F(EventPermeateTest, AGoneOrOwnTargetPassesNothing) {
    auto* permeate = overlay->GetComponent<game::EventPermeate>();
    // An overlay that is its own target would hand the event back to itself without end, so it has
    // to pass on nothing.
    permeate->target = engine::Handle<engine::GameObject>(overlay);
    EXPECT_EQ(Click(100, 200), std::vector<std::string>{});
    permeate->target = engine::Handle<engine::GameObject>(target);
    // The object is gone at once, so the following click meets a handle whose object no longer
    // exists. The fixture's plain `target` pointer must not be used after this line.
    engine::GameObject::DestroyImmediate(target);
    EXPECT_EQ(Click(100, 200), std::vector<std::string>{});
}

}  // namespace
