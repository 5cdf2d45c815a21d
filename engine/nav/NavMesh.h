#pragma once
// The navigation mesh of the game world (Recast and Detour behind it): one
// process-wide mesh built from given triangles or from the scene's walkable
// meshes (NavMeshSource), each source tagged with a navigation area 0..15,
// and the queries agents use. An area mask has bit i
// set for area i; -1 (AllAreas) takes every area.
//
//   NavMesh::Build({{vertices, triangles, 1}});
//   NavMeshPath path;
//   if (NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path)) ...
//
// y is up. A triangle is walkable when it slopes less than agentMaxSlope and
// (b - a) x (c - a) points up. Query points are mapped onto the nearest
// polygon of the mask within queryExtents (half sizes) around them; a point
// that maps onto none gives no path and blocks a ray at once.

#include <vector>

#include "engine/math/Math.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

// Triangles in world space with one navigation area.
struct NavMeshBuildSource {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;  // three vertex indices per triangle
    int area = 0;                // 0..15
};

// A box cut out of the walkable surface, in world space.
struct NavMeshBuildObstacle {
    Vector3 center{0.0f};
    Vector3 size{0.0f};
};

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;     // the mesh keeps this far from walls
    float agentHeight = 2.0f;     // clearance needed above walkable ground
    float agentMaxClimb = 0.4f;   // step height
    float agentMaxSlope = 45.0f;  // degrees
    float cellSize = 0.1f;        // voxel size across
    float cellHeight = 0.1f;      // voxel size up
    Vector3 queryExtents{1.0f, 2.0f, 1.0f};
};

class NavMesh {
public:
    static constexpr int AllAreas = -1;
    static constexpr int kMaxAreas = 16;

    // Replaces the mesh. False (logged, no mesh left) for bad sources or
    // settings or when no walkable polygon comes out. The obstacles' boxes,
    // widened by the agent radius, are cut out of the walkable surface.
    static bool Build(const std::vector<NavMeshBuildSource>& sources,
                      const NavMeshBuildSettings& settings = {},
                      const std::vector<NavMeshBuildObstacle>& obstacles = {});
    // Builds from the scene's walkable geometry: the MeshFilter meshes of
    // active objects with an enabled NavMeshSource, in world space, less the
    // boxes of enabled carving NavMeshObstacles.
    static bool BuildFromScene(const NavMeshBuildSettings& settings = {});
    static std::vector<NavMeshBuildSource> CollectSources();
    static std::vector<NavMeshBuildObstacle> CollectObstacles();
    static void Clear();
    static bool IsBuilt();

    // The nearest mesh point of the mask within maxDistance of source.
    static bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask);
    // Walks a ray along the mesh from source towards target; true (with the
    // blocking point) when an edge of the mask stops it, else false with
    // hit.position = target.
    static bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask);
    // The nearest edge point of the mask to source, its distance and the
    // normal from the edge towards source.
    static bool FindClosestEdge(const Vector3& source, NavMeshHit& hit, int areaMask);
    // The corners of a path of the mask from source to target; true for a
    // complete or partial path.
    static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
};

}  // namespace engine
