// Recast's single-tile pipeline: rasterize the sources' triangles with their
// areas, keep the walkable spans with room for the agent, erode by the
// agent radius, build regions, contours and polygons, then the Detour mesh.

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/internal/NavMeshState.h"

namespace engine {

namespace {

using nav_internal::NavMeshState;

// Owns Recast's intermediate results for one build, so each early return in RunRecast or Build
// releases them. Members not yet allocated stay null, which Recast's free functions accept.
struct RecastParts {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polys = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    ~RecastParts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

// Stops at the first fault and logs it with the source's index. Passing means Build can use the
// indices and areas unchecked; a source without triangles still passes.
bool CheckSources(const std::vector<NavMeshBuildSource>& sources) {
    if (sources.empty()) {
        Log::Error("NavMesh: no sources to build from");
        return false;
    }
    for (std::size_t s = 0; s < sources.size(); ++s) {
        const NavMeshBuildSource& src = sources[s];
        if (src.area < 0 || src.area >= NavMesh::kMaxAreas) {
            Log::Errorf("NavMesh: source {} has area {}, outside 0..{}", s, src.area, NavMesh::kMaxAreas - 1);
            return false;
        }
        if (src.triangles.size() % 3 != 0) {
            Log::Errorf("NavMesh: source {} has {} triangle indices, not a multiple of 3", s,
                        src.triangles.size());
            return false;
        }
        for (int i : src.triangles)
            if (i < 0 || i >= static_cast<int>(src.vertices.size())) {
                Log::Errorf("NavMesh: source {} has index {} for {} vertices", s, i, src.vertices.size());
                return false;
            }
        // One NaN or infinite coordinate would spoil the bounds, and with them the grid size, for
        // all sources.
        for (const Vector3& v : src.vertices)
            if (!IsFinite(v)) {
                Log::Errorf("NavMesh: source {} has a vertex that is not finite", s);
                return false;
            }
    }
    return true;
}

bool CheckSettings(const NavMeshBuildSettings& s) {
    // The conditions are written as what must hold, so a NaN setting fails its comparison and is
    // rejected too.
    const bool ok = s.cellSize > 0 && s.cellHeight > 0 && s.agentHeight > 0 && s.agentRadius >= 0 &&
                    s.agentMaxClimb >= 0 && s.agentMaxSlope >= 0 && s.agentMaxSlope < 90 &&
                    s.queryExtents.x >= 0 && s.queryExtents.y >= 0 && s.queryExtents.z >= 0;
    if (!ok)
        Log::Error(
            "NavMesh: build settings need positive cell sizes and agent height, a slope below 90 degrees "
            "and no negative radius, climb or extents");
    return ok;
}

// Fills parts step by step, each step reading what the one before produced, and returns false at
// the first that fails. Success can still leave zero polygons, which Build checks itself.
bool RunRecast(rcContext& ctx, const rcConfig& cfg, const std::vector<float>& verts,
               const std::vector<int>& tris, const std::vector<unsigned char>& areas,
               const std::vector<NavMeshBuildObstacle>& obstacles, float agentRadius, RecastParts& parts) {
    const int nv = static_cast<int>(verts.size() / 3), nt = static_cast<int>(tris.size() / 3);
    parts.solid = rcAllocHeightfield();
    parts.compact = rcAllocCompactHeightfield();
    parts.contours = rcAllocContourSet();
    parts.polys = rcAllocPolyMesh();
    parts.detail = rcAllocPolyMeshDetail();
    if (!parts.solid || !parts.compact || !parts.contours || !parts.polys || !parts.detail) return false;
    if (!rcCreateHeightfield(&ctx, *parts.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return false;
    if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *parts.solid,
                              cfg.walkableClimb))
        return false;
    // Ledge spans are kept: filtering them would cut a cell off every outer border.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *parts.solid);
    // Runs after the low-hanging pass so that spans it has just made walkable are also tested for
    // headroom.
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *parts.solid);
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *parts.solid, *parts.compact))
        return false;
    // Erosion pulls the walkable area back from walls and outer borders by the agent radius in
    // cells; a radius of 0 has nothing to erode.
    if (cfg.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *parts.compact))
        return false;
    // The boxes are cut after erosion, which therefore leaves no margin around them, so the radius
    // is added here by hand. A box 2 wide with radius 0.5 clears 1.5 to each side of its centre.
    // The height is not widened.
    for (const NavMeshBuildObstacle& o : obstacles) {
        const Vector3 half = o.size * 0.5f;
        const float bmin[3] = {o.center.x - half.x - agentRadius, o.center.y - half.y,
                               o.center.z - half.z - agentRadius};
        const float bmax[3] = {o.center.x + half.x + agentRadius, o.center.y + half.y,
                               o.center.z + half.z + agentRadius};
        rcMarkBoxArea(&ctx, bmin, bmax, RC_NULL_AREA, *parts.compact);
    }
    // Monotone partitioning needs no distance field, so none is built first. The && chain keeps
    // the order and skips the remaining steps once one fails.
    return rcBuildRegionsMonotone(&ctx, *parts.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
           rcBuildContours(&ctx, *parts.compact, cfg.maxSimplificationError, cfg.maxEdgeLen,
                           *parts.contours) &&
           rcBuildPolyMesh(&ctx, *parts.contours, cfg.maxVertsPerPoly, *parts.polys) &&
           rcBuildPolyMeshDetail(&ctx, *parts.polys, *parts.compact, cfg.detailSampleDist,
                                 cfg.detailSampleMaxError, *parts.detail);
}

}  // namespace

bool NavMesh::Build(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings,
                    const std::vector<NavMeshBuildObstacle>& obstacles) {
    // The old mesh goes before anything is checked, so after any failure below IsBuilt() is false
    // rather than reporting a stale mesh.
    Clear();
    if (!CheckSources(sources) || !CheckSettings(settings)) return false;

    // All sources in one vertex list; one Recast area per triangle.
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    for (const NavMeshBuildSource& src : sources) {
        // Indices are local to their source, so they shift by the vertices already added: after a
        // first source of 4 vertices, index 0 of the second becomes 4.
        const int base = static_cast<int>(verts.size() / 3);
        for (const Vector3& v : src.vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
        for (int i : src.triangles) tris.push_back(base + i);
        // resize fills only the new entries, so triangles of earlier sources keep their areas.
        areas.resize(tris.size() / 3, static_cast<unsigned char>(nav_internal::RecastArea(src.area)));
    }
    const int nv = static_cast<int>(verts.size() / 3);
    const int nt = static_cast<int>(tris.size() / 3);
    if (nt == 0) {
        Log::Error("NavMesh: the sources hold no triangles");
        return false;
    }

    // Recast's own logging and timers are off; failures are reported through Log below.
    rcContext ctx(false);
    rcConfig cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.agentMaxSlope;
    // Recast counts in whole cells. Height and radius round up and climb rounds down, so rounding
    // never favours the agent: with cells of 0.1, the defaults 2.0, 0.5 and 0.4 become 20, 5 and
    // 4, while a climb of 0.45 would also give 4.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 0;  // keep small islands
    // Counted in cells: at a cell size of 0.1, regions below 400 cells, or 4 square units, are
    // merged into neighbours where possible.
    cfg.mergeRegionArea = 400;
    // Detour's own limit per polygon; the mesh data could not be created with more.
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = 6.0f * cfg.cs;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(verts.data(), nv, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    // Triangles too steep or facing down carry no area.
    std::vector<unsigned char> walkable(nt, 0);
    // Marks go into a separate array because Recast writes its one walkable value, which would
    // overwrite the source areas. Only the rejections are then copied across.
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt, walkable.data());
    for (int i = 0; i < nt; ++i)
        if (walkable[i] == RC_NULL_AREA) areas[i] = RC_NULL_AREA;

    RecastParts parts;
    if (!RunRecast(ctx, cfg, verts, tris, areas, obstacles, settings.agentRadius, parts)) {
        Log::Error("NavMesh: Recast could not build the mesh (out of memory or a grid too large)");
        return false;
    }
    rcPolyMesh& pm = *parts.polys;
    if (pm.npolys == 0) {
        Log::Error("NavMesh: no walkable polygon (no upward triangle with room for the agent)");
        return false;
    }
    // One flag bit per area lets a query's area mask be tested directly against the polygon: area
    // 3 gets 1 << 3 = 8. The 16 areas just fill the unsigned short.
    for (int i = 0; i < pm.npolys; ++i)
        pm.flags[i] = static_cast<unsigned short>(1u << nav_internal::NavArea(pm.areas[i]));

    dtNavMeshCreateParams params;
    // Zeroing also leaves the off-mesh connection fields empty, so the tile has none.
    std::memset(&params, 0, sizeof(params));
    params.verts = pm.verts;
    params.vertCount = pm.nverts;
    params.polys = pm.polys;
    params.polyAreas = pm.areas;
    params.polyFlags = pm.flags;
    params.polyCount = pm.npolys;
    params.nvp = pm.nvp;
    // These pointers are only borrowed from parts; dtCreateNavMeshData copies what it needs into
    // its own buffer.
    params.detailMeshes = parts.detail->meshes;
    params.detailVerts = parts.detail->verts;
    params.detailVertsCount = parts.detail->nverts;
    params.detailTris = parts.detail->tris;
    params.detailTriCount = parts.detail->ntris;
    // Detour takes the agent's sizes in world units, unlike the cell counts in cfg.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, pm.bmin);
    rcVcopy(params.bmax, pm.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        Log::Error("NavMesh: Detour could not create the mesh data (too many vertices for one tile)");
        return false;
    }
    auto state = std::make_unique<NavMeshState>();
    state->settings = settings;
    state->mesh = dtAllocNavMesh();
    // DT_TILE_FREE_DATA hands the buffer to the mesh once init succeeds. Until then it still
    // belongs to this function, hence the dtFree on failure.
    if (!state->mesh || dtStatusFailed(state->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Log::Error("NavMesh: Detour could not load the mesh");
        return false;
    }
    state->query = dtAllocNavMeshQuery();
    // 4096 is the size of the query's node pool, which bounds how far one path search can spread.
    if (!state->query || dtStatusFailed(state->query->init(state->mesh, 4096))) {
        Log::Error("NavMesh: Detour could not set up its query");
        return false;
    }
    // The diagonal of the bounds plus 1, so longer than the distance between any two points inside
    // them: sides of 3, 4 and 12 give 13 + 1 = 14.
    const float dx = cfg.bmax[0] - cfg.bmin[0], dy = cfg.bmax[1] - cfg.bmin[1],
                dz = cfg.bmax[2] - cfg.bmin[2];
    state->reach = std::sqrt(dx * dx + dy * dy + dz * dz) + 1.0f;
    // Published only once mesh and query are both ready; on the earlier returns the local state
    // frees whatever it already holds.
    nav_internal::SetCurrent(std::move(state));
    return true;
}

}  // namespace engine
