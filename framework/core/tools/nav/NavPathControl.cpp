/*
 * Answers navigation-mesh queries and builds paths for agents that prefer the walking areas. The
 * point queries return an input point when the engine finds nothing. FindPath tries the walking
 * areas, then all areas; failing a direct answer, it snaps both ends to the walking areas and lets
 * JoinLegs stitch three legs, unless IsJump rules that out. Those legs sit in static lists cleared
 * at the start of each FindPath, while CheckPath and FindPathPosition work on the instance's
 * mPath.
 */
#include "framework/core/tools/nav/NavPathControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"

namespace Corvane {

namespace {

using engine::NavMesh;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::Vector3;

constexpr float kSnapDistance = 100.0f;
constexpr float kNearWalking = 0.5f;
constexpr float kJumpAngle = 120.0f;  // degrees
constexpr float kOnMeshDistance = 3.0f;
constexpr float kThreeCheckDistance = 4.0f;

// Drops the height, so IsJump compares directions on the ground plane only.
Vector3 Flat(const Vector3& v) {
    return {v.x, 0.0f, v.z};
}

}  // namespace

Vector3 NavPathControl::GetSamplePosition(const Vector3& pos, float dis) {
    NavMeshHit hit;
    return NavMesh::SamplePosition(pos, hit, dis, kAllAreas) ? hit.position : pos;
}

bool NavPathControl::IsOnNavMesh(const Vector3& pos, float /*dist*/) {
    NavMeshHit hit;
    return NavMesh::SamplePosition(pos, hit, kOnMeshDistance, kAllAreas);
}

Vector3 NavPathControl::Raycast(const Vector3& startPos, const Vector3& endPos) {
    NavMeshHit hit;
    return NavMesh::Raycast(startPos, endPos, hit, kAllAreas) ? hit.position : endPos;
}

Vector3 NavPathControl::FindClosestEdge(const Vector3& pos) {
    NavMeshHit hit;
    return NavMesh::FindClosestEdge(pos, hit, kAllAreas) ? hit.position : pos;
}

Vector3 NavPathControl::ThreeCheck(const Vector3& startPos, const Vector3& endPos) {
    // Each step falls back to its own input, so there is always a result: an unblocked ray passes
    // endPos on to the edge search.
    return GetSamplePosition(FindClosestEdge(Raycast(startPos, endPos)), kThreeCheckDistance);
}

int NavPathControl::FindNearestIndex(const std::vector<Vector3>& list, const Vector3& targetPos) {
    int best = 0;
    for (std::size_t i = 1; i < list.size(); ++i)
        if (glm::distance(list[i], targetPos) < glm::distance(list[best], targetPos))
            best = static_cast<int>(i);
    return best;
}

void NavPathControl::PushOffEdges(std::vector<Vector3>& corners, float radius) {
    // Written as i + 2 because size() - 2 would wrap round for a list shorter than two. Of five
    // corners, 1 and 2 may move; 0, 3 and 4 stay.
    for (std::size_t i = 1; i + 2 < corners.size(); ++i) {
        NavMeshHit edge;
        if (NavMesh::FindClosestEdge(corners[i], edge, kAllAreas) && edge.distance < radius)
            corners[i] = edge.position + edge.normal * radius;
    }
}

bool NavPathControl::NearWalking(const Vector3& p) {
    NavMeshHit hit;
    return NavMesh::SamplePosition(p, hit, kNearWalking, kWalkMask);
}

bool NavPathControl::IsJump(const Vector3& start, const Vector3& end, const Vector3& hs, const Vector3& he) {
    const Vector3 d1 = Flat(hs - start), d2 = Flat(end - he);
    // A zero vector cannot be normalized. It means that an end has no horizontal distance to its
    // snap, so there is no turn to judge.
    if (d1 == Vector3(0.0f) || d2 == Vector3(0.0f)) return false;
    // Rounding can push the dot product slightly past 1, where acos gives NaN.
    const float cosine = std::clamp(glm::dot(glm::normalize(d1), glm::normalize(d2)), -1.0f, 1.0f);
    // Walking +x to the snap and -x from the other snap to the end makes 180 degrees and passes on
    // to the ray test; a right angle stops here.
    if (glm::degrees(std::acos(cosine)) <= kJumpAngle) return false;
    NavMeshHit hit;
    // Raycast gives true when something blocks the ray, hence the negation.
    return !NavMesh::Raycast(start, end, hit, kWalkMask);
}

std::vector<Vector3> NavPathControl::FindPath(const Vector3& startPos, const Vector3& endPos, float radius) {
    findPathPointList.clear();
    findPathToEnd.clear();
    findPathOnPath.clear();
    findPathFromStart.clear();
    NavMeshPath path;

    if (NavMesh::CalculatePath(startPos, endPos, kWalkMask, path) && path.corners.size() >= 2)
        return path.corners;
    // The path over every area serves the fallback at the end too.
    const bool anyArea = NavMesh::CalculatePath(startPos, endPos, kAllAreas, path);
    // Two corners are a straight line from start to end, so no legs are needed.
    if (anyArea && path.corners.size() == 2) return path.corners;

    NavMeshHit hitStart, hitEnd;
    // The second snap is only tried if the first succeeds, so both hits may be read only when
    // snapped is true.
    const bool snapped = NavMesh::SamplePosition(startPos, hitStart, kSnapDistance, kWalkMask) &&
                         NavMesh::SamplePosition(endPos, hitEnd, kSnapDistance, kWalkMask);
    if (snapped) {
        if (!IsJump(startPos, endPos, hitStart.position, hitEnd.position))
            return JoinLegs(startPos, endPos, hitStart.position, hitEnd.position, radius);
        engine::Log::Info("Jumpto4");
    }

    // Reached when a snap failed or IsJump was true. Only this route and JoinLegs push corners off
    // edges; the early returns hand back the engine's corners as they are.
    if (anyArea && path.corners.size() >= 2) PushOffEdges(path.corners, radius);
    return path.corners;
}

std::vector<Vector3> NavPathControl::JoinLegs(const Vector3& start, const Vector3& end, const Vector3& hs,
                                              const Vector3& he, float radius) {
    NavMeshPath leg;
    // Off the walking areas to the end: the corners after the run that stays near them.
    if (NavMesh::CalculatePath(he, end, kAllAreas, leg) && leg.corners.size() >= 2) {
        // k ends on the last corner of the leading run near the walking areas. If corners 1 and 2
        // of five are near and 3 is not, k is 2 and the leg keeps 3 and 4; if all are near, the
        // leg is empty.
        std::size_t k = 0;
        while (k + 1 < leg.corners.size() && NearWalking(leg.corners[k + 1])) ++k;
        // Must follow the search for k, which tests the corners where the engine put them.
        PushOffEdges(leg.corners, radius);
        findPathToEnd.assign(leg.corners.begin() + static_cast<std::ptrdiff_t>(k) + 1, leg.corners.end());
    }
    // From the start onto the walking areas: the corners before the run that ends near them.
    if (NavMesh::CalculatePath(start, hs, kAllAreas, leg) && !leg.corners.empty()) {
        const std::size_t last = leg.corners.size() - 1;
        // Number of corners to keep from the front. If 3 and 4 of five are near and 2 is not,
        // count is 3 and corners 0 to 2 stay. The last corner is dropped even when it is not near,
        // and a single-corner leg becomes empty.
        std::size_t count = last;
        if (last >= 1) {
            for (std::size_t i = last; i >= 1 && NearWalking(leg.corners[i]); --i) count = i;
            PushOffEdges(leg.corners, radius);
        }
        findPathFromStart.assign(leg.corners.begin(),
                                 leg.corners.begin() + static_cast<std::ptrdiff_t>(count));
    }
    // Across the walking areas.
    if (NavMesh::CalculatePath(hs, he, kWalkMask, leg)) findPathOnPath = leg.corners;

    // Cuts the middle leg after its point nearest to the end leg's first corner, so the path does
    // not run past that point and come back. The empty checks matter because FindNearestIndex
    // gives 0 even for an empty list.
    if (!findPathToEnd.empty() && !findPathOnPath.empty()) {
        const int keep = FindNearestIndex(findPathOnPath, findPathToEnd.front());
        findPathOnPath.resize(static_cast<std::size_t>(keep) + 1);
    }
    if (!findPathFromStart.empty() && !findPathOnPath.empty()) {
        // The same at the front, searching the already shortened leg. The nearest point itself is
        // kept, so at least one point of the middle leg remains.
        const int from = FindNearestIndex(findPathOnPath, findPathFromStart.back());
        findPathOnPath.erase(findPathOnPath.begin(), findPathOnPath.begin() + from);
    }
    findPathPointList = findPathFromStart;
    findPathPointList.insert(findPathPointList.end(), findPathOnPath.begin(), findPathOnPath.end());
    findPathPointList.insert(findPathPointList.end(), findPathToEnd.begin(), findPathToEnd.end());
    return findPathPointList;
}

bool NavPathControl::CompletePath(const Vector3& from, const Vector3& to) {
    // A path that only gets part of the way counts as a failure. Each call reuses mPath, so
    // earlier corners do not outlast it.
    return NavMesh::CalculatePath(from, to, kAreas0To7, mPath) &&
           mPath.status == engine::NavMeshPathStatus::PathComplete;
}

bool NavPathControl::CheckPath(const std::vector<Vector3>& path, const Vector3& position) {
    if (path.empty()) {
        engine::Log::Error("NavPathControl.CheckPath: the path has no point");
        return false;
    }
    Vector3 from = position;
    // For points A, B and C, this tests position to A and A to B. A path of one point gives true
    // without a query.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        if (!CompletePath(from, path[i])) return false;
        from = path[i];
    }
    return true;
}

std::optional<std::vector<Vector3>> NavPathControl::FindPathPosition(const Vector3& target,
                                                                     const Vector3& position) {
    if (!CompletePath(position, target)) return std::nullopt;
    // CompletePath has just filled mPath, so these corners belong to this query; the caller gets a
    // copy.
    return mPath.corners;
}

void NavPathControl::ResetInfo() {
    // Clears only this instance's corners; the static lists of FindPath keep their contents.
    mPath.ClearCorners();
}

void NavPathControl::UnInit() {
    mPath.ClearCorners();
}

}  // namespace Corvane
