#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace geometry::cdt {

// One ring of the input: `count` consecutive points from `first`. Outline
// rings add material, hole rings remove it.
struct Ring {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    bool hole = false;
};

// Constrained Delaunay triangulation of the region inside the outline rings
// and outside every hole ring. Points are inserted ring by ring in ring
// order with a walking point location and Lawson flips; each ring edge is
// forced in, by flipping the edges it crosses, as soon as both its ends are
// in. Where two ring edges cross, both are split at a new point near the
// crossing. A triangle is kept when it lies inside the outline and inside
// no hole: the summed winding of the outline rings is non-zero and the
// winding of every hole ring is zero, so overlapping holes never cancel.
// Coincident points are merged into the first of them.
class ConstrainedDelaunay {
public:
    // Throws TriangulationError on input it cannot triangulate (non-finite
    // coordinates, an outline with fewer than 3 distinct points).
    void Triangulate(std::span<const double> xs, std::span<const double> ys, std::span<const Ring> rings);

    // Three point indices per triangle, counter-clockwise. Indices below the
    // input count are input points; index inputCount + k is AddedPoints()[k].
    const std::vector<std::uint32_t>& Triangles() const { return result_; }

    struct AddedPoint {
        double x, y;
    };
    // The points made where ring edges cross, in the order they were made;
    // float coordinates where the input has only floats and room allows.
    const std::vector<AddedPoint>& AddedPoints() const { return added_; }

private:
    // An edge by its vertices, with the half-edge where it was last seen.
    struct Edge {
        std::uint32_t from, to, hint;
    };
    struct ConstraintEdge {
        Edge edge;
        std::uint32_t ring;  // index into the rings, which run counter-clockwise here
    };
    // A ring edge on an edge of the triangulation: `inner` is the half-edge
    // with the ring's inside on its left, `next` the next ring edge on the
    // same edge.
    struct RingSide {
        std::uint32_t inner, ring, next;
    };
    // The windings around a region of triangles: the outline rings summed,
    // the hole rings one by one (holeWindings_[holesBegin, holesEnd), only
    // the non-zero ones).
    struct RegionWinding {
        std::int32_t outline = 0;
        std::uint32_t holesBegin = 0, holesEnd = 0;
    };

    void Reset(std::span<const double> xs, std::span<const double> ys);
    void InsertPoint(std::uint32_t p);
    void SplitTriangle(std::uint32_t t, std::uint32_t p);
    void SplitEdge(std::uint32_t e, std::uint32_t p);
    void LegalizeAround(std::uint32_t p);
    void Flip(std::uint32_t e);
    std::uint32_t AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Link(std::uint32_t e, std::uint32_t f);

    void InsertRing(const Ring& ring, std::uint32_t ringIndex);
    void InsertConstraint(std::uint32_t a, std::uint32_t b, std::uint32_t ring);
    std::uint32_t SplitCrossing(std::uint32_t crossed, std::uint32_t a, std::uint32_t b);
    void SplitRecords(std::uint32_t u, std::uint32_t v, std::uint32_t point);
    bool CanSplitAt(std::uint32_t crossed, double x, double y) const;
    std::uint32_t AddVertex(double x, double y);
    void RemoveCrossings(std::uint32_t a, std::uint32_t b);
    void Relegalize();
    void FixEdge(std::uint32_t e, std::uint32_t from, std::uint32_t to, std::uint32_t ring);
    std::uint32_t FindEdge(std::uint32_t from, std::uint32_t to) const;
    std::uint32_t Locate(const Edge& edge) const;
    std::uint32_t TriangleToward(std::uint32_t v, std::uint32_t p) const;
    void CollectTriangles();

    int Orient(std::uint32_t a, std::uint32_t b, std::uint32_t c) const;
    [[noreturn]] void Fail(const char* what, std::uint32_t near) const;

    std::uint32_t inputCount_ = 0;
    bool floatInput_ = false;  // every input coordinate is a float
    struct Vertex {
        double x, y;
    };
    std::vector<Vertex> xy_;                // input points, the three super-triangle corners, added points
    std::vector<std::uint32_t> canonical_;  // input point -> vertex that stands for it
    std::vector<std::uint8_t> inserted_;    // input point is in the triangulation
    // Half-edge slots in use, four a triangle; the arrays below may be longer.
    std::size_t halfEdges_ = 0;
    std::size_t HalfEdgeCount() const { return 3 * (halfEdges_ / 4); }
    // Half-edge -> its start vertex and its opposite half-edge (or none),
    // side by side. Triangle t owns 4t..4t+2 and leaves 4t+3 unused, so the
    // corner of a half-edge is its two low bits.
    struct HalfEdge {
        std::uint32_t origin, twin;
    };
    std::vector<HalfEdge> he_;
    // Half-edge lies on a ring edge; not a byte type, so stores to it do
    // not make the compiler reload every other array.
    std::vector<std::uint16_t> fixed_;
    std::vector<std::uint32_t> outgoing_;  // vertex -> one half-edge starting there
    std::vector<std::uint32_t> stack_, targets_, splitRecords_;
    std::vector<Edge> crossed_, newEdges_, pending_;
    std::vector<ConstraintEdge> constraints_;
    std::vector<std::uint8_t> ringIsHole_;  // ring -> it is a hole
    // Scratch of CollectTriangles, kept between calls.
    std::vector<RingSide> sides_;
    std::vector<std::uint32_t> sideHead_;  // lower half-edge of an edge -> its first ring side
    std::vector<std::uint32_t> region_;    // triangle -> its region
    std::vector<std::pair<std::uint32_t, std::uint32_t>>
        crossings_;  // (region, half-edge across a ring edge)
    std::vector<RegionWinding> windings_;
    std::vector<std::pair<std::uint32_t, std::int32_t>> holeWindings_;
    std::vector<std::uint32_t> queue_;
    // Ring edge records by their undirected edge; built at the first crossing.
    std::unordered_multimap<std::uint64_t, std::uint32_t> constraintsByEdge_;
    bool constraintsIndexed_ = false;
    std::vector<std::uint32_t> result_;
    std::vector<AddedPoint> added_;
    std::uint32_t lastTriangle_ = 0;
    // The walk's tie-breaker; Reset seeds it again, so a result never
    // depends on what was triangulated before.
    static constexpr std::uint32_t kRandomSeed = 2463534242u;
    std::uint32_t random_ = kRandomSeed;
};

}  // namespace geometry::cdt
