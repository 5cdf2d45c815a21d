/*
 * Compares the object's position, z rotation, sprite and flips with the values kept from earlier
 * calls, and raises needsUpdate when one differs.
 */
#include "slicing/object/ShapeChangeTracker.h"

#include "engine/core/Transform.h"
#include "slicing/object/Dezera2R.h"
#include "slicing/object/VirtualSpriteRenderer.h"

namespace slicing {

namespace {
// Compares ownership rather than pointers, which works on an expired weak pointer too; two empty
// ones count as the same.
bool SameObject(const std::weak_ptr<engine::Sprite>& kept, const std::shared_ptr<engine::Sprite>& now) {
    return !kept.owner_before(now) && !now.owner_before(kept);
}
}  // namespace

void ShapeChangeTracker::Update(const Dezera2R& slicer) {
    const engine::Transform* t = slicer.transform();
    if (!t) return;
    const engine::Vector3 position = t->position();
    const engine::Vector3 d = position - lastPosition;
    // Moves under about 0.00001 units are ignored and not recorded, so slow drift adds up until it
    // counts. A move of 0.00002 squares to 4e-10 and passes.
    if (static_cast<float>(d.x * d.x + d.y * d.y + d.z * d.z) >= 1e-10f) {
        lastPosition = position;
        needsUpdate = true;
    }
    const float rotation = t->eulerAngles().z;
    if (rotation != lastRotation) {
        lastRotation = rotation;
        needsUpdate = true;
    }
    const VirtualSpriteRenderer* sprite = slicer.spriteRenderer.get();
    if (!sprite) return;
    if (!SameObject(lastSprite, sprite->sprite)) {
        lastSprite = sprite->sprite;
        needsUpdate = true;
    }
    if (sprite->flipX != lastFlipX) {
        lastFlipX = sprite->flipX;
        needsUpdate = true;
    }
    if (sprite->flipY != lastFlipY) {
        lastFlipY = sprite->flipY;
        needsUpdate = true;
    }
}

}  // namespace slicing
