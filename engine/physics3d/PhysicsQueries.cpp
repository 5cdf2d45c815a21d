// Ray and shape casts of Physics.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/internal/PhysicsState.h"

namespace engine {
namespace {

// Default casts pass an infinite maxDistance. Capping the reach keeps the end point finite, since
// a zero direction component times infinity would be NaN. Colliders farther away than this are not
// found.
constexpr float kLongestCast = 1e6f;

// The nearest accepted hit; Bullet prunes by the fraction it is given back.
struct RayCollector : btCollisionWorld::RayResultCallback {
    const Physics::State& s;
    int mask;
    RaycastHit hit;
    RayCollector(const Physics::State& st, int m) : s(st), mask(m) {}
    // Lets every broadphase proxy through, so Bullet's group filter does not decide here; Accepts
    // applies the layer mask to each collider instead.
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound shape Bullet reports the index of the child that was hit in
        // m_triangleIndex. Without shape info the index is -1.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = Physics::State::ColliderOf(r.m_collisionObject, child);
        // Returning the unchanged fraction for a refused collider keeps the ray at its present
        // length, so colliders behind it can still be found.
        if (!s.Accepts(c, mask) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        hit.collider = c;
        hit.normal = FromBt(normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        return m_closestHitFraction;
    }
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    const Physics::State& s;
    int mask;
    RaycastHit hit;
    SweepCollector(const Physics::State& st, int m) : s(st), mask(m) {}
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = Physics::State::ColliderOf(r.m_hitCollisionObject, child);
        // Shapes overlapping the start are not hits.
        if (!s.Accepts(c, mask) || !(r.m_hitFraction > 0.0f) || r.m_hitFraction >= m_closestHitFraction)
            return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        hit.collider = c;
        // Despite its name, m_hitPointLocal is in world space for a convex sweep, so it needs no
        // transform, while the normal may need one.
        hit.point = FromBt(r.m_hitPointLocal);
        hit.normal = FromBt(normalInWorldSpace ? r.m_hitNormalLocal
                                               : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                     r.m_hitNormalLocal);
        return m_closestHitFraction;
    }
};

// Checks a cast's arguments; the reach along the unit direction, or 0 when
// there is nothing to cast.
float Reach(const Vector3& origin, const Vector3& direction, float maxDistance, const char* query) {
    // Only NaN is refused for maxDistance; infinity passes and is cut to kLongestCast below.
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(maxDistance)) {
        Log::Errorf("Physics.{}: arguments must be finite", query);
        return 0.0f;
    }
    // A zero direction or a distance of zero or less ends the cast without a log. It also keeps
    // callers from normalizing a zero vector, because they stop when the reach is 0.
    if (!(glm::length(direction) > 0.0f) || !(maxDistance > 0.0f)) return 0.0f;
    return std::min(maxDistance, kLongestCast);
}

// Turns a collector's result into the caller's hit. The fraction is relative to the reach: 0.25 of
// a reach of 50 gives a distance of 12.5. For a sweep this is how far the shape's centre
// travelled, not the distance to the contact point.
bool Finish(RaycastHit& out, RaycastHit hit, float fraction, float reach) {
    if (!hit.collider) {
        out = RaycastHit{};
        return false;
    }
    hit.rigidbody = hit.collider->attachedRigidbody();
    hit.transform = hit.collider->transform();
    hit.distance = fraction * reach;
    out = hit;
    return true;
}

// Shared by the sphere and box casts. The shape keeps one orientation at both ends, so it slides
// without turning. Sync comes after the argument check and before the test, so the sweep meets
// current poses and a refused cast leaves the world alone.
bool Sweep(const btConvexShape& shape, const Vector3& origin, const Quaternion& orientation,
           const Vector3& direction, RaycastHit& out, float maxDistance, int layerMask, const char* query) {
    out = RaycastHit{};
    const float reach = Reach(origin, direction, maxDistance, query);
    if (!(reach > 0.0f)) return false;
    auto& s = Physics::Get().state();
    s.Sync();
    const Vector3 end = origin + glm::normalize(direction) * reach;
    SweepCollector sc(s, layerMask);
    s.world.convexSweepTest(&shape, PoseOf(origin, orientation), PoseOf(end, orientation), sc);
    return Finish(out, sc.hit, sc.m_closestHitFraction, reach);
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    hit = RaycastHit{};
    const float reach = Reach(origin, direction, maxDistance, "Raycast");
    if (!(reach > 0.0f)) return false;
    auto& s = Get().state();
    s.Sync();
    const Vector3 dir = glm::normalize(direction);
    RayCollector rc(s, layerMask);
    s.world.rayTest(ToBt(origin), ToBt(origin + dir * reach), rc);
    // The collector keeps no point, so it is worked out from the fraction: from (0, 1, 0) along +x
    // with a reach of 20, a fraction of 0.3 gives (6, 1, 0). On a miss the fraction is still 1 and
    // Finish discards this point.
    rc.hit.point = origin + dir * (rc.m_closestHitFraction * reach);
    return Finish(hit, rc.hit, rc.m_closestHitFraction, reach);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask) {
    if (!std::isfinite(radius) || !(radius > 0.0f)) {
        Log::Errorf("Physics.SphereCast: radius must be positive and finite (got {})", radius);
        hit = RaycastHit{};
        return false;
    }
    const btSphereShape sphere(radius);
    return Sweep(sphere, origin, QuaternionIdentity(), direction, hit, maxDistance, layerMask, "SphereCast");
}

bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      RaycastHit& hit, const Quaternion& orientation, float maxDistance, int layerMask) {
    if (!IsFinite(halfExtents) || !(halfExtents.x > 0.0f && halfExtents.y > 0.0f && halfExtents.z > 0.0f) ||
        !std::isfinite(glm::length(orientation)) || !(glm::length(orientation) > 0.0f)) {
        Log::Error(
            "Physics.BoxCast: half extents must be positive and finite, the orientation a finite rotation");
        hit = RaycastHit{};
        return false;
    }
    btBoxShape box(ToBt(halfExtents));
    // The default margin could exceed a thin box. A smallest half extent of 0.02 gets a margin of
    // 0.01, while 0.5 gets 0.04.
    SetBoxMargin(box, halfExtents);
    // The length was checked to be above zero, so normalizing cannot divide by zero.
    return Sweep(box, center, glm::normalize(orientation), direction, hit, maxDistance, layerMask, "BoxCast");
}

}  // namespace engine
