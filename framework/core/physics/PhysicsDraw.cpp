/*
 * Update takes the ray from the transform, then runs the casts that are switched on; both report
 * through Keep into the same two result fields. With both switched off nothing writes those
 * fields, so the last result stays.
 */
#include "framework/core/physics/PhysicsDraw.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(PhysicsDraw);

PhysicsDraw& PhysicsDraw::I() {
    if (!mI) {
        engine::GameObject* g = engine::GameObject::Create("PhysicsDraw");
        mI = g->AddComponent<PhysicsDraw>();
        engine::GameObject::DontDestroyOnLoad(g);
    }
    return *mI;
}

// Declares the settings only; the ray and the current hit are worked out again while the probe
// runs.
void PhysicsDraw::Fields(engine::FieldVisitor& v) {
    v.Field("isSphereCast", isSphereCast);
    v.Field("sphereRadius", sphereRadius);
    v.Field("maxDistance", maxDistance);
    v.Field("isBoxCast", isBoxCast);
    v.Field("halfExtens", halfExtens);
    v.Field("boxQuater", boxQuater);
    v.Field("layerMask", layerMask);
}

void PhysicsDraw::Update() {
    // Both casts read origin and direction, so these are refreshed first.
    origin = transform()->position();
    direction = transform()->forward();
    SphereCastSus();
    // Running last, a box miss also wipes a sphere hit: a sphere hit at 3 followed by a box miss
    // with maxDistance 10 leaves no object and the distance 10.
    BoxCastSus();
}

void PhysicsDraw::SphereCastSus() {
    if (!isSphereCast) return;
    engine::RaycastHit h;
    Keep(engine::Physics::SphereCast(origin, sphereRadius, direction, h, maxDistance, layerMask), h);
}

void PhysicsDraw::BoxCastSus() {
    if (!isBoxCast) return;
    engine::RaycastHit h;
    Keep(engine::Physics::BoxCast(origin, halfExtens, direction, h, boxQuater, maxDistance, layerMask), h);
}

// Reads h only on a hit.
void PhysicsDraw::Keep(bool hit, const engine::RaycastHit& h) {
    if (hit) {
        currentHitObject = h.collider->gameObject();
        currentHitDistance = h.distance;
    } else {
        currentHitObject = nullptr;
        currentHitDistance = maxDistance;
    }
}

}  // namespace Corvane
