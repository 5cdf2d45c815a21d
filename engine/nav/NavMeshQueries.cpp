// The navigation-mesh queries on Detour. Every query maps its points onto
// the nearest polygon of its area mask within the build's query extents.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "engine/nav/internal/NavMeshState.h"

namespace engine {

namespace {

using nav_internal::NavMeshState;

// Raycast and CalculatePath size their polygon buffers with this, and CalculatePath its corner
// buffer too. A route through more polygons is cut off here, and CalculatePath then reports it as
// partial.
constexpr int kMaxPathPolys = 1024;
static_assert(sizeof(Vector3) == 3 * sizeof(float), "Detour reads vertices as float triples");

// A polygon passes when its flags share a bit with the mask: mask 5 admits areas 0 and 2, mask 0
// admits nothing. Only the low 16 bits count, so -1 becomes 0xffff and admits all sixteen areas.
dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xffffu));
    filter.setExcludeFlags(0);
    return filter;
}

// The pointer leads into v itself, so it must not be kept beyond the call it is passed to.
const float* Raw(const Vector3& v) {
    return &v.x;
}

// The polygon of the filter nearest to p within extents, and the point on it.
dtPolyRef Map(const NavMeshState& s, const Vector3& p, const Vector3& extents, const dtQueryFilter& filter,
              Vector3& onMesh) {
    // Detour also reports success when the box holds no matching polygon and leaves ref at 0.
    // Callers therefore test the returned ref, and onMesh means something only when that is not 0.
    dtPolyRef ref = 0;
    if (dtStatusFailed(s.query->findNearestPoly(Raw(p), Raw(extents), &filter, &ref, &onMesh.x))) return 0;
    return ref;
}

// Turns the stored Recast area back into a mask bit: Recast area 3 is navigation area 2, which
// gives 1 << 2 = 4.
int AreaMaskOf(const NavMeshState& s, dtPolyRef ref) {
    unsigned char area = 0;
    if (dtStatusFailed(s.mesh->getPolyArea(ref, &area))) return 0;
    return 1 << nav_internal::NavArea(area);
}

// Averages the corners, which poly->verts gives as indices into the tile's packed float triples.
// Detour polygons are convex, so the mean lies inside, and InwardNormalAt can use it to tell the
// two sides of a wall apart.
Vector3 PolyCentre(const NavMeshState& s, dtPolyRef ref) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    Vector3 c(0.0f);
    if (dtStatusFailed(s.mesh->getTileAndPolyByRef(ref, &tile, &poly)) || poly->vertCount == 0) return c;
    for (int i = 0; i < poly->vertCount; ++i) {
        const float* v = &tile->verts[poly->verts[i] * 3];
        c += Vector3(v[0], v[1], v[2]);
    }
    return c / static_cast<float>(poly->vertCount);
}

// Horizontal unit vector of v, or zero when it has no horizontal length.
Vector3 Flat(const Vector3& v) {
    const Vector3 f(v.x, 0.0f, v.z);
    const float len = glm::length(f);
    return len > 1e-5f ? f / len : Vector3(0.0f);
}

// Works in the xz plane and ignores height. For p (2, 1) and a segment from (0, 0) to (4, 0), t is
// 8 / 16 = 0.5 and the distance 1. The clamp measures beyond an end to that end, and a segment
// without length counts as the point a.
float FlatDistanceToSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    const glm::vec2 q(p.x, p.z), u(a.x, a.z), v(b.x, b.z);
    const glm::vec2 d = v - u;
    const float len2 = glm::dot(d, d);
    const float t = len2 > 0.0f ? std::clamp(glm::dot(q - u, d) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(q, u + d * t);
}

// The mean of the inward normals of the walls that pass through p (one wall:
// its normal; a corner: the bisector), over the polygons around p.
Vector3 InwardNormalAt(const NavMeshState& s, dtPolyRef ref, const Vector3& p, const dtQueryFilter& filter) {
    constexpr int kMaxPolys = 32, kMaxSegments = DT_VERTS_PER_POLYGON;
    constexpr float kTouch = 1e-3f;
    dtPolyRef polys[kMaxPolys];
    int polyCount = 0;
    // The circle is wider than kTouch so that neighbouring polygons are found too: at a corner,
    // the second wall may belong to another polygon than ref.
    if (dtStatusFailed(s.query->findPolysAroundCircle(ref, Raw(p), 10.0f * kTouch, &filter, polys, nullptr,
                                                      nullptr, &polyCount, kMaxPolys)))
        return Vector3(0.0f);
    Vector3 sum(0.0f);
    for (int i = 0; i < polyCount; ++i) {
        float segments[kMaxSegments * 6];
        int count = 0;
        // With no array for the segment refs, Detour returns walls only and leaves out the edges
        // shared with passable neighbours.
        if (dtStatusFailed(
                s.query->getPolyWallSegments(polys[i], &filter, segments, nullptr, &count, kMaxSegments)))
            continue;
        const Vector3 centre = PolyCentre(s, polys[i]);
        for (int k = 0; k < count; ++k) {
            const Vector3 a(segments[k * 6], segments[k * 6 + 1], segments[k * 6 + 2]);
            const Vector3 b(segments[k * 6 + 3], segments[k * 6 + 4], segments[k * 6 + 5]);
            if (FlatDistanceToSegment(p, a, b) > kTouch) continue;
            // The edge turned by a quarter in the xz plane: from (0, 0, 0) to (2, 0, 0) it gives
            // (0, 0, 1). Which side that is depends on the edge's direction, so the next line
            // flips it towards the polygon's centre.
            Vector3 n = Flat(Vector3(a.z - b.z, 0.0f, b.x - a.x));
            if (glm::dot(n, centre - a) < 0.0f) n = -n;
            sum += n;
        }
    }
    // Walls with normals (1, 0, 0) and (0, 0, 1) give about (0.707, 0, 0.707); opposite normals
    // cancel out to zero.
    return Flat(sum);
}

}  // namespace

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = NavMeshHit{source};
    const NavMeshState* s = nav_internal::Current();
    // Written as a negated comparison so that NaN is refused along with negative distances.
    if (!s || !(maxDistance >= 0.0f)) return false;
    const dtQueryFilter filter = FilterFor(areaMask);
    Vector3 onMesh(0.0f);
    const dtPolyRef ref = Map(*s, source, Vector3(maxDistance), filter, onMesh);
    if (!ref) return false;
    const float d = glm::distance(source, onMesh);
    // The search covers a box, whose corners lie further out than maxDistance. With maxDistance 1,
    // a point offset by (0.9, 0, 0.9) is inside the box but about 1.27 away.
    if (d > maxDistance) return false;
    hit = NavMeshHit{onMesh, Vector3(0.0f), d, AreaMaskOf(*s, ref), true};
    return true;
}

bool NavMesh::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask) {
    // The answer for every early return: without a mesh, or with a source that maps to no polygon,
    // the ray counts as blocked at its source.
    hit = NavMeshHit{source, Vector3(0.0f), 0.0f, 0, true};
    const NavMeshState* s = nav_internal::Current();
    if (!s) return true;
    const dtQueryFilter filter = FilterFor(areaMask);
    Vector3 start(0.0f);
    const dtPolyRef ref = Map(*s, source, s->settings.queryExtents, filter, start);
    if (!ref) return true;
    float t = 0.0f;
    Vector3 normal(0.0f);
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int count = 0;
    const dtStatus st = s->query->raycast(ref, Raw(start), Raw(target), &filter, &t, &normal.x, polys.data(),
                                          &count, kMaxPathPolys);
    if (dtStatusFailed(st)) return true;
    const int mask = count > 0 ? AreaMaskOf(*s, polys[count - 1]) : 0;
    // Detour leaves t at FLT_MAX when the ray reaches the target without meeting a wall; otherwise
    // t is the fraction travelled. From x = 0 to x = 10, t = 0.25 stops at 2.5.
    if (t == FLT_MAX) {
        hit = NavMeshHit{target, Vector3(0.0f), glm::distance(start, target), mask, false};
        return false;
    }
    // The height comes from the straight line between start and target, not from the mesh surface.
    const Vector3 at = start + (target - start) * t;
    hit = NavMeshHit{at, normal, glm::distance(start, at), mask, true};
    return true;
}

bool NavMesh::FindClosestEdge(const Vector3& source, NavMeshHit& hit, int areaMask) {
    hit = NavMeshHit{source};
    const NavMeshState* s = nav_internal::Current();
    if (!s) return false;
    const dtQueryFilter filter = FilterFor(areaMask);
    Vector3 centre(0.0f);
    const dtPolyRef ref = Map(*s, source, s->settings.queryExtents, filter, centre);
    if (!ref) return false;
    float dist = 0.0f;
    Vector3 wall(0.0f), normal(0.0f);
    // Without a wall in range Detour returns the search radius itself as the distance. Since reach
    // spans the whole mesh, dist >= reach means that no edge was found.
    if (dtStatusFailed(
            s->query->findDistanceToWall(ref, Raw(centre), s->reach, &filter, &dist, &wall.x, &normal.x)) ||
        dist >= s->reach)
        return false;
    // Flat returns an exact zero for very short vectors, which makes the equality test below
    // reliable. Both the direction and dist start from the mapped point, not from source.
    normal = Flat(centre - wall);
    // On the edge itself the direction is lost: take the walls through the point.
    if (normal == Vector3(0.0f)) normal = InwardNormalAt(*s, ref, wall, filter);
    hit = NavMeshHit{wall, normal, dist, AreaMaskOf(*s, ref), true};
    return true;
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
    // Cleared first, so that each return of false leaves an empty path marked PathInvalid.
    path.ClearCorners();
    const NavMeshState* s = nav_internal::Current();
    if (!s) return false;
    const dtQueryFilter filter = FilterFor(areaMask);
    Vector3 start(0.0f), end(0.0f);
    const dtPolyRef startRef = Map(*s, source, s->settings.queryExtents, filter, start);
    const dtPolyRef endRef = Map(*s, target, s->settings.queryExtents, filter, end);
    if (!startRef || !endRef) return false;
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int count = 0;
    const dtStatus st = s->query->findPath(startRef, endRef, Raw(start), Raw(end), &filter, polys.data(),
                                           &count, kMaxPathPolys);
    if (dtStatusFailed(st) || count == 0) return false;
    // When the end cannot be reached, findPath still succeeds with a route to the polygon it found
    // nearest to it, so only the last polygon tells the two cases apart.
    const bool partial = polys[count - 1] != endRef;
    // Moves the end onto the last polygon reached, so that the final corner lies on the route.
    if (partial) s->query->closestPointOnPoly(polys[count - 1], Raw(end), &end.x, nullptr);
    std::vector<Vector3> corners(kMaxPathPolys);
    int cornerCount = 0;
    // Detour writes its float triples straight into the vector's storage, which relies on the size
    // assertion above; the vector is then cut to the corners written.
    if (dtStatusFailed(s->query->findStraightPath(Raw(start), Raw(end), polys.data(), count, &corners[0].x,
                                                  nullptr, nullptr, &cornerCount, kMaxPathPolys)))
        return false;
    corners.resize(cornerCount);
    path.corners = std::move(corners);
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

}  // namespace engine
