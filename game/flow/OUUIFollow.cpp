/*
 * Converts a world position to a screen point and then to a point local to the element's parent,
 * which becomes the anchored position. There is no Update here: the element moves only when
 * FollowTargetPos is called.
 */
#include "game/flow/OUUIFollow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"
#include "framework/core/ui/UIBasicsMa.h"

namespace game {

ENGINE_REGISTER_COMPONENT(OUUIFollow);

namespace {

// Walks from the screen root to its parent and takes the camera on that parent's first child, so
// the order of the children matters. Any missing link gives null, which is passed on as the
// camera.
const engine::Camera* UICamera() {
    engine::GameObject* root = Corvane::UIBasicsMa::mUIRoot.get();
    engine::Transform* parent = root ? root->transform()->parent() : nullptr;
    if (!parent || parent->childCount() == 0) return nullptr;
    return parent->GetChild(0)->gameObject()->GetComponent<engine::Camera>();
}

}  // namespace

void OUUIFollow::Fields(engine::FieldVisitor& v) {
    v.Field("target", target);
    v.Field("rectTrans", rectTrans);
}

void OUUIFollow::Awake() {
    if (!rectTrans) rectTrans = engine::Handle<engine::RectTransform>(GetComponent<engine::RectTransform>());
}

void OUUIFollow::FollowTargetPos() {
    engine::Transform* to = target.get();
    engine::RectTransform* element = rectTrans.get();
    if (!to || !element) return;
    const engine::Vector2 screen =
        engine::RectTransformUtility::WorldToScreenPoint(engine::Camera::main(), to->position());
    auto* space = element->transform()->parent()
                      ? element->transform()->parent()->gameObject()->GetComponent<engine::RectTransform>()
                      : nullptr;
    engine::Runtime::Get().GetSystem<engine::UISystem>().UpdateLayout();  // rectangles as of now
    engine::Vector2 local{0.0f};
    // Without a parent rectangle, or when the conversion fails, the element keeps its last
    // position.
    if (space &&
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(space, screen, UICamera(), local))
        element->SetAnchoredPosition(local);
}

}  // namespace game
