/*
 * Builds the platform graph and searches it. LoadScenePath makes a node per active platform with
 * its world-space jumps, then links the jumps to the platforms they land on. FindPath locates the
 * platforms under both points, FindGraph leaves the chain in the path member, and BuildSteps reads
 * that member, so they must run in that order. Platforms own their jumps, and jumps refer back
 * through weak pointers, which avoids ownership cycles.
 */
#include "framework/tools/paths/NavGraphMa.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/tools/paths/NavRect.h"

namespace Corvane {

namespace {
constexpr float kJumpPointReach = 1.5f;
}  // namespace

void NavGraphMa::LoadScenePath() {
    graphs.clear();
    int i = 0;
    for (engine::Scene* scene : engine::Runtime::Get().scenes().loadedScenes())
        for (const auto& object : scene->objects()) {
            if (object->IsDestroying()) continue;
            for (NavRect* rect : object->GetComponents<NavRect>()) {
                if (!rect->isActiveAndEnabled()) continue;
                std::shared_ptr<NavGraph> graph = BuildGraph(*rect);
                // The id equals the graph's index in graphs; skipped components use up no number
                // and keep the id they had.
                graph->id = i;
                rect->id = i;
                graphs.push_back(graph);
                ++i;
            }
        }
    // Linking waits until every platform exists, since a jump may land on one loaded later.
    LinkReverseJumps();
}

std::shared_ptr<NavGraph> NavGraphMa::BuildGraph(NavRect& rect) {
    auto graph = std::make_shared<NavGraph>();
    graph->node = rect.gameObject();
    graph->startPoint = rect.StartPosition();
    graph->endPoint = rect.EndPosition();
    graph->startHeightPoint = rect.StartHeightPosition();
    graph->endHeightPoint = rect.EndHeightPosition();
    for (const JumpPoint& point : rect.BorderUponPoint()) {
        auto jump = std::make_shared<JumpPointGraph>();
        jump->id = JumpId();
        jump->startPosition = point.startPosition;
        jump->endPosition = point.endPosition;
        jump->current = graph;
        graph->BorderUponPointList.push_back(jump);
    }
    return graph;
}

void NavGraphMa::LinkReverseJumps() {
    for (const auto& graph : graphs) {
        // Reverse jumps this graph gains during its own turn are not handled again.
        const std::size_t count = graph->BorderUponPointList.size();
        for (std::size_t j = 0; j < count; ++j) {
            const std::shared_ptr<JumpPointGraph> jump = graph->BorderUponPointList[j];
            // The landing platform comes from the position alone, not from the target authored on
            // the NavRect; a point exactly on an area's edge is not inside that area.
            std::shared_ptr<NavGraph> landing = LocationPoint2D(jump->endPosition);
            jump->target = landing;
            if (!landing) {
                engine::Log::Errorf("path graph: jump {} of platform {} lands on no platform; it is not used",
                                    jump->id, graph->id);
                continue;
            }
            if (landing == graph) {
                engine::Log::Warningf("path graph: jump {} of platform {} lands on its own platform",
                                      jump->id, graph->id);
                continue;
            }
            auto back = std::make_shared<JumpPointGraph>();
            back->id = JumpId();
            // Take-off and landing swap: a jump from (2, 3) to (8, 5) gets a partner from (8, 5)
            // to (2, 3).
            back->startPosition = jump->endPosition;
            back->endPosition = jump->startPosition;
            back->target = jump->current;
            back->current = landing;
            landing->BorderUponPointList.push_back(back);
        }
    }
}

std::shared_ptr<NavGraph> NavGraphMa::LocationPoint2D(const engine::Vector3& v) const {
    for (const auto& graph : graphs)
        if (graph->IsInRect(v)) return graph;
    return nullptr;
}

std::shared_ptr<JumpPointGraph> NavGraphMa::IsLocationJumpPoint2D(const engine::Vector3& v) const {
    const std::shared_ptr<NavGraph> graph = LocationPoint2D(v);
    return graph ? graph->IsInJumpPoint(v, kJumpPointReach, 0) : nullptr;
}

std::shared_ptr<NavGraph> NavGraphMa::GetGraphById(int id) const {
    for (const auto& graph : graphs)
        if (graph->id == id) return graph;
    return nullptr;
}

PathActionQueue NavGraphMa::FindPath(const engine::Vector3& position, const engine::Vector3& target) {
    const std::shared_ptr<NavGraph> start = LocationPoint2D(position);
    const std::shared_ptr<NavGraph> end = LocationPoint2D(target);
    // The path member keeps the chain of the previous search in this case.
    if (!start || !end) return PathActionQueue{};
    FindGraph(start, end);
    return BuildSteps(position, target);
}

void NavGraphMa::FindGraph(const std::shared_ptr<NavGraph>& start, const std::shared_ptr<NavGraph>& end) {
    if (start->id == end->id) {
        engine::Log::Info("就在当前平台上:" + std::to_string(start->id));
        path = {start};
        return;
    }
    // Flags left by the last search would otherwise hide platforms from this one.
    for (const auto& graph : graphs) graph->visited = false;
    // Find appends to this and pops its dead ends, so a failed search leaves just the start.
    path = {start};
    Find(start, end);
    std::string ids;
    for (const auto& graph : path) {
        ids += ' ';
        ids += std::to_string(graph->id);
    }
    engine::Log::Info(ids);
}

bool NavGraphMa::Find(const std::shared_ptr<NavGraph>& start, const std::shared_ptr<NavGraph>& end) {
    start->visited = true;
    // By index: the list is not changed by the search, but Find recurses.
    for (std::size_t j = 0; j < start->BorderUponPointList.size(); ++j) {
        const std::shared_ptr<NavGraph> target = start->BorderUponPointList[j]->target.lock();
        // Visited platforms are not entered again, which ends the recursion on two-way links.
        if (!target || target->visited) continue;
        target->visited = true;
        if (target == end) {
            path.push_back(end);
            return true;
        }
        path.push_back(target);
        if (Find(target, end)) return true;
        // Dead end: the platform leaves the chain but stays visited, since a second visit could
        // reach nothing new.
        path.pop_back();
    }
    return false;
}

PathActionQueue NavGraphMa::BuildSteps(const engine::Vector3& position, const engine::Vector3& target) const {
    PathActionQueue queue;
    // One step per link: a chain of 3 platforms gives 2 link steps and the final move below; a
    // chain of 1 gives just the final move.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        PathAction step;
        step.curNavGraph = path[i];
        step.position = target;
        step.action = EPathAction::None;
        std::shared_ptr<JumpPointGraph> chosen;
        float best = 0.0f;
        for (const auto& jump : path[i]->BorderUponPointList) {
            const auto t = jump->target.lock();
            if (!t || t->id != path[i + 1]->id) continue;
            const float d = glm::distance(position, jump->startPosition);
            // The strict comparison keeps the earlier jump on a tie; testing chosen lets the first
            // candidate in, as best starts at 0.
            if (!chosen || d < best) {
                chosen = jump;
                best = d;
            }
        }
        if (chosen) {
            // A drop becomes a Move to its landing point, a level or rising link a Jump from its
            // take-off point: y 5 to y 2 gives Move, y 2 to y 2 gives Jump.
            if (chosen->startPosition.y > chosen->endPosition.y) {
                step.action = EPathAction::Move;
                step.position = chosen->endPosition;
            } else {
                step.action = EPathAction::Jump;
                step.position = chosen->startPosition;
            }
            step.jumpId = chosen->id;
            step.distance = best;
        }
        queue.pathQueue.push(step);
    }
    PathAction last;
    last.action = EPathAction::Move;
    last.position = target;
    // FindGraph leaves at least the start platform in path, so back() has an element.
    last.curNavGraph = path.back();
    queue.pathQueue.push(last);
    return queue;
}

}  // namespace Corvane
