/*
 * Closes a circular hole onto a target by writing a centre and a radius to the mask image's
 * material. Awake does all the measuring once, and Update then only moves the radius. A null
 * _material marks a failed setup and keeps Update idle.
 */
#include "framework/tools/guides/CircleMaskGuide.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/HoleMaskImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/tools/guides/MaskGuideCanvas.h"
#include "framework/tools/guides/MaskGuideMaterial.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(CircleMaskGuide);

void CircleMaskGuide::Fields(engine::FieldVisitor& v) {
    v.Field("Target", Target);
    v.Field("_shrinkTime", _shrinkTime);
}

void CircleMaskGuide::Awake() {
    _material = MaskGuideMaterial(*gameObject(), "CircleMaskGuide", engine::HoleMaskImage::kCircleShader);
    if (!_material) return;
    const engine::Image* target = Target.get();
    const engine::RectTransform* rect = target ? target->rectTransform() : nullptr;
    if (!rect) {
        engine::Log::Errorf("CircleMaskGuide on {}: no target to frame; the hole stays shut", name());
        _material.reset();
        return;
    }
    const auto canvas = MaskGuideCanvas::Find("CircleMaskGuide");
    if (!canvas) {
        _material.reset();
        return;
    }
    const MaskGuideCanvas::Frame frame = canvas->FrameTarget(*rect);
    // Corners 0 and 2 are diagonal, so the final circle passes through the target's corners: a 60
    // by 80 target gives a radius of 50.
    _radius = canvas->Distance(frame.target[0], frame.target[2]) * 0.5f;
    _center = {frame.centre.x, frame.centre.y, 0.0f, 0.0f};
    _material->SetVector(engine::HoleMaskImage::kCenter, _center);
    _corners = frame.canvas;
    // The farthest canvas corner sets the starting radius, so the hole uncovers the whole canvas
    // at first, wherever the target lies.
    _currentRadius = *std::max_element(frame.reach.begin(), frame.reach.end());
    _material->SetFloat(engine::HoleMaskImage::kRadius, _currentRadius);
}

void CircleMaskGuide::Update() {
    if (!_material) return;
    const float next = MaskGuideCanvas::Shrink(_currentRadius, _radius, _shrinkVelocity, _shrinkTime);
    // Skips the material write when the radius barely changes, as it does once the spring has
    // settled.
    if (engine::Mathf::Approximately(next, _currentRadius)) return;
    _currentRadius = next;
    _material->SetFloat(engine::HoleMaskImage::kRadius, _currentRadius);
}

}  // namespace Corvane
