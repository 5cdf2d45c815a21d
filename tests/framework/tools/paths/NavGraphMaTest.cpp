// The platform path finder on real 2D box colliders: loading the platforms
// into a graph with reverse jumps, locating points, and the walk and jump
// steps of a found chain.

#include "framework/tools/paths/NavGraphMa.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "framework/tools/paths/NavData.h"
#include "framework/tools/paths/NavRect.h"
#include "tests/support/EngineFixture.h"

namespace Corvane::test {
namespace {

using engine::Vector3;

// Builds small levels of platforms and checks what NavGraphMa makes of them. Platform and Jump
// author NavRect components, LoadScenePath turns them into numbered graphs with world-space jumps,
// and FindPath, LocationPoint2D and the jump point lookups then query those graphs. NavGraphMa is
// reached through I(), so a level must be loaded before it is queried. The later tests check the
// NavRect component itself, its loading from scene data, and the platforms and jumps that a load
// leaves out.
class NavGraphMaTest : public test_support::EngineTest {
protected:
    // A platform: a box collider of `size` on an object at `pos`.
    NavRect* Platform(const std::string& name, Vector3 pos, engine::Vector2 size) {
        // The collider goes on before NavRect, so it is already there when the platform component
        // is added; a later test uses the platform's box without setting it.
        engine::GameObject* g = engine::GameObject::Create(name);
        g->transform()->SetPosition(pos);
        g->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return g->AddComponent<NavRect>();
    }
    static void Jump(NavRect* from, Vector3 startRel, NavRect* to, Vector3 endRel) {
        // Each point is an offset from its own platform: the start from the one left, the end from
        // the one landed on. With p1 at (15, 3, 0), an end of (-4, 1, 0) means (11, 4, 0) in the
        // world.
        from->borderUponPoint.push_back(JumpPoint{startRel, endRel, engine::Handle<NavRect>(to)});
    }

    // Areas (x range, y range):
    //   p0 (-5, 5) x (-0.5, 1.5)   p1 (10, 20) x (2.5, 4.5)   p2 (25, 35) x (-0.5, 1.5)
    //   island (55, 65) x (-0.5, 1.5), no jumps   inner (-2, 2) x (-0.5, 1.5), inside p0
    //   p5 (40, 50) x (-0.5, 1.5)
    // Jumps: p0 -> p1 up twice (take-off (4, 1) listed first, then (-4, 1),
    // both landing at (11, 4)); p1 -> p2 down, (19, 4) to (26, 1); p2 -> p5
    // level, (34, 1) to (41, 1).
    void BuildLevel() {
        // Creation order matters, because the tests expect ids to follow it from 0: p0, p1 and p2
        // get 0 to 2, island 3, inner 4 and p5 5.
        p0 = Platform("p0", {0, 0, 0}, {10, 1});
        p1 = Platform("p1", {15, 3, 0}, {10, 1});
        p2 = Platform("p2", {30, 0, 0}, {10, 1});
        Platform("island", {60, 0, 0}, {10, 1});
        Platform("inner", {0, 0, 0}, {4, 1});
        NavRect* p5 = Platform("p5", {45, 0, 0}, {10, 1});
        Jump(p0, {4, 1, 0}, p1, {-4, 1, 0});
        Jump(p0, {-4, 1, 0}, p1, {-4, 1, 0});
        Jump(p1, {4, 1, 0}, p2, {-4, 1, 0});
        Jump(p2, {4, 1, 0}, p5, {-4, 1, 0});
        // Loading comes last, once all platforms and their jumps are in place.
        NavGraphMa::I().LoadScenePath();
    }

    // Set by BuildLevel only; tests that make their own platforms leave these null.
    NavRect* p0 = nullptr;
    NavRect* p1 = nullptr;
    NavRect* p2 = nullptr;
};

// One expected entry of the path queue. A Jump's position is the take-off point, while a Move's is
// the landing point of a downward jump or the final target. The distance runs from the start of
// the whole search to the step's take-off point, and is 0 for the last step.
struct Step {
    EPathAction action;
    Vector3 position;
    int platform;
    float distance;
};

struct PathCase {
    const char* name;
    Vector3 from, to;
    std::vector<Step> steps;
    std::string logLine;  // the search's one log line; empty: nothing logged
};

TEST_F(NavGraphMaTest, FindPathTurnsTheChainIntoWalksAndJumps) {
    BuildLevel();
    using A = EPathAction;
    // Upward and level links become Jump steps, downward ones a plain Move to the landing point.
    // In the three-platform case the second distance is measured from (0, 1) to (19, 4), about
    // 19.24, and not from the landing at (11, 4). An unreachable target still yields one Move on
    // the start platform, whereas a start or target on no platform yields an empty queue.
    const std::vector<PathCase> cases = {
        {"same platform", {-3, 1, 0}, {3, 1, 0}, {{A::Move, {3, 1, 0}, 0, 0}}, "就在当前平台上:0"},
        {"three platforms: jump up, then walk off down",
         {0, 1, 0},
         {30, 1, 0},
         {{A::Jump, {4, 1, 0}, 0, 4},
          {A::Move, {26, 1, 0}, 1, glm::distance(Vector3(0, 1, 0), Vector3(19, 4, 0))},
          {A::Move, {30, 1, 0}, 2, 0}},
         " 0 1 2"},
        {"nearer of two take-offs",
         {-3, 1, 0},
         {15, 4, 0},
         {{A::Jump, {-4, 1, 0}, 0, 1}, {A::Move, {15, 4, 0}, 1, 0}},
         " 0 1"},
        {"equal take-offs: the first listed",
         {0, 1, 0},
         {15, 4, 0},
         {{A::Jump, {4, 1, 0}, 0, 4}, {A::Move, {15, 4, 0}, 1, 0}},
         " 0 1"},
        {"authored jumps used backwards",
         {30, 1, 0},
         {0, 1, 0},
         {{A::Jump, {26, 1, 0}, 2, 4},
          {A::Move, {4, 1, 0}, 1, glm::distance(Vector3(30, 1, 0), Vector3(11, 4, 0))},
          {A::Move, {0, 1, 0}, 0, 0}},
         " 2 1 0"},
        {"level jump",
         {30, 1, 0},
         {45, 1, 0},
         {{A::Jump, {34, 1, 0}, 2, 4}, {A::Move, {45, 1, 0}, 5, 0}},
         " 2 5"},
        {"unreachable target", {0, 1, 0}, {60, 1, 0}, {{A::Move, {60, 1, 0}, 0, 0}}, " 0"},
        {"start on no platform", {0, 10, 0}, {30, 1, 0}, {}, ""},
        {"target on no platform", {0, 1, 0}, {30, 10, 0}, {}, ""},
        {"target on an area's border", {0, 1, 0}, {5, 1, 0}, {}, ""},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Lines from loading or from the case before would spoil the count of exactly one line
        // below.
        log().Clear();
        PathActionQueue q = NavGraphMa::I().FindPath(c.from, c.to);
        EXPECT_EQ(q.action, EPathAction::None);
        // Stops the test on a wrong length, since the loop calls front() once for each expected
        // step.
        ASSERT_EQ(q.pathQueue.size(), c.steps.size());
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            // A copy, because pop() destroys the element that front() refers to.
            const PathAction s = q.pathQueue.front();
            q.pathQueue.pop();
            const bool last = i + 1 == c.steps.size();
            EXPECT_EQ(s.action, c.steps[i].action) << "step " << i;
            EXPECT_EQ(s.position, c.steps[i].position) << "step " << i;
            ASSERT_TRUE(s.curNavGraph) << "step " << i;
            EXPECT_EQ(s.curNavGraph->id, c.steps[i].platform) << "step " << i;
            EXPECT_FLOAT_EQ(s.distance, c.steps[i].distance) << "step " << i;
            // Each step that leaves its platform carries the id of the jump used; the last one
            // walks to the target and has 0.
            EXPECT_EQ(s.jumpId != 0, !last) << "step " << i;
            EXPECT_FALSE(s.targetNavGraph);
        }
        if (c.logLine.empty()) {
            EXPECT_TRUE(log().lines().empty());
        } else {
            ASSERT_EQ(log().lines().size(), 1u);
            EXPECT_EQ(log().lines()[0].text, c.logLine);
        }
    }
}

TEST_F(NavGraphMaTest, PointsBelongToTheFirstLoadedAreaThatStrictlyHoldsThem) {
    BuildLevel();
    struct Case {
        Vector3 point;
        int platform;  // -1: none
    };
    // An area runs half the width to each side, from half a height below the position to one and a
    // half above. For p1, at y 3 and 1 high, that is 2.5 to 4.5, so 2.6 is just inside. The value
    // x = 7 lies between p0's right edge at 5 and p1's left edge at 10.
    const std::vector<Case> cases = {
        {{0, 1, 0}, 0},                         // inside p0 and inner: p0 was loaded first
        {{4.9f, 1.4f, 7}, 0},                   // z ignored
        {{-5, 1, 0}, -1},                       // left border
        {{0, 1.5f, 0}, -1},                     // top border (y + 1.5 h)
        {{0, -0.5f, 0}, -1},                    // bottom border
        {{15, 2.6f, 0}, 1},   {{7, 1, 0}, -1},  // between platforms
    };
    for (const Case& c : cases) {
        std::shared_ptr<NavGraph> g = NavGraphMa::I().LocationPoint2D(c.point);
        // A point on no platform gives a null graph, shown here as -1.
        EXPECT_EQ(g ? g->id : -1, c.platform) << c.point.x << ", " << c.point.y;
    }
}

TEST_F(NavGraphMaTest, LoadingNumbersPlatformsAndAddsReverseJumps) {
    BuildLevel();
    NavGraphMa& ma = NavGraphMa::I();
    ASSERT_EQ(ma.graphs.size(), 6u);
    // Ids equal positions in the list, so the first id past the end must give null.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ma.GetGraphById(i), ma.graphs[i]);
    EXPECT_EQ(p2->id, 2);
    EXPECT_FALSE(ma.GetGraphById(6));

    const std::shared_ptr<NavGraph> g1 = ma.graphs[1];
    EXPECT_EQ(g1->node.get(), p1->gameObject());
    EXPECT_EQ(g1->height, 5.0f);
    // p1's own jump first, then the reverses of p0's two jumps, then the copy
    // of its own jump that p2's turn adds back.
    ASSERT_EQ(g1->BorderUponPointList.size(), 4u);
    // Two entries lead to p2, the authored jump at 0 and its copy at 3; the lookup returns the
    // first in list order.
    EXPECT_EQ(g1->IsJumpTo(*ma.graphs[2]), g1->BorderUponPointList[0]);
    // The reverse of p0's first jump has its ends swapped: (4, 1) to (11, 4) becomes (11, 4) to
    // (4, 1). It belongs to the platform it now takes off from.
    const std::shared_ptr<JumpPointGraph> back = g1->IsJumpTo(*ma.graphs[0]);
    ASSERT_EQ(back, g1->BorderUponPointList[1]);
    EXPECT_EQ(back->startPosition, Vector3(11, 4, 0));
    EXPECT_EQ(back->endPosition, Vector3(4, 1, 0));
    EXPECT_EQ(back->current.lock(), g1);
    EXPECT_FALSE(g1->IsJumpTo(*ma.graphs[3]));

    // Ids are unique, and the counter goes on across loads while platform ids restart.
    std::vector<int> ids;
    for (const auto& g : ma.graphs)
        for (const auto& j : g->BorderUponPointList) ids.push_back(j->id);
    // Sorting puts equal ids side by side for adjacent_find and leaves the greatest at the back
    // for the comparison after the second load.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    ma.LoadScenePath();
    EXPECT_EQ(ma.graphs[0]->id, 0);
    EXPECT_GT(ma.graphs[0]->BorderUponPointList[0]->id, ids.back());
}

TEST_F(NavGraphMaTest, PlatformPositionsIgnoreOffsetAndScale) {
    NavRect* r = Platform("p", {2, 3, 9}, {4, 2});
    r->box->SetOffset({10, 10});
    r->transform()->SetLocalScale({3, 3, 3});
    // The width of 4 reaches 2 to each side of x = 2, giving 0 and 4, and the height of 2 lifts y
    // from 3 to 5. The height positions are 3 - 1 = 2 and 3 + 3 = 6. The offset of 10 and the
    // scale of 3 change nothing, and z comes out as 0.
    EXPECT_EQ(r->StartPosition(), Vector3(0, 5, 0));
    EXPECT_EQ(r->EndPosition(), Vector3(4, 5, 0));
    EXPECT_EQ(r->StartHeightPosition(), Vector3(2, 2, 0));
    EXPECT_EQ(r->EndHeightPosition(), Vector3(2, 6, 0));
    EXPECT_EQ(r->GetNavRect(), r);

    NavRect* other = Platform("q", {20, 0, 1}, {4, 2});
    // The jump without a target comes first, so the world list and the authored list have
    // different indices.
    r->borderUponPoint.push_back(JumpPoint{{1, 1, 0}, {0, 0, 0}, nullptr});
    Jump(r, {1, 2, 0}, other, {-1, 2, 0});
    const std::vector<JumpPoint> world = r->BorderUponPoint();
    ASSERT_EQ(world.size(), 1u);  // the jump without a target is skipped
    // Only the position is added, without the scale: (1, 2, 0) + (2, 3, 9) = (3, 5, 9). Unlike the
    // platform positions above, jump points keep z.
    EXPECT_EQ(world[0].startPosition, Vector3(3, 5, 9));
    EXPECT_EQ(world[0].endPosition, Vector3(19, 2, 1));
    EXPECT_EQ(world[0].target.get(), other);
    EXPECT_EQ(r->borderUponPoint[1].startPosition, Vector3(1, 2, 0));  // authored list untouched
}

TEST_F(NavGraphMaTest, JumpsLoadFromSceneDataAsOneListOfRecords) {
    // The first target refers to an object that comes later in the data, so references must be
    // resolved after the objects exist. The second names an id that is absent: the record still
    // loads, with a null target and a logged message giving its path.
    auto roots = engine::ObjectSerializer::Load(nlohmann::json::parse(R"([
      {"id": 1, "name": "p0", "components": [{"type": "BoxCollider2D", "size": [10, 1]},
        {"type": "NavRect", "borderUponPoint": [
          {"startPosition": [4, 1, 0], "endPosition": [-4, 1, 0], "target": {"ref": 2}},
          {"startPosition": [-4, 1, 0], "target": {"ref": 9}}]}]},
      {"id": 2, "name": "p1", "position": [15, 3, 0],
       "components": [{"type": "BoxCollider2D", "size": [10, 1]}, {"type": "NavRect"}]}
    ])"));
    ASSERT_EQ(roots.size(), 2u);
    NavRect* from = roots[0]->GetComponent<NavRect>();
    NavRect* to = roots[1]->GetComponent<NavRect>();
    ASSERT_EQ(from->borderUponPoint.size(), 2u);
    EXPECT_EQ(from->borderUponPoint[0].target.get(), to);
    EXPECT_EQ(from->borderUponPoint[0].endPosition, Vector3(-4, 1, 0));
    EXPECT_FALSE(from->borderUponPoint[1].target);
    EXPECT_TRUE(log().Contains("NavRect.borderUponPoint[1].target: no object with id 9"));
    const std::vector<JumpPoint> world = from->BorderUponPoint();
    // The record with the null target stays in the authored list but is left out of the world
    // list.
    ASSERT_EQ(world.size(), 1u);
    EXPECT_EQ(world[0].startPosition, Vector3(4, 1, 0));
    EXPECT_EQ(world[0].endPosition, Vector3(11, 4, 0));
}

TEST_F(NavGraphMaTest, APlatformTakesItsObjectsNavigationObstacle) {
    engine::GameObject* g = engine::GameObject::Create("walled");
    g->AddComponent<engine::BoxCollider2D>()->SetSize({4, 1});
    auto* obstacle = g->AddComponent<engine::NavMeshObstacle>();
    // The obstacle is already on the object when NavRect is added, and the platform picks it up
    // without being told.
    EXPECT_EQ(g->AddComponent<NavRect>()->meshObstacle.get(), obstacle);
    EXPECT_FALSE(Platform("bare", {9, 0, 0}, {4, 1})->meshObstacle);

    // Scene data may name another object's obstacle.
    auto roots = engine::ObjectSerializer::Load(nlohmann::json::parse(R"([
      {"id": 1, "name": "p", "components": [{"type": "BoxCollider2D", "size": [4, 1]},
        {"type": "NavRect", "meshObstacle": {"ref": 2}}]},
      {"id": 2, "name": "wall", "components": [{"type": "NavMeshObstacle", "size": [1, 2, 1]}]}
    ])"));
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->GetComponent<NavRect>()->meshObstacle.get(),
              roots[1]->GetComponent<engine::NavMeshObstacle>());
    // Adding a data member or a virtual function to NavData breaks the build here.
    static_assert(std::is_empty_v<NavData>);
}

TEST_F(NavGraphMaTest, InactivePlatformsAndStrayJumpsAreLeftOut) {
    NavRect* a = Platform("a", {0, 0, 0}, {10, 1});
    NavRect* b = Platform("b", {20, 0, 0}, {10, 1});
    NavRect* hidden = Platform("hidden", {40, 0, 0}, {10, 1});
    hidden->gameObject()->SetActive(false);
    // The landing point is (20, 10, 0), while b's area ends at y = 1.5.
    Jump(a, {4, 1, 0}, b, {0, 10, 0});  // lands above b's area
    NavGraphMa::I().LoadScenePath();
    EXPECT_EQ(NavGraphMa::I().graphs.size(), 2u);
    // An inactive platform gets no number and keeps -1.
    EXPECT_EQ(hidden->id, -1);
    EXPECT_EQ(log().Count(engine::LogType::Error), 1);
    // A jump that lands on no platform is reported once and leaves no reverse jump on b either.
    EXPECT_TRUE(NavGraphMa::I().graphs[1]->BorderUponPointList.empty());

    const PathActionQueue q = NavGraphMa::I().FindPath({0, 1, 0}, {20, 1, 0});
    // Without that jump b cannot be reached, so what remains is the single Move on the start
    // platform.
    ASSERT_EQ(q.pathQueue.size(), 1u);
    EXPECT_EQ(q.pathQueue.front().curNavGraph->id, 0);
}

TEST_F(NavGraphMaTest, JumpPointNearAPointIsFound) {
    BuildLevel();
    NavGraphMa& ma = NavGraphMa::I();
    // The point is 1 away from the take-off at (4, 1), which is near enough.
    const std::shared_ptr<JumpPointGraph> near = ma.IsLocationJumpPoint2D({3, 1, 0});
    ASSERT_TRUE(near);
    EXPECT_EQ(near->startPosition, Vector3(4, 1, 0));
    EXPECT_FALSE(ma.IsLocationJumpPoint2D({0, 1, 0}));   // 4 away from both take-offs
    EXPECT_FALSE(ma.IsLocationJumpPoint2D({4, 10, 0}));  // on no platform
    const std::shared_ptr<NavGraph> g0 = ma.graphs[0];
    // The id limits the check to one jump. The point matches the second take-off but for 1 in z
    // and is accepted at radius 1; the first take-off, 8 away in x, is not.
    EXPECT_EQ(g0->IsInJumpPoint({-4, 1, 1}, 1.0f, g0->BorderUponPointList[1]->id),
              g0->BorderUponPointList[1]);
    EXPECT_FALSE(g0->IsInJumpPoint({-4, 1, 1}, 1.0f, g0->BorderUponPointList[0]->id));
}

}  // namespace
}  // namespace Corvane::test
