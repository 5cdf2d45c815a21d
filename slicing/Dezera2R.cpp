/*
 * Connects a sliceable object to its shape, declares its settings as fields, and finds its physics
 * body and the joints attached to that body. Awake gives the shape its owner, and OnCloned gives a
 * clone members that Fields does not declare.
 */
#include "slicing/Dezera2R.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace slicing {

ENGINE_REGISTER_COMPONENT(Dezera2R);

void Dezera2R::Awake() { shape->SetDezera2R(this); }

void Dezera2R::Fields(engine::FieldVisitor& v) {
    v.Field("textureType", textureType);
    v.Field("slicingLayer", slicingLayer);
    v.Field("colliderType", colliderType);
    materialSettings->Fields(v);
    v.Field("shapeType", shapeType);
    // The limit is visited through its pointer, as are the material settings and the anchors list,
    // so none of them may be null here.
    v.Field("limitEnabled", limit->enabled);
    v.Field("limitCounter", limit->counter);
    v.Field("limitMaxSlices", limit->maxSlices);
    v.Field("instantiateMethod", instantiateMethod);
    v.Field("centerOfSlice", centerOfSlice);
    v.Field("recalculateMass", recalculateMass);
    v.Field("anchors", anchors);
    v.Field("supportJoints", supportJoints);
    v.Field("afterSliceRemoveOrigin", afterSliceRemoveOrigin);
    v.Field("anchorsList", *anchorsList);
    v.Field("anchorType", anchorType);
}

void Dezera2R::OnCloned(const engine::Component& source) {
    // What the field declaration cannot carry is shared, as a shallow copy
    // would share it.
    const auto& origin = static_cast<const Dezera2R&>(source);
    // These assignments share the objects instead of duplicating them: a change to the anchor
    // lists made through the clone is seen by the origin too.
    spriteRenderer = origin.spriteRenderer;
    anchorPolygons = origin.anchorPolygons;
    anchorColliders = origin.anchorColliders;
}

engine::Rigidbody2D* Dezera2R::GetRigibody() {
    // An object without a body is looked up again at each call and yields null.
    if (engine::Rigidbody2D* body = rigidBody.get()) return body;
    rigidBody = engine::Handle<engine::Rigidbody2D>(GetComponent<engine::Rigidbody2D>());
    return rigidBody.get();
}

void Dezera2R::RecalculateJoints() {
    // Without a body the list from the previous call is kept, not emptied.
    if (engine::Rigidbody2D* body = GetRigibody()) connectedJoints = Joint2DRef::GetJointsConnected(body);
}

}  // namespace slicing
