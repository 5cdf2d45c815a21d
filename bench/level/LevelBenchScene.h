#pragma once
// The game scene around a level, as the level benchmarks build it: the
// engine started headless as the game starts it (offscreen target at the
// game's window size), a camera, the level container, the level controller
// and the knife wired to each other, then level 1 placed by the level
// manager. The levels are the benchmarks' own (bench/level/levels/, in place
// of the game's), so changes to the game's levels leave the figures alone.
// Shapes added to the level are copies of level 1's crate (a sprite) or of
// level 2's hexagon (a mesh).

#include <functional>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/host/Host.h"
#include "engine/math/Math.h"

namespace game {
class GameController;
class MouseSlice;
}  // namespace game

namespace level_bench {

// The game's fixed step; one frame steps physics once.
constexpr float kFrame = 0.02f;

enum class ShapeKind { Crate, Hexagon };

// The engine, started headless; null (logged) when it cannot start.
std::unique_ptr<engine::Host> StartEngine();

struct GameScene {
    game::GameController* controller = nullptr;
    game::MouseSlice* knife = nullptr;
    engine::GameObject* level = nullptr;
    engine::Transform* shapes = nullptr;
    const engine::GameObject* crate = nullptr;  // the level's own crate
    std::shared_ptr<engine::Prefab> hexagon;    // level 2's hexagon
};

// Camera, level container, controller and knife, then level 1 started.
// Empty `level` (logged) when the level could not be placed.
GameScene StartGameScene();

// A sliceable shape under the level's shapes, `size` units across.
engine::GameObject* AddShape(const GameScene& scene, ShapeKind kind, const engine::Vector2& at, float size,
                             float degrees = 0.0f);

// Screen position of a world point, through the main camera.
engine::Vector2 ToScreen(const engine::Vector2& world);

// Wall and thread CPU time: the CPU time leaves out what other programs on
// a loaded machine take from the benchmark's core.
struct Seconds {
    double wall = 0.0, cpu = 0.0;
    Seconds& operator+=(const Seconds& o) {
        wall += o.wall;
        cpu += o.cpu;
        return *this;
    }
};

// Runs `work`, timed.
Seconds TimeOf(const std::function<void()>& work);

// One frame; with `draw` its pixels are drawn into the offscreen target, as
// a window draws each frame (headless frames are otherwise drawn only when
// read).
void Frame(bool draw = false);

// Sets the counters `<name>/goal` (wall) and `<name>/goal cpu` to the mean
// of `iterations` over `goalSeconds`: at most 1 holds the goal.
void ReportGoal(benchmark::State& state, const std::string& name, const Seconds& total, double goalSeconds);

// The benchmarks' main: with `--count-once`, runs `countOnce` alone (its
// exit code), for callgrind:
//   valgrind --tool=callgrind --instr-atstart=no <bench> --count-once
// otherwise the benchmarks, with Google Benchmark's flags.
int BenchMain(int argc, char** argv, const std::function<int()>& countOnce);

// Runs `work` with callgrind's instrumentation on, then dumps the counts
// under `dump`.
void Counted(const char* dump, const std::function<void()>& work);

// Prints "<label>: <n> pieces, state <hash>" with a hash of every live
// piece's pose and layer, so that two builds can be checked to play the
// same frames alike.
void PrintState(const char* label);

// A user data folder of this process, removed with it: the level writes
// saved values.
class TempUserData {
public:
    TempUserData();
    ~TempUserData();
    TempUserData(const TempUserData&) = delete;
    TempUserData& operator=(const TempUserData&) = delete;

private:
    std::string dir_;
};

}  // namespace level_bench
