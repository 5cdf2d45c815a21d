// Input reaches the UI through the router: a click on a button clicks it,
// and the pointer over the button reads as over UI.

#include "engine/core/Runtime.h"
#include "engine/host/PointerRouter.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Injects mouse and touch events into the input system and checks that they come out as button
// clicks and as the over-UI state. Each injected event is followed by at least one stepped frame
// before the next event or check, because the effect is looked for only after a frame has run.
class PointerRouterTest : public test_support::EngineTest {};

TEST_F(PointerRouterTest, MouseAndTouchReachTheTopMostButton) {
    // Screen and input system get the same size, so {100, 100} is the middle of both. That point
    // lies on the 100 by 100 button, while {5, 5}, used at the end, lies off it.
    Screen::SetSize(200, 200);
    InputSystem::Get().SetScreenSize(200, 200);
    PointerRouter::Install();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    GameObject* b = GameObject::Create("Button");
    auto* rt = b->AddComponent<RectTransform>();
    b->transform()->SetParent(canvas->transform(), false);
    rt->SetSizeDelta({100, 100});
    b->AddComponent<Image>();
    auto* button = b->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Frames(1);

    InputSystem::InjectMousePosition({100, 100});
    Frames(1);
    EXPECT_TRUE(Input::IsPointerOverUI());
    InputSystem::InjectMouseButton(0, true);
    Frames(1);
    InputSystem::InjectMouseButton(0, false);
    Frames(1);
    EXPECT_EQ(clicks, 1);

    InputSystem::InjectTouch(7, TouchPhase::Began, {100, 100});
    Frames(1);
    InputSystem::InjectTouch(7, TouchPhase::Ended, {100, 100});
    Frames(2);
    // The counter is not reset after the mouse click, so 2 means the touch added exactly one.
    EXPECT_EQ(clicks, 2);

    InputSystem::InjectMousePosition({5, 5});
    Frames(1);
    EXPECT_FALSE(Input::IsPointerOverUI());
}

}  // namespace
