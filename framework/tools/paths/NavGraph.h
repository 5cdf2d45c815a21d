#pragma once
// One platform of the path finder's graph: its end points, its area and the
// jumps that leave it (authored ones first, then reverse jumps).

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "framework/tools/paths/JumpPointGraph.h"

namespace Corvane {

class NavGraph {
public:
    int id = 0;                               // index in load order
    engine::Handle<engine::GameObject> node;  // the platform's scene object
    engine::Vector3 startPoint{0.0f};         // left end point
    engine::Vector3 endPoint{0.0f};           // right end point
    engine::Vector3 startHeightPoint{0.0f};   // bottom of the area
    engine::Vector3 endHeightPoint{0.0f};     // top of the area
    float height = 5.0f;
    bool visited = false;  // search flag
    std::vector<std::shared_ptr<JumpPointGraph>> BorderUponPointList;

    // Strictly inside the area in x and y (z ignored).
    bool IsInRect(const engine::Vector3& v) const;
    // The first jump with that id (0: any id) taking off within distance of v.
    std::shared_ptr<JumpPointGraph> IsInJumpPoint(const engine::Vector3& v, float distance, int jumpId) const;
    // The first jump whose target has graph's id.
    std::shared_ptr<JumpPointGraph> IsJumpTo(const NavGraph& graph) const;
};

}  // namespace Corvane
