#pragma once
// Clips the graphics on its object and below to its rectangle: what falls
// outside is neither drawn nor hit. Nested masks clip to their overlap.
// The clip is the screen-aligned box around the rectangle's corners.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Camera;

class RectMask2D : public Component {
    ENGINE_COMPONENT(RectMask2D)
public:
    // The clip of `object` in screen pixels (y up) seen through `camera`
    // (null for overlay canvases); false when no enabled mask is above it.
    static bool ClipRectOf(const GameObject* object, const Camera* camera, Rect& clip);
};

}  // namespace engine
