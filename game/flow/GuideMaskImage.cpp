/*
 * Draws the darkened rectangle with its hole and decides which pointer events it catches. Drawing
 * converts centre and radius into this rectangle's units, whereas the hit test converts the screen
 * point into the root canvas's units, so both work with the same circle.
 */
#include "game/flow/GuideMaskImage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HoleMaskImage.h"
#include "engine/ui/RectTransformUtility.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GuideMaskImage);

using engine::UIMesh;
using engine::Vector2;

void GuideMaskImage::Fields(engine::FieldVisitor& v) {
    Image::Fields(v);
    v.Field("centre", centre);
    v.Field("radius", radius);
}

void GuideMaskImage::OnPopulateMesh(UIMesh& mesh) {
    const engine::RectTransform* rt = rectTransform();
    if (!rt) return;
    // The hole from the root canvas's units into this rectangle's.
    Vector2 c = centre;
    float r = radius;
    const engine::Canvas* own = canvas();
    if (const engine::Canvas* root = own ? own->rootCanvas() : nullptr;
        root && root->transform() != transform()) {
        const engine::Transform* ct = root->transform();
        const engine::Vector3 local =
            transform()->InverseTransformPoint(ct->TransformPoint({c.x, c.y, 0.0f}));
        c = {local.x, local.y};
        // Transformed as a vector so that positions drop out and only rotation and scale count.
        // With world scale 2 on the canvas and 4 here, a radius of 100 becomes 200 in the world
        // and 50 locally.
        r = engine::Magnitude(transform()->InverseTransformVector(ct->TransformVector({r, 0.0f, 0.0f})));
    }
    engine::HoleMaskImage::CircleHoleMesh(mesh, rt->rect(), c, r, color);
}

bool GuideMaskImage::InHole(const Vector2& screenPoint, const engine::Camera* eventCamera) const {
    const engine::Canvas* own = canvas();
    const engine::Canvas* root = own ? own->rootCanvas() : nullptr;
    const auto* rootRect = root ? root->GetComponent<engine::RectTransform>() : nullptr;
    Vector2 local;
    if (!rootRect || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rootRect, screenPoint,
                                                                                       eventCamera, local))
        return false;
    return engine::Magnitude(local - centre) < radius;
}

// True means the mask keeps the event. A point 45 units above the centre of a 60 by 80 target lies
// within its circle of radius 50 but outside its rectangle, so it is caught. Without a live,
// active passTarget the whole rectangle catches.
bool GuideMaskImage::Raycast(const Vector2& screenPoint, const engine::Camera* eventCamera) const {
    if (!Image::Raycast(screenPoint, eventCamera)) return false;
    const engine::RectTransform* through = passTarget.get();
    const bool passes =
        through && through->gameObject()->activeInHierarchy() &&
        engine::RectTransformUtility::RectangleContainsScreenPoint(through, screenPoint, eventCamera) &&
        InHole(screenPoint, eventCamera);
    return !passes;
}

}  // namespace game
