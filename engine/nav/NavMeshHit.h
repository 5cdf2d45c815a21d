#pragma once
// The answer of a navigation-mesh point query.

#include "engine/math/Math.h"

namespace engine {

struct NavMeshHit {
    Vector3 position{0.0f};  // the point found (the query's own point when none)
    Vector3 normal{0.0f};    // edge queries: horizontal, from the edge towards the query point
    float distance = 0.0f;   // from the query point to position
    int mask = 0;            // area bit of the polygon found (0 when none)
    bool hit = false;        // whether a point was found (raycasts: whether the ray was blocked)
};

}  // namespace engine
