#pragma once
// Path finder for 2D platform levels. LoadScenePath turns the scene's
// active NavRect platforms into a graph whose links are the authored jumps
// (each usable both ways); FindPath finds a chain of platforms from a start
// point to a target point by a depth-first search in list order (the first
// chain found, not the shortest) and turns it into walk and jump steps.
//
//   NavGraphMa::I().LoadScenePath();   // after every scene load
//   PathActionQueue q = NavGraphMa::I().FindPath(from, to);

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "framework/core/base/Singleton.h"
#include "framework/tools/paths/NavGraph.h"
#include "framework/tools/paths/PathActionQueue.h"

namespace Corvane {

class NavRect;

class NavGraphMa : public Singleton<NavGraphMa> {
    friend class Singleton<NavGraphMa>;

public:
    std::vector<std::shared_ptr<NavGraph>> graphs;  // platforms in load order
    std::vector<std::shared_ptr<NavGraph>> path;    // the chain of the last search

    // Builds the graph of the loaded scenes; platform ids restart at 0.
    void LoadScenePath();
    // Steps from position to target; an empty queue (action None) when
    // either lies on no platform.
    PathActionQueue FindPath(const engine::Vector3& position, const engine::Vector3& target);
    // The first platform, in load order, whose area holds v.
    std::shared_ptr<NavGraph> LocationPoint2D(const engine::Vector3& v) const;
    // The first jump of the platform under v that takes off within 1.5 of v.
    std::shared_ptr<JumpPointGraph> IsLocationJumpPoint2D(const engine::Vector3& v) const;
    std::shared_ptr<NavGraph> GetGraphById(int id) const;
    // Fills path with the chain from start to end ([start] when none).
    void FindGraph(const std::shared_ptr<NavGraph>& start, const std::shared_ptr<NavGraph>& end);
    bool Find(const std::shared_ptr<NavGraph>& start, const std::shared_ptr<NavGraph>& end);
    // The current jump number, then counts on.
    int JumpId() { return jumpCounter_++; }

private:
    NavGraphMa() = default;
    std::shared_ptr<NavGraph> BuildGraph(NavRect& rect);
    // Adds the reverse of every jump, with the landing platforms located.
    void LinkReverseJumps();
    PathActionQueue BuildSteps(const engine::Vector3& position, const engine::Vector3& target) const;

    int jumpCounter_ = 1;  // never reset
};

}  // namespace Corvane
