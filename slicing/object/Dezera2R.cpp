/*
 * Carries a sliceable object through its life: OnEnable and OnDisable keep it in the static
 * liveSlicers list, and Start prepares shape, rendering, joints and anchors in that order. An
 * object with several outlines is split at start through PerformResult. Anchors work through two
 * listeners that pass slices and their results to Dezera2RAnchor, which reads the anchorPolygons
 * and anchorColliders filled here. Clones share the origin's virtual sprite renderer and anchor
 * containers, so code that changes anchors must replace those containers, not edit them.
 */
#include "slicing/object/Dezera2R.h"

#include <exception>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "geometry/settings/Dezera2RSettings.h"
#include "geometry/settings/SliceStatistics.h"
#include "geometry/shapes/Polygon2DList.h"
#include "slicing/object/Dezera2RAnchor.h"

namespace slicing {

ENGINE_REGISTER_COMPONENT(Dezera2R);

void Dezera2R::Awake() {
    SliceStatistics::IncObjectsCreated();
    shape->SetDezera2R(this);
}

void Dezera2R::OnEnable() {
    // An object enabled again goes to the end of the list, behind those enabled meanwhile.
    liveSlicers.push_back(Handle(this));
}

void Dezera2R::OnDisable() {
    for (auto it = liveSlicers.begin(); it != liveSlicers.end(); ++it) {
        if (it->get() == this) {
            liveSlicers.erase(it);
            return;
        }
    }
}

void Dezera2R::Start() {
    // Initialize goes first, so a split of several outlines made there happens before this
    // object's own anchor listeners exist.
    Initialize();
    if (supportJoints) RecalculateJoints();
    InitializeAnchors();
}

void Dezera2R::InitializeAnchors() {
    bool any = false;
    // The list starts out with one empty handle, so its size says nothing; only a set entry
    // counts.
    for (const auto& entry : *anchorsList) any = any || static_cast<bool>(entry);
    if (!any) return;
    // The results arrive while the origin is marked for removal; it is
    // still there until the frame ends.
    const Handle self(this);
    AddResultEvent([self](geometry::Slice2D& slice) {
        if (Dezera2R* d = self.get()) d->AnchorResultHandler(slice);
    });
    // When the object is gone the answer is true, so a leftover listener does not block a slice.
    AddEvent([self](geometry::Slice2D& slice) {
        Dezera2R* d = self.get();
        return d ? d->AnchorSliceHandler(slice) : true;
    });
    // New containers rather than cleared ones, since OnCloned lets several objects share the old
    // ones.
    anchorPolygons = geometry::MakePolygonList();
    anchorColliders = std::make_shared<std::vector<engine::Handle<engine::Collider2D>>>();
    for (const auto& entry : *anchorsList) {
        engine::Collider2D* collider = entry.get();
        if (!collider) continue;
        const geometry::PolygonList polygons =
            geometry::Polygon2DList::CreateFromSceneObject(*collider->gameObject());
        if (polygons.empty()) {
            engine::Log::Errorf("anchor \"{}\" of \"{}\" has no polygon", collider->name(), name());
            continue;
        }
        // Both lists grow together, after the checks, because GetPolygonInWorldSpace pairs them by
        // index. With the entries null, collider without polygon, good collider, the good one
        // lands at index 0 in both. Only the first outline counts, kept in the collider's local
        // space.
        anchorPolygons->push_back(polygons.front());
        anchorColliders->push_back(entry);
    }
}

bool Dezera2R::AnchorSliceHandler(geometry::Slice2D& slice) {
    return Dezera2RAnchor::OnAnchorSlice(*this, slice);
}

void Dezera2R::AnchorResultHandler(geometry::Slice2D& slice) {
    Dezera2RAnchor::OnAnchorSliceResult(*this, slice);
}

void Dezera2R::OnDestroy() {
    // Each object owns the mesh built for it.
    if (engine::MeshFilter* filter = meshFilter.get()) filter->sharedMesh.reset();
    eventHandler->ClearEvents();
}

// The material settings, the limit and the anchors list sit behind shared pointers; the visitor
// gets what they point to, so none may be null here.
void Dezera2R::Fields(engine::FieldVisitor& v) {
    v.Field("textureType", textureType);
    v.Field("slicingLayer", slicingLayer);
    v.Field("colliderType", colliderType);
    materialSettings->Fields(v);
    v.Field("shapeType", shapeType);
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
    // With this already set, InitializeRendering skips the sprite renderer lookup for the clone.
    spriteRenderer = origin.spriteRenderer;
    anchorPolygons = origin.anchorPolygons;
    anchorColliders = origin.anchorColliders;
}

// A handle can still resolve while its body is being destroyed, so that is tested too. If the new
// lookup finds nothing, null is cached and the next call searches again.
engine::Rigidbody2D* Dezera2R::GetRigibody() {
    if (engine::Rigidbody2D* body = rigidBody.get(); body && !body->IsDestroying()) return body;
    rigidBody = engine::Handle<engine::Rigidbody2D>(GetComponent<engine::Rigidbody2D>());
    return rigidBody.get();
}

void Dezera2R::RecalculateJoints() {
    if (engine::Rigidbody2D* body = GetRigibody()) connectedJoints = Joint2DRef::GetJointsConnected(body);
}

bool Dezera2R::MatchLayers(const Slice2DLayer* sliceLayer) const {
    if (!sliceLayer || sliceLayer->layer == Slice2DLayerType::All) return true;
    const std::int32_t id = GetLayerID();
    // The id serves as index into the filter's flags: id 5 against 3 flags gives no match instead
    // of a read past the end.
    if (id < 0 || static_cast<size_t>(id) >= sliceLayer->layers.size()) return false;
    return sliceLayer->layers[static_cast<size_t>(id)];
}

void Dezera2R::Initialize() {
    shape->ForceUpdate();
    engine::GameObject& g = *gameObject();
    // The outlines come in local space, while PerformResult takes world space. Two outlines give
    // two world polygons, one for each piece; a single one leaves the object whole.
    const geometry::PolygonList outlines = geometry::Polygon2DList::CreateFromSceneObject(g);
    if (outlines.size() > 1) {
        geometry::PolygonList world;
        for (const auto& p : outlines) world.push_back(p->ToWorldSpace(*transform()));
        auto slice =
            geometry::Slice2D::Create(engine::Handle<engine::GameObject>(&g), geometry::Slice2DType::None);
        PerformResult(world, *slice);
    }
    // Also needed after a split, as the slice events may have refused it and the object then lives
    // on.
    InitializeRendering();
}

void Dezera2R::InitializeRendering() {
    engine::GameObject& g = *gameObject();
    switch (textureType) {
        case TextureType::Sprite:
            // An object that already has a virtual renderer ends here: with batching off its
            // material is replaced by a copy, with batching on the shared one stays.
            if (spriteRenderer) {
                if (!Dezera2RSettings::GetBatching(materialSettings->batching) && spriteRenderer->material)
                    spriteRenderer->material = engine::Material::CopyOf(*spriteRenderer->material);
                return;
            }
            spriteRendererComponent =
                engine::Handle<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
            if (engine::SpriteRenderer* r = spriteRendererComponent.get())
                spriteRenderer = std::make_shared<VirtualSpriteRenderer>(*r);
            else
                engine::Log::Errorf("sliceable sprite object \"{}\" has no sprite renderer", g.name());
            return;
        case TextureType::Mesh: {
            // With batching on, the mesh takes over the sprite's material; this comes before
            // CreateMesh, which is called on the same settings.
            if (Dezera2RSettings::GetBatching(materialSettings->batching) && spriteRenderer)
                materialSettings->material = spriteRenderer->material;
            if (geometry::Polygon2DPtr local = shape->GetLocal()) materialSettings->CreateMesh(g, *local);
            meshRenderer = engine::Handle<engine::MeshRenderer>(GetComponent<engine::MeshRenderer>());
            meshFilter = engine::Handle<engine::MeshFilter>(GetComponent<engine::MeshFilter>());
            return;
        }
        case TextureType::Mesh3D: {
            if (geometry::Polygon2DPtr local = shape->GetLocal()) {
                // A failed extrusion is logged and the set-up goes on, so the renderer and filter
                // are still cached.
                try {
                    local->CreateMesh3D(g, 1.0f, {1.0f, 1.0f}, {0.0f, 0.0f}, 1.0f,
                                        materialSettings->GetTriangulation());
                } catch (const std::exception& e) {
                    engine::Log::Errorf("extruded mesh of \"{}\" failed: {}", g.name(), e.what());
                }
            }
            meshRenderer = engine::Handle<engine::MeshRenderer>(GetComponent<engine::MeshRenderer>());
            // CreateMesh3D is given the triangulation but no material, so that is set here.
            if (engine::MeshRenderer* r = meshRenderer.get())
                r->SetSharedMaterial(materialSettings->material);
            meshFilter = engine::Handle<engine::MeshFilter>(GetComponent<engine::MeshFilter>());
            return;
        }
        case TextureType::SpriteAnimation:
            if (spriteRenderer) return;
            if (auto* r = GetComponent<engine::SpriteRenderer>())
                spriteRenderer = std::make_shared<VirtualSpriteRenderer>(*r);
            else
                engine::Log::Errorf("sliceable sprite object \"{}\" has no sprite renderer", g.name());
            return;
        case TextureType::None:
        case TextureType::Custom:
            return;
    }
}

}  // namespace slicing
