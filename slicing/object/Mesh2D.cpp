/*
 * Builds a flat mesh from the object's first polygon at start and sets up the renderer's material
 * and sorting. Start fills the renderer handle that Update relies on, so Update does nothing until
 * a start with a material has found a renderer.
 */
#include "slicing/object/Mesh2D.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/shapes/Polygon2DList.h"
#include "slicing/object/MeshFallback.h"

namespace slicing {

ENGINE_REGISTER_COMPONENT(Mesh2D);

void Mesh2D::Fields(engine::FieldVisitor& v) {
    v.Field("triangulation", triangulation);
    v.Field("material", material);
    v.Field("materialScale", materialScale);
    v.Field("materialOffset", materialOffset);
    v.Field("sortingLayerName", sortingLayerName);
    v.Field("sortingOrder", sortingOrder);
}

void Mesh2D::Start() {
    engine::GameObject& g = *gameObject();
    // An object that carries more than one Mesh2D gets no mesh from this call.
    if (g.GetComponents<Mesh2D>().size() > 1) return;
    const geometry::PolygonList polygons = geometry::Polygon2DList::CreateFromSceneObject(g);
    if (polygons.empty() || !polygons.front()) return;
    geometry::Polygon2D& polygon = *polygons.front();
    BuildMeshWithFallback(g.name(), triangulation, [&](geometry::PolygonTriangulator2D::Triangulation t) {
        return polygon.CreateMesh(g, materialScale, materialOffset, t);
    });
    meshFilter = engine::Handle<engine::MeshFilter>(g.GetComponent<engine::MeshFilter>());
    if (!material) return;
    // Looked up after the build, so a renderer added while building is found too.
    meshRenderer = engine::Handle<engine::MeshRenderer>(g.GetComponent<engine::MeshRenderer>());
    if (engine::MeshRenderer* r = meshRenderer.get()) {
        r->SetSharedMaterial(material);
        r->SetSortingLayerName(sortingLayerName);
        r->sortingOrder = sortingOrder;
    }
}

void Mesh2D::Update() {
    engine::MeshRenderer* r = meshRenderer.get();
    // Picks up a material assigned after the start; sorting layer and order are not applied again.
    if (r && r->sharedMaterial() != material) r->SetSharedMaterial(material);
}

}  // namespace slicing
