#pragma once
// A path across the navigation mesh: its corners from the start to the end
// and whether it reaches the end.

#include <vector>

#include "engine/math/Math.h"

namespace engine {

enum class NavMeshPathStatus {
    PathComplete,  // reaches the end
    PathPartial,   // stops at the reachable point nearest to the end
    PathInvalid,   // no path
};

class NavMeshPath {
public:
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
};

}  // namespace engine
