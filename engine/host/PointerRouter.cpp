/*
 * Keeps no state of its own: Install gives Input two captureless lambdas that look up the main
 * camera and the event system at call time, and OnFrameStart replays Input's mouse and touch
 * snapshot into the UI, so input must be read first.
 */
#include "engine/host/PointerRouter.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void PointerRouter::Install() {
    Runtime::Get().GetSystem<PointerRouter>();
    Input::SetScreenToWorld([](const Vector3& screen) {
        if (Camera* cam = Camera::main()) return cam->ScreenToWorldPoint(screen);
        return Input::OrthographicScreenToWorld(
            screen, Vector3(0, 0, -10), 5.0f,
            {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    });
    Input::SetPointerOverUI(
        [](int pointerId) { return EventSystem::current().IsPointerOverGameObject(pointerId); });
}

void PointerRouter::OnFrameStart() {
    EventSystem& ui = EventSystem::current();
    const Vector3 mouse = Input::mousePosition();
    ui.ProcessPointer(EventSystem::kMousePointerId, Vector2(mouse), Input::GetMouseButton(0));
    for (const Touch& t : Input::touches()) {
        const bool lifted = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        ui.ProcessPointer(t.fingerId, t.position, !lifted);
        // The UI gets the touch as not pressed first, so it sees the release before forgetting the
        // pointer.
        if (lifted) ui.RemovePointer(t.fingerId);
    }
}

}  // namespace engine
