/*
 * Moves a rectangular hole from target to target, keeping the drawn half sizes apart from the
 * final ones. SetTarget measures the target, passes it to the UIPenetrate and sets _isUpdate;
 * Update then shrinks both axes until they arrive. SetSliders is the one place that writes the
 * half sizes to the material.
 */
#include "framework/tools/guides/RectMaskGuide.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/HoleMaskImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/tools/guides/MaskGuideCanvas.h"
#include "framework/tools/guides/MaskGuideMaterial.h"
#include "framework/tools/guides/UIPenetrate.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(RectMaskGuide);

void RectMaskGuide::Fields(engine::FieldVisitor& v) {
    v.Field("_shrinkTime", _shrinkTime);
}

void RectMaskGuide::Awake() {
    Bind();
}

void RectMaskGuide::Bind() {
    // Awake and SetTarget both call this, in either order. The flag is set before the lookups, so
    // a missing component is reported once and not looked for again.
    if (bound_) return;
    bound_ = true;
    _material = MaskGuideMaterial(*gameObject(), "RectMaskGuide", engine::HoleMaskImage::kRectShader);
    _eventPenetrate = engine::Handle<UIPenetrate>(GetComponent<UIPenetrate>());
    if (!_eventPenetrate)
        engine::Log::Warningf("RectMaskGuide on {}: no UIPenetrate; presses over the hole stay caught",
                              name());
}

void RectMaskGuide::SetSliders() {
    if (!_material) return;
    _material->SetFloat(engine::HoleMaskImage::kHalfWidth, _currentOffsetX);
    _material->SetFloat(engine::HoleMaskImage::kHalfHeight, _currentOffsetY);
}

void RectMaskGuide::SetTarget(engine::Image* target) {
    Bind();
    const engine::RectTransform* rect = target ? target->rectTransform() : nullptr;
    // The canvas stays empty for a null target, a target without a rectangle or a missing canvas,
    // so one branch handles all three. Only a non-null target is logged, since passing null is the
    // normal way to shut the hole.
    const auto canvas = rect ? MaskGuideCanvas::Find("RectMaskGuide") : std::nullopt;
    if (!canvas) {
        if (target)
            engine::Log::Errorf("RectMaskGuide on {}: the target cannot be framed; the hole shuts", name());
        Target = nullptr;
        _currentOffsetX = _currentOffsetY = _targetOffsetX = _targetOffsetY = 0.0f;
        if (UIPenetrate* penetrate = _eventPenetrate.get()) penetrate->SetTargetImage(nullptr);
        _isUpdate = false;
        SetSliders();
        return;
    }
    Target = engine::Handle<engine::Image>(target);
    if (UIPenetrate* penetrate = _eventPenetrate.get()) penetrate->SetTargetImage(target);
    const MaskGuideCanvas::Frame frame = canvas->FrameTarget(*rect);
    // Corners 0 and 3 span the bottom edge and 0 and 1 the left edge, so a 200 by 80 target gives
    // half sizes of 100 and 40.
    _targetOffsetX = canvas->Distance(frame.target[0], frame.target[3]) * 0.5f;
    _targetOffsetY = canvas->Distance(frame.target[0], frame.target[1]) * 0.5f;
    _center = {frame.centre.x, frame.centre.y, 0.0f, 0.0f};
    if (_material) _material->SetVector(engine::HoleMaskImage::kCenter, _center);
    _corners = frame.canvas;
    for (std::size_t i = 0; i < frame.reach.size(); ++i) {
        // Corners 0 and 2 widen x, 1 and 3 widen y. From a shut hole, reaches of 500, 500, 1040
        // and 1040 give 1040 on both axes. The maximum keeps a hole that is already wider from
        // jumping smaller.
        float& offset = i % 2 == 0 ? _currentOffsetX : _currentOffsetY;
        offset = std::max(offset, frame.reach[i]);
    }
    _isUpdate = true;
    SetSliders();
}

void RectMaskGuide::Update() {
    if (!_isUpdate) return;
    _currentOffsetX = MaskGuideCanvas::Shrink(_currentOffsetX, _targetOffsetX, _shrinkVelocityX, _shrinkTime);
    _currentOffsetY = MaskGuideCanvas::Shrink(_currentOffsetY, _targetOffsetY, _shrinkVelocityY, _shrinkTime);
    SetSliders();
    // Both axes must arrive before the animation stops, as each has its own distance and velocity.
    if (engine::Mathf::Approximately(_currentOffsetX, _targetOffsetX) &&
        engine::Mathf::Approximately(_currentOffsetY, _targetOffsetY))
        _isUpdate = false;
}

}  // namespace Corvane
