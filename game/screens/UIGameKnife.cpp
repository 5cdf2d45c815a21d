// The in-game screen's knife: the scissor button, the drag indicator and the thrown knife.

#include "game/screens/UIGame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"
#include "framework/core/base/CoroutineTool.h"
#include "game/flow/LevelInfo.h"
#include "game/flow/MouseSlice.h"
#include "game/screens/UIGameSupport.h"

namespace game {

using namespace uigame;

// The distance passed on is the camera's depth from the z = 0 plane: a camera at z = -10 gives 10,
// which is also the fallback without a camera. Clearing z afterwards keeps the result exactly on
// that plane.
engine::Vector3 UIGame::PointerWorld() {
    const engine::Camera* camera = engine::Camera::main();
    const float distance = camera ? std::abs(camera->transform()->position().z) : 10.0f;
    engine::Vector3 p = engine::Input::ScreenToWorldPoint(engine::Vector3(PointerScreen(), distance));
    p.z = 0.0f;
    return p;
}

// Null when there is no MouseSlice or its knifeRect is empty, so callers test the result before
// use.
engine::Transform* UIGame::Knife() {
    MouseSlice* knife = MouseSlice::I();
    return knife ? knife->knifeRect.get() : nullptr;
}

bool UIGame::ScissorShown() const {
    engine::GameObject* scissor = BtnScissor();
    return scissor && scissor->activeInHierarchy();
}

// Hiding the button lifts the ScissorShown block on presses and drags at once; isOperation follows
// only after the delay.
void UIGame::OnScissor() {
    SetShown(mBtnScissor, false);
    StartCoroutine(EnableSlicingShortDelay());
}

engine::Routine UIGame::EnableSlicingShortDelay() {
    co_await engine::WaitForSeconds{kScissorDelay};
    // The knife is looked up after the wait, since it may have gone or been replaced meanwhile.
    if (MouseSlice* knife = MouseSlice::I()) knife->isOperation = true;
}

// The handle is taken by value so the suspended coroutine owns its copy; it is tested again after
// the wait in case the knife was destroyed.
engine::Routine UIGame::KnifeHideDelay(engine::Handle<engine::Transform> knife) {
    co_await engine::WaitForSeconds{kKnifeHideDelay};
    if (knife) knife->gameObject()->SetActive(false);
}

// Starts a drag unless the scissor button is up or the press landed on a button. downMousePoint,
// set last, is the origin from which OnOperationMouse measures the drag's direction.
void UIGame::OnOperationMouseDown(engine::Vector3 p) {
    if (ScissorShown()) return;
    if (engine::GameObject* over =
            GetOverUI(RootCanvas() ? RootCanvas()->GetComponent<engine::GraphicRaycaster>() : nullptr)) {
        engine::Transform* parent = over->transform()->parent();
        // The topmost hit may be a label or icon inside a button, so the direct parent is checked
        // too; deeper nesting is not recognised.
        if (over->GetComponent<engine::Button>() || (parent && parent->GetComponent<engine::Button>())) {
            engine::Log::Infof("UIGame: press on the button \"{}\"", over->name());
            return;
        }
    }
    // A throw still in flight would keep moving the knife, so it is killed before the knife is put
    // under the pointer.
    if (fightDo) fightDo->Kill();
    fightDo.reset();
    if (engine::Transform* knife = Knife()) {
        knife->SetPosition(PointerWorld());
        knife->gameObject()->SetActive(true);
    }
    if (mFinger) {
        PlaceAt(*mFinger, PointerScreen());
        mFinger->gameObject()->SetActive(true);
    }
    SetShown(mWire, true);
    downMousePoint = p;
}

void UIGame::OnOperationMouse(engine::Vector3 p) {
    if (ScissorShown()) return;
    RootCanvas();
    if (mFinger && mWire) {
        // The layout is brought up to date before the pointer is converted into this screen's
        // local space, where it is compared with the finger's anchored position.
        engine::Runtime::Get().GetSystem<engine::UISystem>().UpdateLayout();
        engine::Vector2 pointer{0.0f};
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(Rect(), PointerScreen(),
                                                                         CanvasCamera(), pointer);
        const float distance = glm::distance(mFinger->anchoredPosition(), pointer);
        const engine::Vector3 drag = p - downMousePoint;
        const float length = glm::length(drag);
        // Angle between the drag and straight up, 0 to 180 degrees. The clamp keeps rounding from
        // pushing acos out of its domain, and a zero-length drag gives 0 instead of dividing by
        // zero.
        const float angle =
            length > 0.0f ? glm::degrees(std::acos(std::clamp(drag.y / length, -1.0f, 1.0f))) : 0.0f;
        // acos cannot tell left from right, so the sign of drag.x decides. A drag of (3, 4) has
        // length 5 and angle acos(0.8), about 36.9, giving -36.9; (-3, 4) gives +36.9.
        const engine::Quaternion rotation =
            engine::QuaternionEuler(engine::Vector3(0.0f, 0.0f, drag.x < 0.0f ? angle : -angle));
        mFinger->transform()->SetLocalRotation(rotation);
        if (engine::Transform* knife = Knife()) knife->SetLocalRotation(rotation);
        // Only the height follows the drag; the wire keeps its width.
        mWire->SetSizeDelta(engine::Vector2(mWire->sizeDelta().x, std::abs(distance)));
    }
    if (LevelInfo* info = Info(); info && info->cutNum <= 0)
        StartCoroutine(After(kNoCutsCheckDelay, &UIGame::SlicingCheck));
}

void UIGame::OnOperationMouseUp(engine::Vector3 /*p*/) {
    SetShown(mWire, false);
    engine::Transform* knife = Knife();
    if (!knife) {
        engine::Log::Warning("UIGame: no knife sprite to throw");
        return;
    }
    const engine::Vector3 target = PointerWorld();
    const float d = glm::distance(knife->position(), target);
    const float r = d / fixedDistance;
    // The time is shortest, exactly knifeSpeed, when the throw covers fixedDistance, and grows
    // both ways: twice that distance gives r = 2 and 2 * knifeSpeed, half of it gives r = 0.5 and
    // 1.5 * knifeSpeed.
    const float duration = knifeSpeed * (1.0f + std::abs(r - 1.0f));
    if (knifeSpeed <= minMoveTime) knifeSpeed = minMoveTime;
    if (std::max(knifeSpeed, minMoveTime) >= maxMoveTime) knifeSpeed = maxMoveTime;
    engine::Log::Infof("UIGame: knife thrown {} in {} s", d, duration);
    engine::Handle<engine::Transform> thrown(knife);
    // Kept in fightDo so that the next press can stop this throw.
    fightDo = engine::Tween::Move(knife, target, duration, true);
    fightDo->SetEase(knifeEase)->OnComplete(
        [thrown] { Corvane::CoroutineTool::I()->StartCoroutine(KnifeHideDelay(thrown)); });
}

}  // namespace game
