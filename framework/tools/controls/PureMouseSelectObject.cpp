#include "framework/tools/controls/PureMouseSelectObject.h"

#include <array>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

namespace Corvane {

using engine::Vector2;

ENGINE_REGISTER_COMPONENT(PureMouseSelectObject);

void PureMouseSelectObject::Fields(engine::FieldVisitor& v) {
    v.Field("isDebug", isDebug);
    v.Field("drawMat", drawMat);
}

void PureMouseSelectObject::Awake() {
    layerMask = engine::LayerMask::GetMask({"Player", "Terrain", "Construction", "UI"});
}

void PureMouseSelectObject::OnEnable() {
    std::weak_ptr<Object> self = weak_from_this();
    drawHook_ = engine::Runtime::Get().GetSystem<engine::RenderSystem>().AddPostRenderHook(
        [self](engine::RenderDevice& d) {
            if (auto alive = self.lock()) static_cast<const PureMouseSelectObject&>(*alive).DrawRectangle(d);
        });
}

void PureMouseSelectObject::OnDisable() {
    if (auto* rs = engine::Runtime::Get().FindSystem<engine::RenderSystem>())
        rs->RemovePostRenderHook(drawHook_);
    drawHook_ = 0;
}

void PureMouseSelectObject::OnMouseSelectTargetAction(const std::vector<engine::GameObject*>& /*targets*/) {
    isMouseAction = true;
}

void PureMouseSelectObject::Update() {
    using engine::Input;
    const engine::Vector3 pointer = Input::mousePosition();
    mousePosition = {pointer.x, pointer.y};
    if (Input::GetMouseButtonDown(0)) {
        mouseDown = true;
        mouseStartPosition = mousePosition;
    }
    if (Input::GetMouseButtonUp(0)) {
        mouseEndPosition = mousePosition;
        mouseUp = true;
        mouseDown = false;
    }
    if (!Input::GetMouseButtonUp(0) && !Input::GetMouseButtonUp(1)) return;
    Select();
}

void PureMouseSelectObject::Select() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        engine::Log::Errorf("PureMouseSelectObject on \"{}\": no main camera to select through", name());
        return;
    }
    ray = cam->ScreenPointToRay({mousePosition.x, mousePosition.y, 0.0f});
    if (engine::Physics::Raycast(ray, hit, kSelectDistance, layerMask)) {
        if (engine::Input::IsPointerOverUI()) return;
        selectObj = hit.collider->gameObject();
        if (isDebug) engine::Log::Info(selectObj->name());
    } else if (isDebug) {
        engine::Log::Info("没有选择任何物体");
    }
}

void PureMouseSelectObject::DrawRectangle(engine::RenderDevice& device) const {
    if (!mouseDown || !drawMat || !isActiveAndEnabled()) return;
    // The centres of the corner pixels; device pixels run down from the top.
    const float h = static_cast<float>(device.height());
    const Vector2 a{mouseStartPosition.x + 0.5f, h - mouseStartPosition.y - 0.5f};
    const Vector2 b{mousePosition.x + 0.5f, h - mousePosition.y - 0.5f};
    const std::array<std::array<Vector2, 2>, 4> sides{{
        {a, Vector2(b.x, a.y)},
        {Vector2(b.x, a.y), b},
        {b, Vector2(a.x, b.y)},
        {Vector2(a.x, b.y), a},
    }};
    std::vector<engine::ScreenVertex> verts;
    std::vector<std::int32_t> indices;
    for (const auto& [p, q] : sides) {
        // A one-pixel band along the side, extended half a pixel at each end
        // so that the corners close.
        const Vector2 d = engine::Normalized(q - p);
        const Vector2 n(-d.y * 0.5f, d.x * 0.5f);
        const Vector2 e = d * 0.5f;
        const auto base = static_cast<std::int32_t>(verts.size());
        for (const Vector2& c : {p - e + n, q + e + n, q + e - n, p - e - n}) {
            engine::ScreenVertex v;
            v.x = c.x;
            v.y = c.y;
            v.r = 255;
            v.g = 235;  // yellow (1, 0.92, 0.016)
            v.b = 4;
            verts.push_back(v);
        }
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    }
    device.DrawGeometry(nullptr, engine::DeviceBlend::Alpha, verts, indices);
}

}  // namespace Corvane
