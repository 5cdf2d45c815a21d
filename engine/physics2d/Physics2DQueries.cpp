// Ray and overlap queries of Physics2D.

#include <algorithm>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/internal/Physics2DState.h"

namespace engine {
namespace {

// Cast cuts longer distances, the default infinity included, to this length so that the ray's end
// point stays finite; colliders farther away are not reported.
constexpr float kLongestRay = 1e6f;

// The filter that the ray and overlap queries share. It drops a fixture with no collider or one
// being destroyed, then sensors when trigger queries are off, then tests the bit of the collider's
// layer. With DefaultRaycastLayers (~4), layer 2 gives (~4 >> 2) & 1 = 0 and is skipped, while
// layer 3 gives 1 and passes.
bool Accepts(const Physics2D::State& s, const b2Fixture* f, int layerMask) {
    const Collider2D* c = Physics2D::State::ColliderOf(f);
    if (!c || c->IsDestroying()) return false;
    if (f->IsSensor() && !s.queriesHitTriggers) return false;
    return (layerMask >> Physics2D::State::LayerOf(c)) & 1;
}

struct RayCollector : b2RayCastCallback {
    const Physics2D::State& s;
    int mask;
    bool all;
    std::vector<std::pair<float, RaycastHit2D>> hits;
    RayCollector(const Physics2D::State& st, int m, bool a) : s(st), mask(m), all(a) {}
    // The returned value steers Box2D: -1 ignores this fixture, 1 goes on with the whole ray, and
    // the fraction clips the ray here so that only nearer fixtures can follow. Even when clipping,
    // several hits may pile up, since fixtures do not arrive in order of distance. The hit's
    // distance stays unset, because only Cast knows the ray's length.
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (!Accepts(s, f, mask)) return -1.0f;
        RaycastHit2D h;
        h.collider = Physics2D::State::ColliderOf(f);
        h.rigidbody = h.collider->attachedRigidbody();
        h.transform = h.collider->transform();
        h.point = FromB2(point);
        h.normal = FromB2(normal);
        h.fraction = fraction;
        hits.emplace_back(fraction, h);
        return all ? 1.0f : fraction;
    }
};

// Candidates whose bounding boxes overlap, each once, in the world's
// collider order so that results do not depend on Box2D's tree.
struct BoxCollector : b2QueryCallback {
    std::vector<b2Fixture*> fixtures;
    bool ReportFixture(b2Fixture* f) override {
        fixtures.push_back(f);
        return true;
    }
};

// Walks the world's list rather than the set, whose order would depend on pointer hashes. The cost
// grows with the number of colliders in the world, not with the number found.
std::vector<Collider2D*> Ordered(const Physics2D::State& s, const std::unordered_set<Collider2D*>& found) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : s.colliders)
        if (found.count(c)) out.push_back(c);
    return out;
}

// Works in two passes: the bounding box picks candidates cheaply, then the accepted ones get an
// exact shape test. The query shape must have a single child, as circles and polygons do, because
// only its child 0 is tested.
std::vector<Collider2D*> OverlapShape(const b2Shape& shape, const b2Transform& xf, int mask) {
    auto& s = Physics2D::Get().state();
    // Must come before the tree query, or moved transforms and edited colliders would be tested in
    // their old state.
    s.Sync();
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    BoxCollector q;
    s.world.QueryAABB(&q, box);
    std::unordered_set<Collider2D*> found;
    for (b2Fixture* f : q.fixtures) {
        if (!Accepts(s, f, mask)) continue;
        const b2Shape* other = f->GetShape();
        // A chain shape has one child per edge, so each is tried until one overlaps.
        for (int i = 0; i < other->GetChildCount(); ++i)
            if (b2TestOverlap(&shape, 0, other, i, xf, f->GetBody()->GetTransform())) {
                found.insert(Physics2D::State::ColliderOf(f));
                break;
            }
    }
    return Ordered(s, found);
}

bool FiniteInputs(std::initializer_list<float> values, const char* query) {
    for (float v : values)
        if (!std::isfinite(v)) {
            Log::Errorf("Physics2D.{}: arguments must be finite", query);
            return false;
        }
    return true;
}

std::vector<RaycastHit2D> Cast(const Vector2& origin, const Vector2& direction, float distance, int mask,
                               bool all) {
    std::vector<RaycastHit2D> out;
    // Distance is checked apart from the other values, for NaN only, because infinity is a valid
    // distance here.
    if (!FiniteInputs({origin.x, origin.y, direction.x, direction.y}, "Raycast") || std::isnan(distance))
        return out;
    const float len = glm::length(direction);
    // A zero direction or a distance of zero or less is an ordinary miss, with no error line.
    if (!(len > 0.0f) || !(distance > 0.0f)) return out;
    const float reach = std::min(distance, kLongestRay);
    // The direction is normalised first, so its length does not affect the reach. From (0, 0)
    // along (0, 2) with distance 10, the ray ends at (0, 10).
    const Vector2 end = origin + direction / len * reach;
    auto& s = Physics2D::Get().state();
    s.Sync();
    RayCollector rc(s, mask, all);
    s.world.RayCast(&rc, ToB2(origin), ToB2(end));
    std::sort(rc.hits.begin(), rc.hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::unordered_set<Collider2D*> seen;
    for (auto& [fraction, h] : rc.hits) {
        // A collider made of several fixtures can be hit more than once; after the sort the first
        // entry is its nearest hit, and the rest are dropped.
        if (!seen.insert(h.collider).second) continue;
        // Fractions run from 0 to 1 along the clamped ray, so 0.25 of a reach of 10 is a distance
        // of 2.5.
        h.distance = fraction * reach;
        out.push_back(h);
        if (!all) break;
    }
    return out;
}

}  // namespace

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                int layerMask) {
    auto hits = Cast(origin, direction, distance, layerMask, false);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance, int layerMask) {
    return Cast(origin, direction, distance, layerMask, true);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vector2& point, int layerMask) {
    if (!FiniteInputs({point.x, point.y}, "OverlapPoint")) return {};
    auto& s = Get().state();
    s.Sync();
    b2AABB box;
    // The small margin only widens the search for candidates; TestPoint still decides on the exact
    // point. Box2D's edge and chain shapes contain no point, so they never match here.
    box.lowerBound = ToB2(point) - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = ToB2(point) + b2Vec2(1e-4f, 1e-4f);
    BoxCollector q;
    s.world.QueryAABB(&q, box);
    std::unordered_set<Collider2D*> found;
    for (b2Fixture* f : q.fixtures)
        if (Accepts(s, f, layerMask) && f->TestPoint(ToB2(point))) found.insert(State::ColliderOf(f));
    return Ordered(s, found);
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    // The first in the world's collider order, which says nothing about which one is closest; the
    // other single-result overlaps choose the same way.
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Vector2& point, float radius, int layerMask) {
    if (!FiniteInputs({point.x, point.y, radius}, "OverlapCircle")) return {};
    b2CircleShape c;
    // A negative radius is treated as 0.
    c.m_radius = std::max(radius, 0.0f);
    b2Transform xf(ToB2(point), b2Rot(0.0f));
    return OverlapShape(c, xf, layerMask);
}

Collider2D* Physics2D::OverlapCircle(const Vector2& point, float radius, int layerMask) {
    auto all = OverlapCircleAll(point, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(const Vector2& point, const Vector2& size, float angle,
                                                  int layerMask) {
    if (!FiniteInputs({point.x, point.y, size.x, size.y, angle}, "OverlapBox")) return {};
    b2PolygonShape box;
    // SetAsBox takes half extents, so a size of (4, -2) becomes 2 and 1. The lower limit keeps a
    // flat or empty box from turning into a degenerate polygon.
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, 1e-4f), std::max(std::fabs(size.y) * 0.5f, 1e-4f));
    b2Transform xf(ToB2(point), b2Rot(angle * Mathf::Deg2Rad));
    return OverlapShape(box, xf, layerMask);
}

Collider2D* Physics2D::OverlapBox(const Vector2& point, const Vector2& size, float angle, int layerMask) {
    auto all = OverlapBoxAll(point, size, angle, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapAreaAll(const Vector2& a, const Vector2& b, int layerMask) {
    // The corners may come in any order: (3, 1) and (1, 5) give centre (2, 3) and size (2, 4).
    // Input that is not finite is reported under OverlapBox.
    return OverlapBoxAll((a + b) * 0.5f, glm::abs(b - a), 0.0f, layerMask);
}

Collider2D* Physics2D::OverlapArea(const Vector2& a, const Vector2& b, int layerMask) {
    auto all = OverlapAreaAll(a, b, layerMask);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
