// The event system: the top-most element under the pointer gets enter,
// down, up, click, drag and exit; canvas groups and canvas sorting decide
// what is top-most; buttons, toggles and event triggers react.

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Toggle.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiTestScene.h"

using namespace engine;

namespace {

// One list shared by all recorders, so the order of events between different objects is kept. It
// outlives a single test, which is why SetUp and Run clear it.
std::vector<std::string>& Events() {
    static std::vector<std::string> e;
    return e;
}

// Writes every pointer event it hears as "<object>:<event>".
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
    ENGINE_COMPONENT(Recorder)
public:
    // Takes the name from the object at the time of the event, for example "front:enter".
    void Add(const char* what) { Events().push_back(gameObject()->name() + ":" + what); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    // Hearing drags makes an object with a Recorder a drag target too, so the same press can end
    // in a click and a drag, as the drag test shows.
    void OnBeginDrag(PointerEventData&) override { Add("beginDrag"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("endDrag"); }
};

using Log = std::vector<std::string>;

class UiEventTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Events().clear();
        // On this screen back spans x 0..300 over the full height and front spans 150..250 both
        // ways. The tests use x = 200 for front, 60 for back alone and 390 for neither.
        Screen::SetSize(400, 400);
        canvas = ui_test::MakeCanvas();
        // back covers the left three quarters; front sits over its centre.
        back = ui_test::MakeImage(canvas->transform(), "back", {300, 400}, {-50, 0});
        // Made after back and under the same parent, so it is drawn later and wins where the two
        // overlap.
        front = ui_test::MakeImage(canvas->transform(), "front", {100, 100}, {0, 0});
        back->gameObject()->AddComponent<Recorder>();
        front->gameObject()->AddComponent<Recorder>();
    }
    // Each step: the pointer at (x, y), pressed or not.
    Log Run(std::initializer_list<std::tuple<float, float, bool>> steps,
            int pointer = EventSystem::kMousePointerId) {
        // Clears the list but not the state of the event system: what the pointer hovered after
        // one call still holds in the next, so a second call at the same place records no new
        // enter.
        Events().clear();
        for (auto [x, y, down] : steps) EventSystem::current().ProcessPointer(pointer, {x, y}, down);
        return Events();
    }
    Canvas* canvas = nullptr;
    Image* back = nullptr;
    Image* front = nullptr;
};

TEST_F(UiEventTest, TopMostElementGetsThePointerEvents) {
    EXPECT_EQ(Run({{200, 200, false}}), (Log{"front:enter"}))
        << "only the top-most element, not the one below";
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject());
    // The pointer moves about 2 pixels between press and release. There is no enter because the
    // call before left it over front.
    EXPECT_EQ(Run({{200, 200, true}, {202, 201, true}, {202, 201, false}}),
              (Log{"front:down", "front:up", "front:click"}))
        << "a move under the drag threshold is still a click";
    EXPECT_EQ(Run({{60, 200, false}}), (Log{"front:exit", "back:enter"}));
    EXPECT_EQ(Run({{390, 200, false}}), (Log{"back:exit"}));
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject());

    // Pressed on front, released on back: no click anywhere.
    EXPECT_EQ(Run({{200, 200, true}, {60, 200, false}}),
              (Log{"front:enter", "front:down", "front:exit", "back:enter", "front:up"}));

    // A touch that lifts leaves: exit follows the click.
    EXPECT_EQ(Run({{200, 200, true}, {200, 200, false}}, 3),
              (Log{"front:enter", "front:down", "front:up", "front:click"}));
    // Lifting the finger left pointer 3 hovering over front. The list is cleared first so that the
    // exit seen next can come from RemovePointer alone.
    Events().clear();
    EventSystem::current().RemovePointer(3);
    EXPECT_EQ(Events(), (Log{"front:exit"}));
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject(3));
}

TEST_F(UiEventTest, DragPastTheThresholdGoesToTheDragHandler) {
    // The move of 30 pixels passes the threshold and yields beginDrag and the first drag in one
    // step. Front is both the pressed and the dragged object, so it keeps its click, and endDrag
    // comes last.
    EXPECT_EQ(Run({{200, 200, true}, {230, 200, true}, {240, 210, true}, {240, 210, false}}),
              (Log{"front:enter", "front:down", "front:beginDrag", "front:drag", "front:drag", "front:up",
                   "front:click", "front:endDrag"}));

    // A button inside a draggable panel loses its press once the panel drags.
    RectTransform* panelRect =
        ui_test::MakeRect(canvas->transform(), "panel", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    panelRect->gameObject()->AddComponent<Recorder>();
    // Centred at (320, 320) and 80 wide, so it covers 280..360 both ways. The drag below ends at
    // (340, 340), still on the button, so the lost click is due to the drag and not to leaving the
    // button.
    Image* buttonImage = ui_test::MakeImage(panelRect->transform(), "button", {80, 80}, {120, 120});
    auto* button = buttonImage->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Run({{320, 320, true}, {320, 320, false}});
    EXPECT_EQ(clicks, 1);
    // The button takes the press itself, so the panel hears no down or up, but the drag goes up to
    // the panel as the nearest drag handler. No enter is recorded because the earlier call left
    // the pointer here.
    const Log drag = Run({{320, 320, true}, {340, 340, true}, {340, 340, false}});
    EXPECT_EQ(clicks, 1) << "no click after the panel took the drag";
    EXPECT_EQ(drag, (Log{"panel:beginDrag", "panel:drag", "panel:endDrag"}));
}

TEST_F(UiEventTest, CanvasGroupsAndSortingDecideWhatIsHit) {
    auto* group = front->gameObject()->AddComponent<CanvasGroup>();
    // The group sits on front itself and takes it out of hit testing, so the pointer falls on
    // back, the next element below.
    group->blocksRaycasts = false;
    EXPECT_EQ(Run({{200, 200, true}, {200, 200, false}}),
              (Log{"back:enter", "back:down", "back:up", "back:click"}))
        << "a group that does not block lets the pointer through";
    group->blocksRaycasts = true;
    // Moves the pointer to an empty spot. Otherwise back would still be hovered and the next check
    // would see no back:enter.
    Run({{390, 390, false}});

    // Does for a single graphic what the group did above for everything under it.
    front->raycastTarget = false;
    EXPECT_EQ(Run({{200, 200, false}, {390, 390, false}}), (Log{"back:enter", "back:exit"}));
    front->raycastTarget = true;

    // A second canvas of a higher order covers the first; a nested canvas
    // that overrides its sorting goes above both.
    Canvas* top = ui_test::MakeCanvas("Top", 5);
    Image* cover = ui_test::MakeImage(top->transform(), "cover", {400, 400}, {0, 0});
    cover->gameObject()->AddComponent<Recorder>();
    EXPECT_EQ(Run({{200, 200, false}}), (Log{"cover:enter"}));
    // 10 now beats the 5 of Top, so the elements of the first canvas are hit again; setting it
    // back to 0 puts cover on top once more.
    canvas->sortingOrder = 10;
    EXPECT_EQ(Run({{201, 200, false}}), (Log{"cover:exit", "front:enter"}));
    canvas->sortingOrder = 0;
    // Back is centred at x = 150, so an offset of 50 puts the badge at 190..210, right under the
    // pointer and inside the area of front and cover.
    Image* badge = ui_test::MakeImage(back->transform(), "badge", {20, 20}, {50, 0});
    badge->gameObject()->AddComponent<Recorder>();
    // Until overrideSorting is set the nested canvas sorts with its parent at order 0, below cover
    // at 5, and its own sortingOrder has no effect. With the override, 20 lifts the badge alone
    // and not back.
    Canvas* nested = badge->gameObject()->AddComponent<Canvas>();
    badge->gameObject()->AddComponent<GraphicRaycaster>();
    EXPECT_EQ(Run({{200, 200, false}}), (Log{"front:exit", "cover:enter"}))
        << "nested canvas without override";
    nested->overrideSorting = true;
    nested->sortingOrder = 20;
    EXPECT_EQ(Run({{200, 201, false}}), (Log{"cover:exit", "badge:enter", "back:enter"}))
        << "entering an element enters its parents";
}

TEST_F(UiEventTest, ButtonsAndTogglesFollowInteractableAndGroups) {
    auto* button = front->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Run({{200, 200, true}, {200, 200, false}});
    EXPECT_EQ(clicks, 1);
    button->interactable = false;
    Run({{200, 200, true}, {200, 200, false}});
    EXPECT_EQ(clicks, 1);
    button->interactable = true;
    // The button's own flag is true again here, so the missing click can come from the group
    // alone.
    front->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    Run({{200, 200, true}, {200, 200, false}});
    EXPECT_EQ(clicks, 1) << "a group that is not interactable disables the button";
    // Run feeds the pointer without passing a frame, so one is run here before the button's tint
    // is read.
    Frames(1);
    EXPECT_EQ(front->canvasRendererColor(), button->colors.disabledColor);

    // Stands at x 20..40, away from the clicks at x = 60, which land on back and so on its toggle.
    Image* check = ui_test::MakeImage(back->transform(), "check", {20, 20}, {-120, 0});
    auto* toggle = back->gameObject()->AddComponent<Toggle>();
    toggle->graphic = check;
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    // The toggle starts switched on, so the first click reports false and the second true.
    Run({{60, 200, true}, {60, 200, false}});
    Run({{60, 200, true}, {60, 200, false}});
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    // Sets the state and hides the check mark without calling the listeners, so the count of
    // changes stays at two.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check->enabled());
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(UiEventTest, EventTriggerRunsTheEntriesOfEachKindInOrder) {
    auto* trigger = front->gameObject()->AddComponent<EventTrigger>();
    Log calls;
    auto entry = [&](EventTriggerType id, std::initializer_list<const char*> names) {
        // The reference is good until the list grows again, so it is used within this call and
        // never kept.
        EventTrigger::Entry& e = trigger->triggers.emplace_back();
        e.eventID = id;
        for (const char* n : names)
            e.callback.AddListener([&calls, n](PointerEventData& d) {
                // Adds the name of the pressed object if there is one. On pointer down it is not
                // set yet, so that entry writes a plain "down", while a click writes
                // "click1@front".
                calls.push_back(std::string(n) + (d.pointerPress.get() ? "@" + d.pointerPress->name() : ""));
            });
    };
    entry(EventTriggerType::PointerClick, {"click1", "click2"});
    entry(EventTriggerType::PointerDown, {"down"});
    entry(EventTriggerType::PointerClick, {"click3"});
    entry(EventTriggerType::EndDrag, {"endDrag"});

    const Log recorded = Run({{200, 200, true}, {200, 200, false}});
    EXPECT_EQ(calls, (Log{"down", "click1@front", "click2@front", "click3@front"}))
        << "entries of the kind, in list order, each with its callbacks in order";
    EXPECT_EQ(recorded, (Log{"front:enter", "front:down", "front:up", "front:click"}))
        << "the object's other handlers still hear every event";

    calls.clear();
    // The drag also raises beginDrag and drag, but no entry asks for those kinds. The click comes
    // before endDrag, as it does for the other handlers.
    Run({{200, 200, true}, {240, 200, true}, {240, 200, false}});
    EXPECT_EQ(calls, (Log{"down", "click1@front", "click2@front", "click3@front", "endDrag@front"}))
        << "a drag reaches the entries of its kinds";

    // An entry added while the trigger runs waits for the next event.
    calls.clear();
    // The first entry is the one with click1 and click2. The size check adds the new entry once:
    // the list has 4 entries at first and 5 from then on. Without it each click would add another.
    trigger->triggers.front().callback.AddListener([&](PointerEventData&) {
        if (trigger->triggers.size() == 4) entry(EventTriggerType::PointerClick, {"late"});
    });
    Run({{200, 200, true}, {200, 200, false}});
    EXPECT_EQ(calls, (Log{"down", "click1@front", "click2@front", "click3@front"}));
    calls.clear();
    Run({{200, 200, true}, {200, 200, false}});
    EXPECT_EQ(calls, (Log{"down", "click1@front", "click2@front", "click3@front", "late@front"}));
}

}  // namespace
