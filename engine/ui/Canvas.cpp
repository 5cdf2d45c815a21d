/*
 * Registers canvases with the UISystem while they are enabled and answers questions about their
 * place in the hierarchy. Scale, render mode and camera are taken from the root canvas, so a
 * nested canvas's own settings for these have no effect while it is nested. Sorting is looked up
 * separately, as a nested canvas may override it.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Canvas);

namespace {
// A camera being destroyed no longer serves, as for Camera::main().
Camera* LiveCamera(const Handle<Camera>& h) {
    Camera* c = h.get();
    return c && !c->IsDestroying() ? c : nullptr;
}
}  // namespace

void Canvas::Fields(FieldVisitor& v) {
    v.Field("renderMode", renderMode);
    v.Field("worldCamera", worldCamera);
    v.Field("planeDistance", planeDistance);
    v.Field("overrideSorting", overrideSorting);
    v.Field("sortingOrder", sortingOrder);
    v.Field("sortingLayerID", sortingLayerID);
    v.Field("referencePixelsPerUnit", referencePixelsPerUnit);
    v.Field("scaleFactor", scaleFactor_);
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    Runtime::Get().GetSystem<UISystem>().AddCanvas(this);
}

void Canvas::OnDisable() {
    // Unlike OnEnable, this accepts that there is no UISystem; there is then no list to leave.
    if (auto* ui = Runtime::Get().FindSystem<UISystem>()) ui->RemoveCanvas(this);
}

bool Canvas::isRootCanvas() const {
    Transform* p = transform()->parent();
    return !p || !p->gameObject()->GetComponentInParent<Canvas>();
}

// Climbs to the top without stopping at the first hit, so the highest active and enabled canvas
// wins. Returns this canvas if there is none above.
Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c;
    return root;
}

// Stops at the nearest canvas that overrides sorting: with root > A (overriding) > B, B sorts with
// A, not with the root.
Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->overrideSorting && !c->isRootCanvas()) {
        Canvas* up = c->transform()->parent()->gameObject()->GetComponentInParent<Canvas>();
        if (!up) break;
        c = up;
    }
    return const_cast<Canvas*>(c);
}

float Canvas::scaleFactor() const {
    return isRootCanvas() ? scaleFactor_ : rootCanvas()->scaleFactor_;
}

void Canvas::SetScaleFactor(float f) {
    // Written as !(f > 0) so that NaN is refused too. A refused value leaves the old factor in
    // place.
    if (!(f > 0.0f) || !std::isfinite(f)) {
        Log::Errorf("canvas {}: scale factor must be positive, got {}", name(), f);
        return;
    }
    scaleFactor_ = f;
}

RenderMode Canvas::effectiveRenderMode() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceCamera && !LiveCamera(root->worldCamera))
        return RenderMode::ScreenSpaceOverlay;  // no camera: drawn as an overlay
    return root->renderMode;
}

// Switches on the mode in effect, so a camera-space canvas whose camera is gone gets null, as in
// overlay mode. Only world space falls back to the main camera.
Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    switch (effectiveRenderMode()) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return LiveCamera(root->worldCamera);
        case RenderMode::WorldSpace:
            if (Camera* c = LiveCamera(root->worldCamera)) return c;
            return Camera::main();
    }
    return nullptr;
}

RectTransform* Canvas::rectTransform() const {
    return GetComponent<RectTransform>();
}

Vector2 Canvas::WorldToScreen(const Vector3& world) const {
    if (Camera* cam = eventCamera()) {
        const Vector3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // With no camera, world units are taken as pixels and z is dropped.
    return {world.x, world.y};
}

}  // namespace engine
