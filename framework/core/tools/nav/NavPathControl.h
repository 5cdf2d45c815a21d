#pragma once
// Navigation-mesh paths for agents that walk on the walking areas (1, 2
// and 4) and may have to leave them: point snapping, rays, the nearest
// edge, waypoint checks, and FindPath, which joins a leg from the start
// onto the walking areas, a leg across them and a leg off them to the end,
// keeping inner corners a radius away from the mesh's edges.
//
// FindPath refills shared lists on every call: main thread only, not
// re-entrant.

#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/nav/NavMeshPath.h"

namespace Corvane {

class NavPathControl {
public:
    static constexpr int kWalkMask = 22;    // areas 1, 2 and 4
    static constexpr int kAllAreas = -1;    // every area
    static constexpr int kAreas0To7 = 255;  // areas 0 to 7

    engine::NavMeshPath mPath;  // corners of the last instance query
    engine::Vector3 mEndPos{0.0f};

    // The legs of the last FindPath: joined result, off the walking areas to
    // the end, across them, from the start onto them.
    static inline std::vector<engine::Vector3> findPathPointList;
    static inline std::vector<engine::Vector3> findPathToEnd;
    static inline std::vector<engine::Vector3> findPathOnPath;
    static inline std::vector<engine::Vector3> findPathFromStart;

    // The nearest mesh point (any area) within dis; pos when there is none.
    static engine::Vector3 GetSamplePosition(const engine::Vector3& pos, float dis);
    // Whether a mesh point of any area lies within 3 of pos (dist is not read).
    static bool IsOnNavMesh(const engine::Vector3& pos, float dist);
    // Where a ray over all areas from startPos towards endPos is blocked; endPos when it is not.
    static engine::Vector3 Raycast(const engine::Vector3& startPos, const engine::Vector3& endPos);
    // The nearest edge point over all areas; pos when there is none.
    static engine::Vector3 FindClosestEdge(const engine::Vector3& pos);
    // The mesh point within 4 of the nearest edge to where the ray stops.
    static engine::Vector3 ThreeCheck(const engine::Vector3& startPos, const engine::Vector3& endPos);
    // The corners from startPos to endPos (empty when no path is found).
    static std::vector<engine::Vector3> FindPath(const engine::Vector3& startPos,
                                                 const engine::Vector3& endPos, float radius);
    // Index of the entry nearest to targetPos, the lowest on ties; 0 for an empty list.
    static int FindNearestIndex(const std::vector<engine::Vector3>& list, const engine::Vector3& targetPos);

    // Whether complete paths over areas 0 to 7 lead from position through
    // every point but the last.
    bool CheckPath(const std::vector<engine::Vector3>& path, const engine::Vector3& position);
    // The corners of a complete path over areas 0 to 7 from position to target, into mPath.
    std::optional<std::vector<engine::Vector3>> FindPathPosition(const engine::Vector3& target,
                                                                 const engine::Vector3& position);
    void ResetInfo();
    void UnInit();

private:
    // Moves corners 1 to L - 3 that lie nearer than radius to an edge out to radius.
    static void PushOffEdges(std::vector<engine::Vector3>& corners, float radius);
    static bool NearWalking(const engine::Vector3& p);
    // Whether a ray over the walking areas runs clear from start towards end
    // while the snaps turn back sharply.
    static bool IsJump(const engine::Vector3& start, const engine::Vector3& end, const engine::Vector3& hs,
                       const engine::Vector3& he);
    static std::vector<engine::Vector3> JoinLegs(const engine::Vector3& start, const engine::Vector3& end,
                                                 const engine::Vector3& hs, const engine::Vector3& he,
                                                 float radius);
    bool CompletePath(const engine::Vector3& from, const engine::Vector3& to);
};

}  // namespace Corvane
