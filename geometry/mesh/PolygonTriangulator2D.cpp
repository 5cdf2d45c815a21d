#include "geometry/mesh/PolygonTriangulator2D.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/mesh/DelaunayMeshBuilder.h"
#include "geometry/mesh/EarClipTriangulator.h"
#include "geometry/mesh/PreparePolygon.h"
#include "geometry/mesh/TextureMapping.h"
#include "geometry/mesh/TriangulationInput.h"
#include "geometry/settings/Dezera2RSettings.h"
#include "geometry/settings/SliceStatistics.h"
#include "geometry/shapes/Pair2D.h"
#include "geometry/shapes/Polygon2D.h"
#include "geometry/shapes/Polygon2DList.h"

namespace geometry {

namespace {

// Points closer than this are merged before the Delaunay path.
constexpr float kClosePrecision = 0.005f;

bool HasFiniteCoordinates(const Polygon2D& polygon) {
    for (const Vector2DPtr& p : *polygon.points)
        if (!std::isfinite(p->x) || !std::isfinite(p->y)) return false;
    return std::all_of(polygon.holes->begin(), polygon.holes->end(),
                       [](const Polygon2DPtr& hole) { return HasFiniteCoordinates(*hole); });
}

// False, with an error line, for input that would give non-finite meshes.
bool CheckInput(const Polygon2D& polygon, const engine::Vector2& UVScale, const char* caller) {
    if (!HasFiniteCoordinates(polygon)) {
        engine::Log::Errorf("{}: the polygon has non-finite coordinates; no mesh is made", caller);
        return false;
    }
    return TextureMapping::CheckScale(UVScale, caller);
}

std::vector<engine::Vector2> ToVectors(const PointList& ring) {
    std::vector<engine::Vector2> out;
    out.reserve(ring.size());
    for (const Vector2DPtr& p : ring) out.push_back(p->ToVector2());
    return out;
}

// Empties the prepared polygon before and after its use.
class PreparedScratch {
public:
    explicit PreparedScratch(Polygon2D& polygon) : polygon_(polygon) { Clear(); }
    ~PreparedScratch() { Clear(); }
    PreparedScratch(const PreparedScratch&) = delete;
    PreparedScratch& operator=(const PreparedScratch&) = delete;

private:
    void Clear() {
        polygon_.points->clear();
        polygon_.holes->clear();
    }
    Polygon2D& polygon_;
};

void AddRing(const PointList& ring, const engine::Vector2& UVScale, const engine::Vector2& UVOffset,
             std::vector<engine::Vector2>& points, std::vector<engine::Vector2>& coords) {
    for (const Vector2DPtr& p : ring) {
        points.push_back(p->ToVector2());
        coords.push_back(TextureMapping::Coordinate(points.back(), UVScale, UVOffset));
    }
}

}  // namespace

std::shared_ptr<engine::Mesh> PolygonTriangulator2D::Triangulate2D(Polygon2D& polygon,
                                                                   const engine::Vector2& UVScale,
                                                                   const engine::Vector2& UVOffset,
                                                                   Triangulation triangulation) {
    polygon.Normalize();
    if (!CheckInput(polygon, UVScale, "PolygonTriangulator2D.Triangulate2D")) return nullptr;
    if (triangulation == Triangulation::Legacy || triangulation == Triangulation::EarClippingWithHoles) {
        slicing::SliceStatistics::IncLegacyTriangulation();
        std::vector<std::vector<engine::Vector2>> holes;
        if (triangulation == Triangulation::EarClippingWithHoles)
            for (const Polygon2DPtr& hole : *polygon.holes) holes.push_back(ToVectors(*hole->points));
        return EarClipTriangulator::Create(ToVectors(*polygon.points), holes, UVScale, UVOffset);
    }
    if (triangulation != Triangulation::Advanced) return nullptr;

    slicing::SliceStatistics::IncAdvancedTriangulation();
    const float minimum = slicing::Dezera2RSettings::GetGarbageCollector();
    const double area = polygon.GetArea();
    if (minimum > 0.0f && area < static_cast<double>(minimum)) {
        Dezera2RStaticFlag::Warning(tooSmallWarning);
        return nullptr;
    }

    // Kept between calls on this thread, so that its lists keep their room;
    // emptied after each use, so that it holds no points in between.
    thread_local Polygon2D prepared;
    const PreparedScratch scratch(prepared);
    PreparePolygon::Get(polygon, 1.0f, *prepared.points);
    // A sliver thinner than the shift comes out of preparation turned
    // round, and would mesh with flipped triangles.
    if (prepared.points->size() < 3 || !prepared.IsClockwise()) {
        Dezera2RStaticFlag::Warning(
            fmt::format("{}{}{}", unpreparedWarningStart, area, unpreparedWarningEnd));
        return PerformTriangulation(polygon, UVScale, UVOffset);
    }
    for (const Polygon2DPtr& hole : *polygon.holes)
        prepared.AddHole(MakePolygon(std::make_shared<PointList>(PreparePolygon::Get(*hole, -1.0f))));
    return PerformTriangulation(prepared, UVScale, UVOffset);
}

std::shared_ptr<engine::Mesh> PolygonTriangulator2D::Triangulate3D(Polygon2D& polygon, float z,
                                                                   const engine::Vector2& UVScale,
                                                                   const engine::Vector2& UVOffset,
                                                                   Triangulation triangulation, float zSize) {
    if (triangulation != Triangulation::Advanced) return nullptr;
    slicing::SliceStatistics::IncAdvancedTriangulation();
    polygon.Normalize();
    // The extruded mesh keeps no texture coordinates, so its texture scale
    // is not checked and the front is triangulated with a unit one.
    (void)UVScale;
    if (!HasFiniteCoordinates(polygon)) {
        engine::Log::Error(
            "PolygonTriangulator2D.Triangulate3D: the polygon has non-finite coordinates; no mesh is made");
        return nullptr;
    }
    if (!std::isfinite(z) || !std::isfinite(zSize)) {
        engine::Log::Errorf("PolygonTriangulator2D.Triangulate3D: depths {} and {} must be finite", z, zSize);
        return nullptr;
    }

    // Side walls from the outline as it stands, before close points go.
    std::vector<engine::Vector3> walls;
    std::vector<std::int32_t> wallTriangles;
    for (const Pair2D& pair : Pair2D::GetList(*polygon.points, true)) {
        const auto k = static_cast<std::int32_t>(walls.size());
        walls.push_back(pair.A->ToVector3(0.0f));
        walls.push_back(pair.B->ToVector3(0.0f));
        walls.push_back(pair.B->ToVector3(zSize));
        walls.push_back(pair.A->ToVector3(zSize));
        wallTriangles.insert(wallTriangles.end(), {k + 2, k + 1, k, k, k + 3, k + 2});
    }

    const std::shared_ptr<engine::Mesh> front =
        PerformTriangulation(polygon, engine::Vector2(1.0f), UVOffset);
    if (!front) return nullptr;
    const auto frontCount = static_cast<std::int32_t>(front->vertices.size());

    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = front->vertices;
    for (const engine::Vector3& v : front->vertices) mesh->vertices.emplace_back(v.x, v.y, v.z + z);
    mesh->vertices.insert(mesh->vertices.end(), walls.begin(), walls.end());

    mesh->triangles = front->triangles;
    for (auto it = front->triangles.rbegin(); it != front->triangles.rend(); ++it)
        mesh->triangles.push_back(*it + frontCount);
    for (const std::int32_t i : wallTriangles) mesh->triangles.push_back(i + 2 * frontCount);
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<engine::Mesh> PolygonTriangulator2D::PerformTriangulation(Polygon2D& polygon,
                                                                          const engine::Vector2& UVScale,
                                                                          const engine::Vector2& UVOffset) {
    if (!CheckInput(polygon, UVScale, "PolygonTriangulator2D.PerformTriangulation")) return nullptr;
    // An outline narrower than the close-point precision collapses to fewer
    // than 3 points: such a polygon is ear-clipped, its outline as it stood
    // and its holes cleaned. (A hole
    // that collapses encloses nothing and is passed on as it is.)
    // Kept between calls on this thread, so that its room stays.
    thread_local std::vector<engine::Vector2> outline;
    outline.clear();
    for (const Vector2DPtr& p : *polygon.points) outline.push_back(p->ToVector2());
    Polygon2DList::RemoveClosePoints(*polygon.points, kClosePrecision);
    for (const Polygon2DPtr& hole : *polygon.holes)
        Polygon2DList::RemoveClosePoints(*hole->points, kClosePrecision);
    const bool collapsed = polygon.points->size() < 3;
    if (collapsed) {
        Dezera2RStaticFlag::Warning(collapsedWarning);
        std::vector<std::vector<engine::Vector2>> holes;
        for (const Polygon2DPtr& hole : *polygon.holes) holes.push_back(ToVectors(*hole->points));
        return EarClipTriangulator::Create(outline, holes, UVScale, UVOffset);
    }

    // Kept between calls, so that its lists keep their room.
    static TriangulationInput input;
    input.vertices.clear();
    input.uv.clear();
    AddRing(*polygon.points, UVScale, UVOffset, input.vertices, input.uv);
    const std::size_t holes = polygon.holes->size();
    input.holes.resize(holes);
    input.holesUV.resize(holes);
    for (std::size_t h = 0; h < holes; ++h) {
        input.holes[h].clear();
        input.holesUV[h].clear();
        AddRing(*(*polygon.holes)[h]->points, UVScale, UVOffset, input.holes[h], input.holesUV[h]);
    }
    return DelaunayMeshBuilder::CreateMesh(input);
}

}  // namespace geometry
