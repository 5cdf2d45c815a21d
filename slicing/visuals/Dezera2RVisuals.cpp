/*
 * Collects the meshes of a gesture and puts them on screen. The generate methods go through
 * GenerateBoth, which runs a mesh builder twice and appends to borderMeshes and fillMeshes. Draw
 * then gives each mesh it shows a render object from the pool, borders first, and draws the
 * recorded line ends directly. Clear has to come before the next frame's gestures, or the old ones
 * would be shown again beside them. The default materials are static and shared by all instances,
 * while the mesh lists and the pool belong to one instance.
 */
#include "slicing/visuals/Dezera2RVisuals.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "slicing/visuals/ComplexSlicerMeshes.h"
#include "slicing/visuals/LinearSlicerMeshes.h"
#include "slicing/visuals/MaterialManager.h"
#include "slicing/visuals/SlicerMeshGenerator.h"

namespace slicing {

namespace {

// Added to the border's z so that it does not share a plane with the fill: with zPosition 0 the
// border lies at 0.001 and the fill at 0.
constexpr float kBorderDepth = 0.001f;

// Fills an empty slot on first use and returns a reference into it, so a colour set through the
// result reaches everything that uses that material.
MaterialWrapper& Shared(std::optional<MaterialWrapper>& slot) {
    if (!slot) slot = MaterialManager::GetVertexLitCopy();
    return *slot;
}

}  // namespace

// Joins prefix and name with a dot, so the prefix "visuals" would give "visuals.lineWidth". The
// joined string is a temporary that lives only until the v.Field call ends.
void Dezera2RVisuals::Fields(engine::FieldVisitor& v, const std::string& prefix) {
    const auto f = [&](const char* name, auto& value) { v.Field((prefix + "." + name).c_str(), value); };
    f("endingType", endingType);
    f("edges", edges);
    f("drawSlicer", drawSlicer);
    f("visualScale", visualScale);
    f("lineWidth", lineWidth);
    f("lineEndWidth", lineEndWidth);
    f("zPosition", zPosition);
    f("slicerColor", slicerColor);
    f("lineBorder", lineBorder);
    f("lineEndSize", lineEndSize);
    f("vertexSpace", vertexSpace);
    f("borderScale", borderScale);
    f("minVertexDistance", minVertexDistance);
    f("customMaterial", customMaterial);
    f("customFillMaterial", customFillMaterial);
    f("customBorderMaterial", customBorderMaterial);
    f("sortingOrder", sortingOrder);
    f("sortingLayerName", sortingLayerName);
    f("drawLinearEnds", drawLinearEnds);
    f("linearEndsMaterial", linearEndsMaterial);
}

// The pooled objects stay in the scene with an empty filter, ready for GetFreeRenderObject.
// Handles are checked because an object may have been destroyed since it was pooled.
void Dezera2RVisuals::Clear() {
    for (RenderObject& r : renderObjects) {
        r.used = false;
        // The filter would keep a released mesh alive and on screen.
        if (engine::MeshFilter* filter = r.filter.get()) filter->sharedMesh.reset();
    }
    linearPairs.clear();
    borderMeshes.clear();
    fillMeshes.clear();
    linearEndMeshes_.Clear();
    // The count must be used before it is reset. With three paths kept and one drawn since the
    // last Clear, the list shrinks to one entry, which the next first path then reuses.
    complexPathMeshes_.resize(complexPathsDrawn_);
    complexPathsDrawn_ = 0;
}

void Dezera2RVisuals::SetHostObject(engine::GameObject* host) {
    hostObject = engine::Handle<engine::GameObject>(host);
}

// Returns the first unused entry or grows the pool by one. The entry is still marked unused, so
// the caller has to set the flag or the next call hands out the same one. The reference points
// into a vector and is good only until the pool grows again.
Dezera2RVisuals::RenderObject& Dezera2RVisuals::GetFreeRenderObject() {
    for (RenderObject& r : renderObjects)
        if (!r.used) return r;
    engine::GameObject* g = engine::GameObject::Create(renderObjectName);
    if (engine::GameObject* host = hostObject.get()) g->transform()->SetParent(host->transform(), true);
    RenderObject r;
    engine::MeshRenderer* renderer = g->AddComponent<engine::MeshRenderer>();
    // Sorting order and layer are written only when the object is made; later changes to these
    // settings do not reach objects already in the pool.
    renderer->sortingOrder = sortingOrder;
    if (!sortingLayerName.empty()) renderer->SetSortingLayerName(sortingLayerName);
    r.renderer = engine::Handle<engine::MeshRenderer>(renderer);
    r.filter = engine::Handle<engine::MeshFilter>(g->AddComponent<engine::MeshFilter>());
    renderObjects.push_back(r);
    return renderObjects.back();
}

// With customMaterial set, the custom border material is returned as it is, even when null, and no
// colour is written to it.
std::shared_ptr<engine::Material> Dezera2RVisuals::GetBorderMaterial() {
    if (customMaterial) return customBorderMaterial;
    MaterialWrapper& m = Shared(borderMaterial);
    m.SetColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    return m.material;
}

std::shared_ptr<engine::Material> Dezera2RVisuals::GetFillMaterial() {
    if (customMaterial) return customFillMaterial;
    MaterialWrapper& m = Shared(fillMaterial);
    // Set on each call, so a change of slicerColor shows at the next Draw.
    m.SetColor(slicerColor);
    return m.material;
}

// The border's width is the fill's times borderScale: lineWidth 1, visualScale 1 and borderScale 2
// give 2 for the border and 1 for the fill. Both lists grow together, so the same index in each
// belongs to the same gesture.
template <class Build>
void Dezera2RVisuals::GenerateBoth(Build&& build) {
    const float width = lineWidth * visualScale;
    borderMeshes.push_back(build(width * borderScale, zPosition + kBorderDepth, true));
    fillMeshes.push_back(build(width, zPosition, false));
}

void Dezera2RVisuals::GenerateLinearMesh(const geometry::Pair2D& linearPair,
                                         const engine::Transform& transform) {
    // Recorded only while the option is on, which is why DrawLinearEnds needs no test of its own.
    if (drawLinearEnds) linearPairs.push_back(linearPair);
    GenerateBoth([&](float width, float z, bool border) {
        // GenerateBoth scales only the line width, so the end width has to be widened here for the
        // border. With visualScale 1, lineEndWidth 1 and borderScale 2 it is 2 for the border and
        // 1 for the fill.
        const float endWidth = visualScale * lineEndWidth * (border ? borderScale : 1.0f);
        return LinearSlicerMeshes::GenerateMesh(linearPair, transform, width, z, visualScale * lineEndSize,
                                                endWidth, endingType, edges);
    });
}

void Dezera2RVisuals::GenerateLinearCutMesh(const geometry::Pair2D& linearPair, float cutSize,
                                            const engine::Transform& transform) {
    GenerateBoth([&](float width, float z, bool) {
        // The cut size is the same for border and fill; only the width of the outline and its
        // depth differ.
        return LinearSlicerMeshes::GenerateCutMesh(linearPair, cutSize * visualScale, transform, width, z);
    });
}

void Dezera2RVisuals::GenerateLinearTrackerMesh(const geometry::Vector2D& pos,
                                                const TrackerStateMap& trackerList,
                                                const engine::Transform& transform) {
    GenerateBoth([&](float width, float z, bool) {
        return LinearSlicerMeshes::GenerateTrackerMesh(pos, trackerList, transform, width, z,
                                                       visualScale * lineEndSize, endingType, edges);
    });
}

void Dezera2RVisuals::GenerateComplexMesh(const geometry::PointList& points,
                                          const engine::Transform& transform) {
    GenerateComplexMesh(points, nullptr, transform);
}

void Dezera2RVisuals::GenerateComplexMesh(const geometry::PointList& points, const geometry::Vector2DPtr& end,
                                          const engine::Transform& transform) {
    // Paths are matched to kept meshes by the order in which they are drawn, so the list grows
    // only when this frame has more paths than it has entries.
    if (complexPathMeshes_.size() <= complexPathsDrawn_) complexPathMeshes_.resize(complexPathsDrawn_ + 1);
    ComplexPathMesh& kept = complexPathMeshes_[complexPathsDrawn_++];
    // Set once, before both builds, since border and fill follow the same path. Slot 0 of the kept
    // entry is the border and slot 1 the fill. No resize happens during the builds, so the
    // reference stays good.
    kept.SetPath(points, end);
    GenerateBoth([&](float width, float z, bool border) {
        const float endWidth = visualScale * lineEndWidth * (border ? borderScale : 1.0f);
        return kept.Generate(border ? 0 : 1, points, end, transform, width, minVertexDistance, z,
                             visualScale * lineEndSize, endWidth, vertexSpace, endingType, edges);
    });
}

void Dezera2RVisuals::GenerateComplexCutMesh(const geometry::PointList& pointsList, float cutSize,
                                             const engine::Transform& transform) {
    GenerateBoth([&](float width, float z, bool) {
        return ComplexSlicerMeshes::GenerateCutMesh(pointsList, cutSize * visualScale, transform, width, z);
    });
}

void Dezera2RVisuals::GenerateComplexTrackerMesh(const geometry::Vector2D& pos,
                                                 const TrackerStateMap& trackerList,
                                                 const engine::Transform& transform) {
    GenerateBoth([&](float width, float z, bool) {
        return ComplexSlicerMeshes::GenerateTrackerMesh(pos, trackerList, transform, width, z,
                                                        visualScale * lineEndSize, endingType, edges);
    });
}

void Dezera2RVisuals::GenerateTrailMesh(const geometry::Vector2D& pos, const TrailStateMap& trailList,
                                        const engine::Transform& transform) {
    GenerateBoth([&](float width, float z, bool) {
        return ComplexSlicerMeshes::GenerateTrailMesh(pos, trailList, transform, width, z,
                                                      visualScale * lineEndSize);
    });
}

void Dezera2RVisuals::GeneratePointMesh(const geometry::Pair2D& pair, const engine::Transform& transform) {
    GenerateBoth([&](float width, float z, bool) {
        return SlicerMeshGenerator::GeneratePointMesh(pair, transform, width, z);
    });
}

void Dezera2RVisuals::GeneratePolygonMesh(const geometry::Vector2D& pos,
                                          geometry::Polygon2D::PolygonType polygonType, float polygonSize,
                                          const engine::Transform& transform) {
    GenerateBoth([&](float width, float z, bool) {
        return SlicerMeshGenerator::GeneratePolygonMesh(pos, polygonType, polygonSize * visualScale,
                                                        minVertexDistance, transform, width, z);
    });
}

void Dezera2RVisuals::GenerateCreateMesh(const geometry::Vector2D& pos,
                                         geometry::Polygon2D::PolygonType polygonType, float polygonSize,
                                         CreateType createType, const geometry::PointList& pointsList,
                                         geometry::Pair2D& linearPair, const engine::Transform& transform) {
    // linearPair is captured by reference, so both builds work on the caller's own pair and not on
    // a copy.
    GenerateBoth([&](float width, float z, bool) {
        return SlicerMeshGenerator::GenerateCreateMesh(pos, polygonType, polygonSize, createType, pointsList,
                                                       linearPair, minVertexDistance, transform, width, z,
                                                       lineEndSize, endingType, edges);
    });
}

// Puts one mesh on a pooled object. If the renderer or filter has been destroyed, that part is
// skipped while the entry still counts as used until Clear.
void Dezera2RVisuals::Show(const std::shared_ptr<engine::Mesh>& mesh,
                           const std::shared_ptr<engine::Material>& material) {
    RenderObject& r = GetFreeRenderObject();
    r.used = true;
    if (engine::MeshRenderer* renderer = r.renderer.get()) renderer->SetSharedMaterial(material);
    if (engine::MeshFilter* filter = r.filter.get()) filter->sharedMesh = mesh;
}

// Does not empty the lists or free the pool: a second Draw without Clear takes further render
// objects for the same meshes. With lineBorder off the border meshes are still built, but not
// shown.
void Dezera2RVisuals::Draw() {
    if (lineBorder) {
        const auto border = GetBorderMaterial();
        for (const auto& mesh : borderMeshes) Show(mesh, border);
    }
    const auto fill = GetFillMaterial();
    for (const auto& mesh : fillMeshes) Show(mesh, fill);
    DrawLinearEnds();
}

void Dezera2RVisuals::DrawLinearEnds() {
    for (const geometry::Pair2D& pair : linearPairs) {
        auto square = geometry::Polygon2D::CreateFromRect({1.0f, 1.0f})
                          ->CreateMesh({2.0f, 2.0f}, {0.0f, 0.0f},
                                       geometry::PolygonTriangulator2D::Triangulation::Advanced);
        // Also guards the dereference of both ends below.
        if (!square || !pair.HasEnds()) continue;
        // One square serves both ends of the pair. The list keeps it alive after the local pointer
        // goes at the end of this pass.
        linearEndMeshes_.Add(square);
        for (const geometry::Vector2DPtr& end : {pair.A, pair.B}) {
            // A pure translation to the end's coordinates at the fill's depth; neither the host's
            // transform nor visualScale affects the square.
            const engine::Matrix4x4 at = glm::translate(
                engine::Matrix4x4(1.0f),
                engine::Vector3(static_cast<float>(end->x), static_cast<float>(end->y), zPosition));
            engine::Graphics::DrawMesh(*square, at, linearEndsMaterial.get(), 0);
        }
    }
}

}  // namespace slicing
