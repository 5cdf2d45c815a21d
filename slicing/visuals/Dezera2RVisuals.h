#pragma once
// The look of a controller's gesture and the meshes that show it: every
// gesture is built twice, a wider black border behind and a fill in the
// slicer colour, and shown through pooled render objects under the host.
// A frame is Clear, the generate calls of the gesture, then Draw.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "geometry/shapes/Pair2D.h"
#include "geometry/shapes/Polygon2D.h"
#include "slicing/gestures/CreateType.h"
#include "slicing/gestures/TrackerState.h"
#include "slicing/gestures/TrailState.h"
#include "slicing/visuals/ComplexPathMesh.h"
#include "slicing/visuals/Dezera2RLineEndingType.h"
#include "slicing/visuals/FrameMeshList.h"
#include "slicing/visuals/MaterialWrapper.h"

namespace engine {
class FieldVisitor;
class GameObject;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace slicing {

class Dezera2RVisuals {
public:
    class RenderObject {
    public:
        engine::Handle<engine::MeshRenderer> renderer;
        engine::Handle<engine::MeshFilter> filter;
        bool used = false;
    };

    // Name of the pooled render objects (configuration).
    static inline std::string renderObjectName = "Slicer Visuals Mesh";

    Dezera2RLineEndingType endingType = Dezera2RLineEndingType::Square;
    std::int32_t edges = 6;
    bool drawSlicer = true;
    float visualScale = 1.0f;
    float lineWidth = 1.0f;
    float lineEndWidth = 1.0f;
    float zPosition = 0.0f;
    engine::Color slicerColor = engine::Color::White();
    bool lineBorder = true;
    float lineEndSize = 0.5f;
    float vertexSpace = 0.25f;
    float borderScale = 2.0f;
    float minVertexDistance = 1.0f;
    bool customMaterial = false;
    std::shared_ptr<engine::Material> customFillMaterial;
    std::shared_ptr<engine::Material> customBorderMaterial;
    std::int32_t sortingOrder = 0;
    std::string sortingLayerName;
    bool drawLinearEnds = false;
    std::shared_ptr<engine::Material> linearEndsMaterial;

    std::vector<geometry::Pair2D> linearPairs;
    std::vector<std::shared_ptr<engine::Mesh>> fillMeshes;
    std::vector<std::shared_ptr<engine::Mesh>> borderMeshes;
    std::vector<RenderObject> renderObjects;
    engine::Handle<engine::GameObject> hostObject;

    // Shared by every visuals block; made on first use.
    static inline std::optional<MaterialWrapper> fillMaterial;
    static inline std::optional<MaterialWrapper> borderMaterial;

    // The settings under `prefix` (the owning controller's field name).
    void Fields(engine::FieldVisitor& v, const std::string& prefix);

    // Frees the render objects, forgets the recorded lines and releases
    // every mesh made since the last Clear, the line-end squares included.
    // The free-hand path meshes are kept for the next frame's paths (the
    // first path drawn after Clear gets the first path's meshes, and so on);
    // those that the frame before did not draw are released.
    void Clear();
    void Draw();
    void SetHostObject(engine::GameObject* host);
    void Initialize(engine::GameObject*) {}
    RenderObject& GetFreeRenderObject();
    std::shared_ptr<engine::Material> GetBorderMaterial();
    std::shared_ptr<engine::Material> GetFillMaterial();

    void GenerateLinearMesh(const geometry::Pair2D& linearPair, const engine::Transform& transform);
    void GenerateLinearCutMesh(const geometry::Pair2D& linearPair, float cutSize,
                               const engine::Transform& transform);
    void GenerateLinearTrackerMesh(const geometry::Vector2D& pos, const TrackerStateMap& trackerList,
                                   const engine::Transform& transform);
    void GenerateComplexMesh(const geometry::PointList& points, const engine::Transform& transform);
    // The path `points` followed by `end` when it is set, without copying
    // the path.
    void GenerateComplexMesh(const geometry::PointList& points, const geometry::Vector2DPtr& end,
                             const engine::Transform& transform);
    void GenerateComplexCutMesh(const geometry::PointList& pointsList, float cutSize,
                                const engine::Transform& transform);
    void GenerateComplexTrackerMesh(const geometry::Vector2D& pos, const TrackerStateMap& trackerList,
                                    const engine::Transform& transform);
    void GenerateTrailMesh(const geometry::Vector2D& pos, const TrailStateMap& trailList,
                           const engine::Transform& transform);
    void GeneratePointMesh(const geometry::Pair2D& pair, const engine::Transform& transform);
    void GeneratePolygonMesh(const geometry::Vector2D& pos, geometry::Polygon2D::PolygonType polygonType,
                             float polygonSize, const engine::Transform& transform);
    // With a drawn path, sets `linearPair`'s ends to copies of the path's ends.
    void GenerateCreateMesh(const geometry::Vector2D& pos, geometry::Polygon2D::PolygonType polygonType,
                            float polygonSize, CreateType createType, const geometry::PointList& pointsList,
                            geometry::Pair2D& linearPair, const engine::Transform& transform);

    // The line-end squares drawn since the last Clear.
    const FrameMeshList& linearEndMeshes() const { return linearEndMeshes_; }

private:
    // Calls `build(width, z, border)` for the border, then for the fill.
    template <class Build>
    void GenerateBoth(Build&& build);
    void Show(const std::shared_ptr<engine::Mesh>& mesh, const std::shared_ptr<engine::Material>& material);
    void DrawLinearEnds();

    FrameMeshList linearEndMeshes_;
    // The meshes of every free-hand path drawn since Clear, in order.
    std::vector<ComplexPathMesh> complexPathMeshes_;
    std::size_t complexPathsDrawn_ = 0;
};

}  // namespace slicing
