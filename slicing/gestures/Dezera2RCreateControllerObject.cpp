/*
 * Makes new sliceable objects, either from an outline dragged with pointer 0 or from a preset
 * shape placed by a click. Step chooses the way by createType; CreateFromPath and CreateFromShape
 * each produce a polygon, and CreateSlicerObject builds a game object from it under the transform
 * given to Step. Draw previews both ways while the pointer is held.
 */
#include "slicing/gestures/Dezera2RCreateControllerObject.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "geometry/complex/CutSlicer.h"
#include "slicing/gestures/GestureShape.h"
#include "slicing/object/Dezera2R.h"
#include "slicing/visuals/ColliderLineRenderer2D.h"

namespace slicing {

void Dezera2RCreateControllerObject::Fields(engine::FieldVisitor& v, const std::string& prefix) {
    const auto f = [&](const char* name, auto& value) { v.Field((prefix + "." + name).c_str(), value); };
    f("createType", createType);
    f("polygonType", polygonType);
    f("polygonSize", polygonSize);
    f("circleSegments", circleSegments);
    f("material", material);
    f("minVertexDistance", minVertexDistance);
}

void Dezera2RCreateControllerObject::Step(const geometry::Vector2D& position, engine::Transform& transform) {
    ChangeSize(polygonSize);
    if (input->GetInputClicked(0)) {
        // The path is emptied here and not at the release, so the last outline stays in the list
        // until the next click.
        pointsList.clear();
        pointsList.push_back(position.Copy());
    }
    switch (createType) {
        case CreateType::Complex:
            if (input->GetInputHolding(0)) {
                // The empty test comes first because back() needs a point. With minVertexDistance
                // 1 and visualScale 0.5, a point is added once the pointer is more than 0.5 from
                // the last one. At most one is added per frame here, so a fast drag leaves wider
                // gaps.
                if (pointsList.empty() || geometry::Vector2D::Distance(*pointsList.back(), position) >
                                              static_cast<double>(minVertexDistance * visuals->visualScale))
                    pointsList.push_back(position.Copy());
            }
            // Runs after the holding branch, so a point added in this frame is part of the
            // outline.
            if (input->GetInputReleased(0)) CreateFromPath(pointsList, transform);
            break;
        case CreateType::Polygon:
            // The preset shape is made at the press; holding on afterwards only keeps the preview
            // visible.
            if (input->GetInputClicked(0)) CreateFromShape(position, transform);
            break;
    }
}

void Dezera2RCreateControllerObject::CreateFromPath(const geometry::PointList& path,
                                                    engine::Transform& parent) {
    // On a copy of the list, so the next click's new path leaves the outline alone.
    const geometry::Polygon2DPtr polygon =
        geometry::CutSlicer::CreateSlice(std::make_shared<geometry::PointList>(path));
    // A path that yields no polygon creates no object.
    if (polygon) CreateSlicerObject(*polygon, parent);
}

void Dezera2RCreateControllerObject::CreateFromShape(const geometry::Vector2D& position,
                                                     engine::Transform& parent) {
    const geometry::Polygon2DPtr shape =
        GestureShape::CreateAt(polygonType, polygonSize, circleSegments, position);
    CreateSlicerObject(*shape, parent);
}

// Builds the whole object in one go: body, outline renderer, slicer, then collider and mesh. The
// polygon is used by reference and must stay alive during the call, which the callers ensure by
// holding its shared pointer.
engine::GameObject* Dezera2RCreateControllerObject::CreateSlicerObject(geometry::Polygon2D& polygon,
                                                                       engine::Transform& parent) {
    engine::GameObject* g = engine::GameObject::Create();
    g->transform()->SetParent(&parent);
    // x and y are 0 because the polygon's own points already carry the place of the gesture. z
    // lies 0.01 beyond the visuals' zPosition: a zPosition of -1 gives -0.99.
    g->transform()->SetPosition({0.0f, 0.0f, visuals->zPosition + 0.01f});
    g->AddComponent<engine::Rigidbody2D>();
    g->AddComponent<ColliderLineRenderer2D>()->color = engine::Color::Black();
    auto* slicer = g->AddComponent<Dezera2R>();
    slicer->textureType = Dezera2R::TextureType::Mesh;
    slicer->materialSettings->material = material;
    // Collider and mesh come from the same polygon, so what is seen and what collides have the
    // same outline.
    polygon.CreatePolygonCollider(*g);
    polygon.CreateMesh(*g, {1.0f, 1.0f}, {0.0f, 0.0f},
                       geometry::PolygonTriangulator2D::Triangulation::Advanced);
    return g;
}

void Dezera2RCreateControllerObject::Draw(const engine::Transform& transform) {
    // After the release the path is still in the list, so the preview depends on the hold and not
    // on pointsList being empty.
    if (!input->GetInputHolding(0)) return;
    visuals->Clear();
    // The path and the shape settings are both passed along with createType, so one call serves
    // both ways of creating.
    visuals->GenerateCreateMesh(*input->GetInputPosition(0), polygonType, polygonSize, createType, pointsList,
                                linearPair, transform);
    visuals->Draw();
}

}  // namespace slicing
