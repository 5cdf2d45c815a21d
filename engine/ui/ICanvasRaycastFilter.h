#pragma once
// A component that narrows where the graphics of its object, and of the
// objects below it, take pointer hits. The event system's raycast asks
// every enabled filter from the graphic up to the first canvas that sorts
// on its own (or the root); one answer of false drops the hit.

#include "engine/math/Math.h"

namespace engine {

class Camera;
class Graphic;

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    // Whether `screenPoint` (pixels, y up) may hit, seen through
    // `eventCamera` (null for overlay canvases).
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const = 0;

    // Whether every filter above `graphic` lets the point hit it.
    static bool AllowsHit(const Graphic& graphic, const Vector2& screenPoint, const Camera* eventCamera);
};

}  // namespace engine
