#pragma once
// Notices that a sliceable object moved, turned or changed its sprite, so
// that its world polygon is recomputed only then. A change of scale alone
// is not seen.

#include <memory>

#include "engine/math/Math.h"

namespace engine {
class Sprite;
}

namespace slicing {

class Dezera2R;

class ShapeChangeTracker {
public:
    bool needsUpdate = true;
    engine::Vector3 lastPosition{0.0f};
    float lastRotation = 0.0f;  // degrees about z
    // Weak, compared by identity: a sprite that is gone still differs from
    // a new one.
    std::weak_ptr<engine::Sprite> lastSprite;
    bool lastFlipX = false;
    bool lastFlipY = false;

    // Records what changed since the last call and sets needsUpdate then;
    // never clears it.
    void Update(const Dezera2R& slicer);
    void ForceUpdate() { needsUpdate = true; }
};

}  // namespace slicing
