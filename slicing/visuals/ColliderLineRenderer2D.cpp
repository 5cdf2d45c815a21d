/*
 * Builds a line mesh from the object's collider polygon and draws it every frame. Start runs
 * Initialize, which drops the cached polygon and mesh before building anew. LateUpdate rebuilds
 * only after a change of line width and then reuses the cached polygon, so a changed collider
 * shape shows only once Initialize is called again.
 */
#include "slicing/visuals/ColliderLineRenderer2D.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/render/Mesh.h"
#include "geometry/shapes/Polygon2DList.h"
#include "slicing/visuals/LineLook.h"
#include "slicing/visuals/LineMeshBuilder.h"

namespace slicing {

ENGINE_REGISTER_COMPONENT(ColliderLineRenderer2D);

void ColliderLineRenderer2D::Fields(engine::FieldVisitor& v) {
    v.Field("customColor", customColor);
    v.Field("color", color);
    v.Field("lineWidth", lineWidth);
}

void ColliderLineRenderer2D::Start() {
    Initialize();
}

void ColliderLineRenderer2D::Initialize() {
    polygon.reset();
    mesh.reset();
    // GenerateMesh hands the negated flag to CreatePolygon, so it has to be set first.
    edgeCollider = GetComponent<engine::EdgeCollider2D>() != nullptr;
    GenerateMesh();
    Draw();
}

const geometry::Polygon2DPtr& ColliderLineRenderer2D::GetPolygon() {
    // A failed search is not remembered: while `polygon` is null, the next call looks again.
    if (!polygon) {
        geometry::PolygonList list = geometry::Polygon2DList::CreateFromSceneObject(*gameObject());
        if (!list.empty()) polygon = list.front();
    }
    return polygon;
}

void ColliderLineRenderer2D::GenerateMesh() {
    // Stored before the outline check, so an object without an outline logs one error per width
    // change, not one per frame.
    lineWidthSet = lineWidth;
    mesh.reset();
    const geometry::Polygon2DPtr& outline = GetPolygon();
    if (!outline) {
        engine::Log::Errorf("ColliderLineRenderer2D: \"{}\" has no collider polygon to outline", name());
        return;
    }
    mesh = LineMeshBuilder::CreatePolygon(*transform(), *outline, lineOffset, lineWidth, !edgeCollider);
}

void ColliderLineRenderer2D::LateUpdate() {
    if (lineWidth != lineWidthSet) {
        // Clamping before the rebuild lets `lineWidthSet` take the clamped value: a width set to 0
        // becomes 0.01 and is built once.
        if (lineWidth < 0.01f) lineWidth = 0.01f;
        GenerateMesh();
    }
    Draw();
}

void ColliderLineRenderer2D::Draw() {
    if (!mesh) return;
    const MaterialWrapper& look = LineLook::Pick(customColor, color, material, staticMaterial);
    LineMeshBuilder::Draw(*mesh, *transform(), look.material.get());
}

MaterialWrapper& ColliderLineRenderer2D::GetMaterial() {
    return LineLook::Own(material);
}

MaterialWrapper& ColliderLineRenderer2D::GetStaticMaterial() {
    return LineLook::Shared(staticMaterial);
}

void ColliderLineRenderer2D::OnDestroy() {
    mesh.reset();
}

}  // namespace slicing
