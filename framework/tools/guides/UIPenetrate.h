#pragma once
// The guide mask's raycast filter: with a target image, the mask takes the
// pointer everywhere but over that image, so presses there reach the
// control under the mask; with none (or a destroyed one) it takes every
// press.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/Image.h"

namespace Corvane {

class UIPenetrate : public engine::Component, public engine::ICanvasRaycastFilter {
    ENGINE_COMPONENT(UIPenetrate)
public:
    void Fields(engine::FieldVisitor& v) override;

    void SetTargetImage(engine::Image* target) { mTargetImage = engine::Handle<engine::Image>(target); }
    // True outside the target image's rectangle (everywhere without one).
    bool IsRaycastLocationValid(const engine::Vector2& screenPoint,
                                const engine::Camera* eventCamera) const override;

    engine::Handle<engine::Image> mTargetImage;
};

}  // namespace Corvane
