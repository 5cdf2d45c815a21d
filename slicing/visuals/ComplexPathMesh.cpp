/*
 * Updates the mesh of a free-hand path piece by piece. SetPath compares the new points with the
 * stored keys and trims the segment records of both layers to the unchanged start of the path.
 * Generate then cuts one layer's mesh back to its records, appends the missing segments and the
 * two end markers, and renews indices and bounds. SetPath has to come first with the same points,
 * because the layers share one stored path. A layer starts over when its look changes.
 */
#include "slicing/visuals/ComplexPathMesh.h"

#include <algorithm>
#include <bit>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "slicing/visuals/ComplexSlicerMeshes.h"
#include "slicing/visuals/GestureLines.h"
#include "slicing/visuals/MeshPieceList.h"
#include "slicing/visuals/SlicerMeshGenerator.h"

namespace slicing {

namespace {

// Compared as integers, a NaN argument equals itself and does not force a rebuild every frame.
std::uint32_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

// Appends the vertices and uvs of every piece of `list`, then empties it.
void Append(engine::Mesh& mesh, MeshPieceList& list) {
    for (const MeshArrays& piece : list.pieces) {
        mesh.vertices.insert(mesh.vertices.end(), piece.vertices.begin(), piece.vertices.end());
        mesh.uv.insert(mesh.uv.end(), piece.uv.begin(), piece.uv.end());
    }
    // The caller fills the same list again for the next segment, so the counter must go back to
    // zero together with the pieces.
    list.pieces.clear();
    list.verticesCount = 0;
}

}  // namespace

// Extends the box by the vertices from `from` on, so those already counted are not scanned again.
void ComplexPathMesh::Extent::Add(const std::vector<engine::Vector3>& vertices, std::size_t from) {
    for (std::size_t i = from; i < vertices.size(); ++i) {
        const engine::Vector3& v = vertices[i];
        if (!any) {
            lo = hi = v;
            any = true;
        }
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
}

// Only shortens the records, never extends them. The mesh keeps its vertices until Generate cuts
// it.
void ComplexPathMesh::Layer::Keep(std::size_t segments) {
    if (segments >= segmentEnds.size()) return;
    segmentEnds.resize(segments);
    segmentExtents.resize(segments);
}

void ComplexPathMesh::SetPath(const geometry::PointList& points, const geometry::Vector2DPtr& end) {
    // Inline, so the scan over a long path stays a tight loop.
    const auto key = [](const geometry::Vector2D* p) {
        return p ? PointKey{std::bit_cast<std::uint64_t>(p->x), std::bit_cast<std::uint64_t>(p->y), true}
                 : PointKey{};
    };
    // Stored keys do not tell list points from the end point, so when last frame's end joins the
    // list, its segment is kept. Stored A B C against new A B D gives `same` = 2, which keeps the
    // one segment A-B.
    std::size_t same = 0;
    const std::size_t limit = std::min(points_.size(), points.size());
    while (same < limit && key(points[same].get()) == points_[same]) ++same;
    if (end && same == points.size() && same < points_.size() && key(end.get()) == points_[same]) ++same;
    // Segment i joins points i and i + 1.
    for (Layer& layer : layers_) layer.Keep(same > 0 ? same - 1 : 0);
    points_.resize(same);
    for (std::size_t i = same; i < points.size(); ++i) points_.push_back(key(points[i].get()));
    // True only when the end did not match above; a matched end already makes the stored path one
    // longer than `points`.
    if (end && points_.size() == points.size()) points_.push_back(key(end.get()));
}

std::shared_ptr<engine::Mesh> ComplexPathMesh::Generate(int layerIndex, const geometry::PointList& points,
                                                        const geometry::Vector2DPtr& end,
                                                        const engine::Transform& transform, float lineWidth,
                                                        float minVertexDistance, float zPosition,
                                                        float squareSize, float lineEndWidth,
                                                        float vertexSpace, Dezera2RLineEndingType endingType,
                                                        std::int32_t edges) {
    const std::size_t n = points.size() + (end ? 1 : 0);
    const auto at = [&](std::size_t i) { return i < points.size() ? points[i].get() : end.get(); };
    // Only the number of points is compared here. Another path of equal length would pass and get
    // the old segments, so the caller has to pass the points of the last SetPath.
    if (layerIndex < 0 || layerIndex >= layerCount || n != points_.size()) {
        engine::Log::Errorf("Free-hand path mesh: layer {} of a path of {} points (set: {}); built anew",
                            layerIndex, n, points_.size());
        SetPath(points, end);
        layerIndex = std::clamp(layerIndex, 0, layerCount - 1);
    }
    Layer& layer = layers_[static_cast<std::size_t>(layerIndex)];
    if (n == 0 || !at(0) || !at(n - 1)) {
        // Nothing to keep: the builder reports the bad path.
        layer.Keep(0);
        layer.firstKey = {};
        geometry::PointList whole = points;
        if (end) whole.push_back(end);
        return ComplexSlicerMeshes::GenerateMesh(whole, transform, lineWidth, minVertexDistance, zPosition,
                                                 squareSize, lineEndWidth, vertexSpace, endingType, edges);
    }

    const engine::Vector3& scale = transform.localScale();
    const Look look{Bits(lineWidth),
                    Bits(minVertexDistance),
                    Bits(zPosition),
                    Bits(squareSize),
                    Bits(lineEndWidth),
                    Bits(vertexSpace),
                    static_cast<std::uint32_t>(endingType),
                    static_cast<std::uint32_t>(edges),
                    Bits(scale.x),
                    Bits(scale.y),
                    Bits(scale.z)};
    // Segments and first marker were both built with the old values, so both go. The empty key is
    // marked as not present and cannot equal that of a real first point.
    if (look != layer.look) {
        layer.Keep(0);
        layer.firstKey = {};
        layer.look = look;
    }
    // A copy brings the kept vertices along, so the segment records hold for it too.
    if (!layer.mesh)
        layer.mesh = std::make_shared<engine::Mesh>();
    else if (layer.mesh.use_count() > 1)
        layer.mesh = std::make_shared<engine::Mesh>(*layer.mesh);  // the one held elsewhere stays as it was
    engine::Mesh& mesh = *layer.mesh;

    // The vertices lie in the order segments, first marker, last marker. Cutting at the end of the
    // last kept segment therefore removes outdated segments and both markers at once.
    std::size_t count = layer.segmentEnds.empty() ? 0 : layer.segmentEnds.back();
    // A minimum or maximum cannot be taken back when vertices go, so the extent is stored per
    // segment and resumes from the last one kept.
    Extent extent = layer.segmentExtents.empty() ? Extent{} : layer.segmentExtents.back();
    mesh.vertices.resize(count);
    mesh.uv.resize(count);
    // Worked out in double as in ComplexSlicerMeshes::GenerateMesh, to give the same vertices.
    const double gap = static_cast<double>(minVertexDistance) * vertexSpace;
    MeshPieceList pieces;
    // Starts at the first segment without a record: with 4 points and 2 records, only segment 2 is
    // built.
    for (std::size_t i = layer.segmentEnds.size(); i + 1 < n; ++i) {
        const geometry::Vector2D* a = at(i);
        const geometry::Vector2D* b = at(i + 1);
        if (a && b) {
            GestureLines::AddShortened(pieces, *a, *b, gap, scale, lineWidth, zPosition);
            Append(mesh, pieces);
            extent.Add(mesh.vertices, count);
            count = mesh.vertices.size();
        }
        // Recorded even if a missing point left nothing to draw, so that record i always belongs
        // to segment i.
        layer.segmentEnds.push_back(count);
        layer.segmentExtents.push_back(extent);
    }

    // End markers: the first one is kept while the first point stays.
    if (layer.firstKey != points_.front()) {
        SlicerMeshGenerator::GenerateSquare(pieces, *at(0), squareSize, transform, lineEndWidth, zPosition,
                                            endingType, edges);
        // Kept apart from the path's mesh, because the marker's place in the vertex list shifts as
        // segments are added.
        engine::Mesh marker;
        Append(marker, pieces);
        layer.firstMarkerVertices = std::move(marker.vertices);
        layer.firstMarkerUv = std::move(marker.uv);
        layer.firstKey = points_.front();
    }
    mesh.vertices.insert(mesh.vertices.end(), layer.firstMarkerVertices.begin(),
                         layer.firstMarkerVertices.end());
    mesh.uv.insert(mesh.uv.end(), layer.firstMarkerUv.begin(), layer.firstMarkerUv.end());
    SlicerMeshGenerator::GenerateSquare(pieces, *at(n - 1), squareSize, transform, lineEndWidth, zPosition,
                                        endingType, edges);
    Append(mesh, pieces);
    // `count` still marks the end of the segments, so this takes in both markers. The extents
    // stored per segment leave them out, as markers are replaced on the next call.
    extent.Add(mesh.vertices, count);
    count = mesh.vertices.size();

    // The indices are 0, 1, 2, ... whatever the length.
    const std::size_t indexed = std::min(mesh.triangles.size(), count);
    mesh.triangles.resize(count);
    // Indices already there are right: growing from 12 to 18 vertices writes only 12 to 17.
    for (std::size_t i = indexed; i < count; ++i) mesh.triangles[i] = static_cast<std::int32_t>(i);
    engine::Bounds bounds;
    if (extent.any) bounds.SetMinMax(extent.lo, extent.hi);
    mesh.SetBounds(bounds);
    return layer.mesh;
}

}  // namespace slicing
