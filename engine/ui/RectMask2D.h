#pragma once
// Clips the graphics on its object and below to its rectangle: what falls
// outside is neither drawn nor hit. Nested masks clip to their overlap.
// The clip is the screen-aligned box around the rectangle's corners.

#include "engine/core/Component.h"

namespace engine {

// The UI system applies it while it collects the graphics to draw.
class RectMask2D : public Component {
    ENGINE_COMPONENT(RectMask2D)
};

}  // namespace engine
