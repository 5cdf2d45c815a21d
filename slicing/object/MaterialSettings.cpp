/*
 * Builds an object's mesh through BuildMeshWithFallback with the triangulation left after the
 * profile's override, then puts the material on its MeshRenderer. Scale and offset go into the
 * mesh build, not into the material.
 */
#include "slicing/object/MaterialSettings.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/settings/Dezera2RSettings.h"
#include "geometry/settings/SliceStatistics.h"
#include "geometry/shapes/Polygon2D.h"
#include "slicing/object/MeshFallback.h"

namespace slicing {

using Triangulation = geometry::PolygonTriangulator2D::Triangulation;

Triangulation MaterialSettings::GetTriangulation() const {
    return Dezera2RSettings::GetTriangulation(triangulation);
}

void MaterialSettings::CreateMesh(engine::GameObject& gameObject, geometry::Polygon2D& polygon) const {
    auto mesh = BuildMeshWithFallback(gameObject.name(), GetTriangulation(), [&](Triangulation t) {
        return polygon.CreateMesh(gameObject, materialScale, materialOffset, t);
    });
    // Without a material the mesh is still built, but no material is set on the renderer here.
    if (!mesh || !material) return;
    auto* renderer = gameObject.GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    if (Dezera2RSettings::GetBatching(batching)) {
        SliceStatistics::IncBatchingApplied();
        renderer->SetSharedMaterial(material);
    } else {
        // Each object gets its own copy, so a change to one object's material does not show on the
        // others.
        renderer->SetSharedMaterial(engine::Material::CopyOf(*material));
    }
}

// The prefix keeps these names apart from the owning component's own fields.
void MaterialSettings::Fields(engine::FieldVisitor& v) {
    v.Field("materialSettings.triangulation", triangulation);
    v.Field("materialSettings.material", material);
    v.Field("materialSettings.materialScale", materialScale);
    v.Field("materialSettings.materialOffset", materialOffset);
    v.Field("materialSettings.batching", batching);
}

}  // namespace slicing
