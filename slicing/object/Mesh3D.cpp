/*
 * Extrudes the object's first polygon into a mesh once, at start, and then hands the renderer its
 * material and sorting values. There is no per-frame step, so later changes to these fields are
 * not applied here.
 */
#include "slicing/object/Mesh3D.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/shapes/Polygon2DList.h"

namespace slicing {

ENGINE_REGISTER_COMPONENT(Mesh3D);

void Mesh3D::Fields(engine::FieldVisitor& v) {
    v.Field("size", size);
    v.Field("triangulation", triangulation);
    v.Field("material", material);
    v.Field("sortingLayerName", sortingLayerName);
    v.Field("sortingLayerID", sortingLayerID);
    v.Field("sortingOrder", sortingOrder);
}

void Mesh3D::Start() {
    engine::GameObject& g = *gameObject();
    const geometry::PolygonList polygons = geometry::Polygon2DList::CreateFromSceneObject(g);
    if (polygons.empty() || !polygons.front()) return;
    // Legacy makes no extruded mesh, and the builder removes the object.
    std::shared_ptr<engine::Mesh> mesh;
    // The triangulation is tried once, with no second method: a failure is logged and ends the
    // start.
    try {
        mesh = polygons.front()->CreateMesh3D(g, frontZ, {0.0f, 0.0f}, {0.0f, 0.0f}, size, triangulation);
    } catch (const std::exception& e) {
        engine::Log::Errorf("extruded mesh of \"{}\" failed: {}", g.name(), e.what());
        return;
    }
    // A null mesh must end the start here, before the object is used again, since the builder may
    // have removed it.
    if (!mesh || !material) return;
    if (auto* r = g.GetComponent<engine::MeshRenderer>()) {
        r->SetSharedMaterial(material);
        r->SetSortingLayerName(sortingLayerName);
        r->sortingLayerID = sortingLayerID;
        r->sortingOrder = sortingOrder;
    }
}

}  // namespace slicing
