/*
 * Tests points against one platform's area and scans its jump list in order, where the first match
 * wins, not the nearest.
 */
#include "framework/tools/paths/NavGraph.h"

namespace Corvane {

bool NavGraph::IsInRect(const engine::Vector3& v) const {
    return startPoint.x < v.x && v.x < endPoint.x && startHeightPoint.y < v.y && v.y < endHeightPoint.y;
}

std::shared_ptr<JumpPointGraph> NavGraph::IsInJumpPoint(const engine::Vector3& v, float distance,
                                                        int jumpId) const {
    // Id 0 works as the wildcard because NavGraphMa numbers jumps from 1; a jump exactly at
    // distance still counts.
    for (const auto& jump : BorderUponPointList)
        if ((jumpId == 0 || jump->id == jumpId) && glm::distance(jump->startPosition, v) <= distance)
            return jump;
    return nullptr;
}

std::shared_ptr<JumpPointGraph> NavGraph::IsJumpTo(const NavGraph& graph) const {
    // A jump whose target is unset or expired is skipped.
    for (const auto& jump : BorderUponPointList)
        if (auto t = jump->target.lock(); t && t->id == graph.id) return jump;
    return nullptr;
}

}  // namespace Corvane
