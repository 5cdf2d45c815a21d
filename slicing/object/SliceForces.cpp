/*
 * Pushes the pieces of a finished slice with physics forces. The public calls are thin: the linear
 * ones go to Straight, the complex ones to FreeHand and the explode ones to Explosion. Each helper
 * works out a direction from points and applies the force through ForEachBody, so pieces without a
 * Rigidbody2D are passed over. The Slice2D must already hold its piece objects and, for the first
 * two helpers, its collision points.
 */
#include "slicing/object/SliceForces.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "geometry/adapters/Physics2DHelper.h"
#include "geometry/shapes/Polygon2DList.h"

namespace slicing {

namespace {

// The angle is in radians; angle 0 with amount 5 gives (5, 0).
engine::Vector2 Push(float angle, float amount) {
    return {std::cos(angle) * amount, std::sin(angle) * amount};
}

float Direction(const geometry::Vector2D& from, const geometry::Vector2D& to) {
    return static_cast<float>(geometry::Vector2D::Atan2(to, from));
}

// Each piece that has a body, in the order of the result.
template <class F>
void ForEachBody(geometry::Slice2D& slice, F&& f) {
    if (!slice.pieceObjects) return;
    // Walks a copy of the list, so the loop does not depend on pieceObjects staying unchanged
    // while f runs.
    for (const auto& handle : geometry::GameObjectList(*slice.pieceObjects)) {
        engine::GameObject* piece = handle.get();
        if (!piece) continue;
        if (auto* body = piece->GetComponent<engine::Rigidbody2D>()) f(*piece, body);
    }
}

void Straight(geometry::Slice2D& slice, float forceAmount, bool reversed) {
    if (slice.slice.size() < 2 || !slice.slice[0] || !slice.slice[1]) return;
    const geometry::Vector2D& a = *slice.slice[0];
    const geometry::Vector2D& b = *slice.slice[1];
    // A trail passes its two points the other way round, which swaps the arguments of Atan2.
    const engine::Vector2 force = Push(reversed ? Direction(b, a) : Direction(a, b), forceAmount);
    ForEachBody(slice, [&](engine::GameObject&, engine::Rigidbody2D* body) {
        // The full force goes on at each collision point: two points give a body two pushes of
        // forceAmount.
        for (const auto& p : slice.GetCollisions())
            if (p) geometry::Physics2DHelper::AddForceAtPosition(body, force, p->ToVector2());
    });
}

void FreeHand(geometry::Slice2D& slice, float forceAmount) {
    const geometry::PointList& points = slice.GetCollisions();
    // Each push is scaled down by the number of points: five points make four pushes of 0.4 times
    // forceAmount each. With no points the quotient is never used, as the loop makes no pass.
    const float scale = 2.0f / static_cast<float>(points.size());
    ForEachBody(slice, [&](engine::GameObject&, engine::Rigidbody2D* body) {
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const geometry::Vector2D& p = *points[i];
            const geometry::Vector2D& q = *points[i + 1];
            // Each push lands halfway between two neighbouring points of the path.
            const engine::Vector2 middle{static_cast<float>(p.x + q.x) / 2.0f,
                                         static_cast<float>(p.y + q.y) / 2.0f};
            geometry::Physics2DHelper::AddForceAtPosition(body, Push(Direction(p, q), forceAmount) * scale,
                                                          middle);
        }
    });
}

void Explosion(geometry::Slice2D& slice, float forceAmount, const geometry::Vector2D& point) {
    ForEachBody(slice, [&](engine::GameObject& piece, engine::Rigidbody2D* body) {
        const engine::Vector3 position = piece.transform()->position();
        const float angle = Direction(geometry::Vector2D(position.x, position.y), point);
        const geometry::PolygonList outlines = geometry::Polygon2DList::CreateFromSceneObject(piece);
        // Leaves only this piece without a push; the next one is still handled.
        if (outlines.empty() || !outlines.front()) return;
        // The bounds are local to the piece: the force goes on at their world place.
        const engine::Vector2 centre = outlines.front()->GetBounds().center();
        const engine::Vector3 at = piece.transform()->TransformPoint(engine::Vector3(centre, 0.0f));
        geometry::Physics2DHelper::AddForceAtPosition(body, Push(angle, forceAmount), {at.x, at.y});
    });
}

}  // namespace

void SliceForces::LinearSlice(geometry::Slice2D& slice, float forceAmount) {
    Straight(slice, forceAmount, false);
}

void SliceForces::LinearTrail(geometry::Slice2D& slice, float forceAmount) {
    Straight(slice, forceAmount, true);
}

void SliceForces::ComplexSlice(geometry::Slice2D& slice, float forceAmount) {
    FreeHand(slice, forceAmount);
}

// Walking with the previous point gives the same pairs as ComplexSlice.
void SliceForces::ComplexTrail(geometry::Slice2D& slice, float forceAmount) {
    FreeHand(slice, forceAmount);
}

void SliceForces::ExplodeByPoint(geometry::Slice2D& slice, float forceAmount,
                                 const geometry::Vector2D& point) {
    Explosion(slice, forceAmount, point);
}

void SliceForces::ExplodeInPoint(geometry::Slice2D& slice, float forceAmount,
                                 const geometry::Vector2D& point) {
    Explosion(slice, forceAmount, point);
}

}  // namespace slicing
