// Built-in shapes and the outlines of the engine's 2D colliders. Angles are
// degrees summed in single precision, as the engine's own values are.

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
#include "geometry/Math2D.h"
#include "geometry/Polygon2D.h"

namespace geometry {

namespace {

// Pi / 180 as a float. Float times float stays float, so std::cos and std::sin use their float
// overloads and no step of an angle is rounded as a double.
constexpr float kDegToRad = 0.017453292f;

// The arithmetic is done in float by the caller. Widening to double here is exact, so each stored
// coordinate keeps its single-precision rounding.
Vector2DPtr Point(float x, float y) {
    return std::make_shared<Vector2D>(static_cast<double>(x), static_cast<double>(y));
}
Vector2DPtr Point(const engine::Vector2& p) {
    return std::make_shared<Vector2D>(p);
}

// The step count of a round outline: `pointsCount`, or the default when it
// is not positive. 0 (with an error line) when neither is usable.
int SegmentCount(int pointsCount, const char* caller) {
    // The default gets the same test as the argument, since a default of zero or less would end in
    // a division by zero or a backward step.
    const int n = pointsCount > 0 ? pointsCount : Polygon2D::defaultCircleSegments;
    if (n <= 0) {
        engine::Log::Errorf("Polygon2D.{}: segment count {} must be positive; made an empty polygon", caller,
                            n);
        return 0;
    }
    return n;
}

// Calls add(a) for a = start, start + step, ... while a < end (once even
// past the end when atLeastOnce), summing in single precision. Returns the
// angle after the walk. A sum too fine to grow any more ends the walk.
template <class Add>
float WalkDegrees(float a, float step, float end, bool atLeastOnce, const char* caller, Add add) {
    bool first = atLeastOnce;
    while (first || a < end) {
        first = false;
        add(a);
        const float next = a + step;
        // Written as a negation so that a NaN sum, a zero step and a negative step end the walk
        // too. Between 256 and 512 floats lie about 0.00003 apart, so a step below half of that is
        // rounded away and the loop would never end.
        if (!(next > a)) {
            engine::Log::Errorf(
                "Polygon2D.{}: a step of {} degrees no longer moves the angle at {}; outline cut short",
                caller, step, a);
            // Returning end rather than a lets a second walk that starts from the result begin at
            // its own arc and not repeat this one.
            return end;
        }
        a = next;
    }
    // This is the first angle that was not added. With a step of 72 and an end of 180 the walk
    // adds 0, 72 and 144 and returns 216, where a following walk can go on without a gap or a
    // repeat.
    return a;
}

// Points (cos a, sin a) * radius + offset for a = 0 and on by 360 / n.
Polygon2DPtr Ring(int n, float radius, const engine::Vector2& offset, const char* caller) {
    // Runs counter-clockwise from (radius + offset.x, offset.y) for a positive radius. The number
    // of points follows the float sum and not n itself: where 360 / n is not exact, the sum may
    // stop just short of 360 and add one more point close to the first.
    auto poly = std::make_shared<Polygon2D>();
    if (n <= 0) return poly;
    const float step = 360.0f / static_cast<float>(n);
    WalkDegrees(0.0f, step, 360.0f, false, caller, [&](float a) {
        const float rad = a * kDegToRad;
        poly->AddPoint(Point(std::cos(rad) * radius + offset.x, std::sin(rad) * radius + offset.y));
    });
    return poly;
}

// Corners at a = first, first + step, ... below 360 degrees.
Polygon2DPtr Regular(float first, float step, float size) {
    // The start angle and both steps used with this are whole numbers, which floats add exactly,
    // so the corner count does not depend on rounding.
    auto poly = std::make_shared<Polygon2D>();
    WalkDegrees(first, step, 360.0f, false, "Create", [&](float a) {
        const float rad = a * kDegToRad;
        poly->AddPoint(Point(std::cos(rad) * size, std::sin(rad) * size));
    });
    return poly;
}

}  // namespace

Polygon2DPtr Polygon2D::Create(PolygonType type, float size) {
    switch (type) {
        case PolygonType::Square:
            // The size is half a side here, so 1 gives a square 2 units wide. For the other shapes
            // it is the distance from the centre to a corner.
            return CreateFromRect({size, size});
        case PolygonType::Circle:
            return Ring(SegmentCount(0, "Create"), size, {0.0f, 0.0f}, "Create");
        case PolygonType::Pentagon: {
            auto poly = std::make_shared<Polygon2D>();
            // Corners at 90, 162, 234, 306 and 18 degrees, counter-clockwise from the top.
            // Mirrored corners differ in the last digits of their factors, so merging the literals
            // would shift the outline slightly.
            poly->AddPoint(Point(0.0f, size));
            poly->AddPoint(Point(-0.9510565f * size, 0.309017f * size));
            poly->AddPoint(Point(-0.5877852f * size, -0.8090171f * size));
            poly->AddPoint(Point(0.5877854f * size, -0.8090169f * size));
            poly->AddPoint(Point(0.9510565f * size, 0.3090171f * size));
            return poly;
        }
        case PolygonType::Hexagon:
            // Corners at 1, 61, 121, 181, 241 and 301 degrees; the next angle, 361, ends the walk.
            return Regular(1.0f, 60.0f, size);
        case PolygonType::Nonagon:
            // Corners at 1, 41, 81 and on to 321 degrees, nine in all.
            return Regular(1.0f, 40.0f, size);
    }
    return std::make_shared<Polygon2D>();
}

// Takes half extents: (2, 1) gives a rectangle 4 wide and 2 high around the origin. With both
// positive the corners run counter-clockwise from the lower left.
Polygon2DPtr Polygon2D::CreateFromRect(const engine::Vector2& size) {
    auto poly = std::make_shared<Polygon2D>();
    poly->AddPoint(Point(-size.x, -size.y));
    poly->AddPoint(Point(size.x, -size.y));
    poly->AddPoint(Point(size.x, size.y));
    poly->AddPoint(Point(-size.x, size.y));
    return poly;
}

Polygon2DPtr Polygon2D::CreateFromCamera(const engine::Camera* /*camera*/) {
    const engine::Camera* view = engine::Camera::main();
    if (!view) {
        engine::Log::Error("Polygon2D.CreateFromCamera: there is no main camera; made an empty polygon");
        return std::make_shared<Polygon2D>();
    }
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    // The height is a divisor below, so it must be ruled out as zero before the aspect ratio is
    // taken.
    if (width <= 0 || height <= 0) {
        engine::Log::Errorf("Polygon2D.CreateFromCamera: screen size {}x{} is empty; made an empty polygon",
                            width, height);
        return std::make_shared<Polygon2D>();
    }
    // The orthographic size is half the view's height, which fits the half extents of
    // CreateFromRect. At 1920x1080 with a size of 5 the corners lie at about 8.89 and 5 either
    // side of the origin; the camera's position is not added.
    const float h = view->orthographicSize;
    return CreateFromRect({h * (static_cast<float>(width) / static_cast<float>(height)), h});
}

Polygon2DPtr Polygon2D::GenerateShadow(const Polygon2D& poly, float sunDirection, float height) {
    if (poly.points->size() < 2) {
        engine::Log::Errorf(
            "Polygon2D.GenerateShadow: the outline has {} points, at least 2 are needed; made an "
            "empty polygon",
            poly.points->size());
        return std::make_shared<Polygon2D>();
    }
    auto list = std::make_shared<PointList>();
    for (const Vector2DPtr& p : *poly.points) {
        // Push moves a point in place, so it works on a copy; otherwise the caller's outline would
        // move. The unpushed points go into the list as the same shared objects.
        Vector2DPtr pushed = p->Copy();
        pushed->Push(sunDirection, height);
        list->push_back(std::move(pushed));
        list->push_back(p);
    }
    PointListPtr hull = Math2D::GetConvexHull(list);
    // A null hull becomes an empty list, so the result has a point list in either case.
    return std::make_shared<Polygon2D>(hull ? hull : std::make_shared<PointList>());
}

// The order of the tests decides when an object carries several colliders: one with a box and a
// circle counts as Box.
Polygon2D::ColliderType Polygon2D::GetColliderType(const engine::GameObject& gameObject) {
    if (gameObject.GetComponent<engine::PolygonCollider2D>()) return ColliderType::Polygon;
    if (gameObject.GetComponent<engine::EdgeCollider2D>()) return ColliderType::Edge;
    if (gameObject.GetComponent<engine::BoxCollider2D>()) return ColliderType::Box;
    if (gameObject.GetComponent<engine::CircleCollider2D>()) return ColliderType::Circle;
    if (gameObject.GetComponent<engine::CapsuleCollider2D>()) return ColliderType::Capsule;
    return ColliderType::None;
}

Polygon2DPtr Polygon2D::CreateFromBoxCollider(const engine::BoxCollider2D& box) {
    const engine::Vector2 h = box.size() * 0.5f;
    const engine::Vector2 o = box.offset();
    auto poly = std::make_shared<Polygon2D>();
    // Clockwise from the lower left, the opposite turn to CreateFromRect. Size (2, 4) with offset
    // (1, 0) gives (0, -2), (0, 2), (2, 2), (2, -2).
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

Polygon2DPtr Polygon2D::CreateFromCapsuleCollider(const engine::CapsuleCollider2D& capsule, int pointsCount) {
    const char* caller = "CreateFromCapsuleCollider";
    auto poly = std::make_shared<Polygon2D>();
    const int n = SegmentCount(pointsCount, caller);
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
            // A zero scale.y gives infinity, or NaN when scale.x is zero too; this test catches
            // both before any point is made.
            if (!std::isfinite(r)) {
                engine::Log::Errorf(
                    "Polygon2D.{}: scale ({}, {}) gives no finite radius; made an empty polygon", caller,
                    scale.x, scale.y);
                return poly;
            }
            // Distance of each cap's centre from the middle. Size (1, 3) with equal scales gives r
            // = 0.5 and d = 1, so the top reaches 1.5, half the height. When the width is not
            // below the height, d is 0 and both caps lie on one circle.
            const float d = size.x < size.y ? (size.y - size.x) / 2.0f : 0.0f;
            float a = WalkDegrees(0.0f, step, 180.0f, true, caller, [&](float deg) {
                const float rad = deg * kDegToRad;
                add(std::cos(rad) * r, d + std::sin(rad) * r);
            });
            // Goes on from the angle the top cap stopped at, so the steps stay even across both
            // caps. The straight sides are simply the edges between one cap's last point and the
            // next cap's first.
            WalkDegrees(a, step, 360.0f, false, caller, [&](float deg) {
                const float rad = deg * kDegToRad;
                add(std::cos(rad) * r, std::sin(rad) * r - d);
            });
            return poly;
        }
        case engine::CapsuleDirection2D::Horizontal: {
            const float r = h.y;
            const float d = size.y < size.x ? (size.x - size.y) / 2.0f : 0.0f;
            // The right cap starts at its lowest point. With four segments it takes -90 and 0, and
            // the left cap takes 90 and 180, because an arc's end angle belongs to the next arc.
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
    auto poly = std::make_shared<Polygon2D>();
    if (!edge) return poly;
    // Keeps the collider's point order and shifts each point by the offset, still in local space.
    for (const engine::Vector2& p : edge->points()) poly->AddPoint(Point(p + edge->offset()));
    return poly;
}

}  // namespace geometry
