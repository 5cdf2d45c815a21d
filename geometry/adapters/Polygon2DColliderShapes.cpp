// The outlines of the engine's 2D colliders and of the main camera's view.

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "geometry/shapes/Polygon2D.h"
#include "geometry/shapes/ShapeOutlines.h"

namespace geometry {

using namespace shape_outlines;

namespace {

Vector2DPtr Point(float x, float y) {
    return MakePoint(static_cast<double>(x), static_cast<double>(y));
}
Vector2DPtr Point(const engine::Vector2& p) {
    return MakePoint(p);
}

}  // namespace

// The camera argument is ignored: the view is taken from the main camera whatever the caller
// passes. A missing camera or an empty screen gives an empty polygon, not null, so callers can use
// the result without a pointer check.
Polygon2DPtr Polygon2D::CreateFromCamera(const engine::Camera* /*camera*/) {
    const engine::Camera* view = engine::Camera::main();
    if (!view) {
        engine::Log::Error("Polygon2D.CreateFromCamera: there is no main camera; made an empty polygon");
        return MakePolygon();
    }
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    // Also keeps the aspect ratio below from dividing by zero.
    if (width <= 0 || height <= 0) {
        engine::Log::Errorf("Polygon2D.CreateFromCamera: screen size {}x{} is empty; made an empty polygon",
                            width, height);
        return MakePolygon();
    }
    // orthographicSize is half the view height, so both values are half extents. A 1920x1080
    // screen with size 5 gives about (8.89, 5). The casts keep the ratio from being an integer
    // division.
    const float h = view->orthographicSize;
    return CreateFromRect({h * (static_cast<float>(width) / static_cast<float>(height)), h});
}

// The order of the checks decides the answer for an object with several colliders: polygon wins
// over edge, then box, circle and capsule. This is not the order of the enum's values.
Polygon2D::ColliderType Polygon2D::GetColliderType(const engine::GameObject& gameObject) {
    if (gameObject.GetComponent<engine::PolygonCollider2D>()) return ColliderType::Polygon;
    if (gameObject.GetComponent<engine::EdgeCollider2D>()) return ColliderType::Edge;
    if (gameObject.GetComponent<engine::BoxCollider2D>()) return ColliderType::Box;
    if (gameObject.GetComponent<engine::CircleCollider2D>()) return ColliderType::Circle;
    if (gameObject.GetComponent<engine::CapsuleCollider2D>()) return ColliderType::Capsule;
    return ColliderType::None;
}

// Corners run clockwise from the lower left, in the collider's own space with its offset added.
// Size (2, 4) and offset (1, 0) give (0, -2), (0, 2), (2, 2), (2, -2).
Polygon2DPtr Polygon2D::CreateFromBoxCollider(const engine::BoxCollider2D& box) {
    const engine::Vector2 h = box.size() * 0.5f;
    const engine::Vector2 o = box.offset();
    auto poly = MakePolygon();
    poly->AddPoint(Point(engine::Vector2(-h.x, -h.y) + o));
    poly->AddPoint(Point(engine::Vector2(-h.x, h.y) + o));
    poly->AddPoint(Point(engine::Vector2(h.x, h.y) + o));
    poly->AddPoint(Point(engine::Vector2(h.x, -h.y) + o));
    return poly;
}

Polygon2DPtr Polygon2D::CreateFromCircleCollider(const engine::CircleCollider2D& circle, int pointsCount) {
    return Ring(SegmentCount(pointsCount, "CreateFromCircleCollider"), circle.radius(), circle.offset(),
                "CreateFromCircleCollider");
}

// Traces two half circles, each pushed away from the centre by d along the capsule's long axis;
// the straight sides are simply the gaps between the last point of one cap and the first of the
// other. Angles grow, so the outline runs counter-clockwise, opposite to the box outline.
Polygon2DPtr Polygon2D::CreateFromCapsuleCollider(const engine::CapsuleCollider2D& capsule, int pointsCount) {
    const char* caller = "CreateFromCapsuleCollider";
    auto poly = MakePolygon();
    const int n = SegmentCount(pointsCount, caller);
    // Leaves before the step is computed, since a count of 0 would divide by zero. A count of 24
    // gives steps of 15 degrees.
    if (n <= 0) return poly;
    const float step = 360.0f / static_cast<float>(n);
    const engine::Vector2 size = capsule.size();
    const engine::Vector2 h = size * 0.5f;
    const engine::Vector2 o = capsule.offset();
    const engine::Transform* t = capsule.transform();
    const engine::Vector3 scale = t ? t->localScale() : engine::Vector3(1.0f);
    const auto add = [&](float x, float y) { poly->AddPoint(Point(x + o.x, y + o.y)); };

    switch (capsule.direction()) {
        case engine::CapsuleDirection2D::Vertical: {
            const float r = h.x * (scale.x / scale.y);
            // A zero y scale makes the ratio infinite or NaN, which would otherwise spread into
            // each point of the outline.
            if (!std::isfinite(r)) {
                engine::Log::Errorf(
                    "Polygon2D.{}: scale ({}, {}) gives no finite radius; made an empty polygon", caller,
                    scale.x, scale.y);
                return poly;
            }
            // Half the length between the cap centres. Size (2, 6) with equal x and y scale gives
            // r = 1 and d = 2, so the top point lies at y = 3, half the height. A capsule no
            // taller than wide gets d = 0, and both caps then share one centre.
            const float d = size.x < size.y ? (size.y - size.x) / 2.0f : 0.0f;
            float a = WalkDegrees(0.0f, step, 180.0f, true, caller, [&](float deg) {
                const float rad = deg * kDegToRad;
                add(std::cos(rad) * r, d + std::sin(rad) * r);
            });
            // Goes on from the angle the first walk returned, so the second cap carries on the
            // same sequence of steps.
            WalkDegrees(a, step, 360.0f, false, caller, [&](float deg) {
                const float rad = deg * kDegToRad;
                add(std::cos(rad) * r, std::sin(rad) * r - d);
            });
            return poly;
        }
        case engine::CapsuleDirection2D::Horizontal: {
            const float r = h.y;
            // The same split turned on its side: the right cap is walked from -90 degrees and the
            // left one up to 270.
            const float d = size.y < size.x ? (size.x - size.y) / 2.0f : 0.0f;
            float a = WalkDegrees(-90.0f, step, 90.0f, true, caller, [&](float deg) {
                const float rad = deg * kDegToRad;
                add(d + std::cos(rad) * r, std::sin(rad) * r);
            });
            WalkDegrees(a, step, 270.0f, false, caller, [&](float deg) {
                const float rad = deg * kDegToRad;
                add(std::cos(rad) * r - d, std::sin(rad) * r);
            });
            return poly;
        }
    }
    return poly;
}

Polygon2DPtr Polygon2D::CreateFromEdgeCollider(const engine::EdgeCollider2D* edge) {
    auto poly = MakePolygon();
    // A missing collider gives an empty polygon without an error line.
    if (!edge) return poly;
    for (const engine::Vector2& p : edge->points()) poly->AddPoint(Point(p + edge->offset()));
    return poly;
}

}  // namespace geometry
