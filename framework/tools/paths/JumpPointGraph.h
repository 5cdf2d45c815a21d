#pragma once
// One directed jump of the platform graph, in world positions.

#include <memory>

#include "engine/math/Math.h"

namespace Corvane {

class NavGraph;

struct JumpPointGraph {
    int id = 0;                           // unique jump number
    engine::Vector3 startPosition{0.0f};  // world take-off point
    engine::Vector3 endPosition{0.0f};    // world landing point
    std::weak_ptr<NavGraph> target;       // the platform the landing point lies on
    std::weak_ptr<NavGraph> current;      // the platform that owns the jump
};

}  // namespace Corvane
