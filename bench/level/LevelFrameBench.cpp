// One frame of level 1 with 100 live pieces, headless at the game's window
// size: physics, the grinder's blade run (once a second), the level
// controller, the knife and the render to the offscreen target. The pieces
// are copies of level 1's crate and level 2's hexagon: 56 rest on two shelves
// and on the level's crate, 43 fall onto them with a spin. Each scene plays
// three seconds, then a fresh engine and scene are built untimed; the frame
// that starts a scene is left out. BM_LevelFrame records each frame as
// headless frames are recorded (rasterized only when read);
// BM_DrawnLevelFrame also draws its pixels into the offscreen target, as a
// window draws them. "frame/goal" is the mean frame over its goal (0.2 ms
// recorded, 2 ms drawn; at most 1 holds the goal), "frame/goal cpu" the
// same in thread CPU time; "pieces" the sliceable objects still in play at
// the end.
//
// `--count-once` runs no benchmark: it counts one second of frames (one
// blade run) of a fresh scene, recorded and then drawn, one dump each, and
// prints the state of the pieces after each.

#include <memory>
#include <random>

#include <benchmark/benchmark.h>

#include "bench/level/LevelBenchScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "game/flow/GameController.h"
#include "slicing/object/Dezera2R.h"

namespace {

using level_bench::ShapeKind;

constexpr double kRecordedGoalSeconds = 0.0002;
constexpr double kDrawnGoalSeconds = 0.002;
constexpr int kFramesPerScene = 150;
constexpr float kPiece = 0.34f;
constexpr float kGap = 0.02f;
constexpr int kFalling = 43;
constexpr float kUpperShelfY = 2.4f;

ShapeKind KindOf(int i) {
    return i % 2 == 0 ? ShapeKind::Crate : ShapeKind::Hexagon;
}

// A copy of the level's shelf above it, as wide as the view.
bool AddUpperShelf(const level_bench::GameScene& scene) {
    engine::Transform* shelf = scene.level->transform()->Find("Shelf");
    if (!shelf) return false;
    engine::GameObject* upper =
        engine::GameObject::Instantiate(shelf->gameObject(), scene.level->transform());
    upper->transform()->SetPosition({0.0f, kUpperShelfY, 0.0f});
    upper->transform()->SetLocalScale({5.0f, 0.3f, 1.0f});
    return true;
}

// `rows` by `columns` pieces resting on the line y = `floor`, from x = `left`.
int AddRestingBlock(const level_bench::GameScene& scene, float left, float floor, int columns, int rows,
                    int count) {
    const float step = kPiece + kGap;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column, ++count)
            level_bench::AddShape(scene, KindOf(count),
                                  {left + step * (column + 0.5f), floor + step * (row + 0.5f)}, kPiece);
    return count;
}

int AddFalling(const level_bench::GameScene& scene, int count) {
    std::mt19937 rng(100);
    std::uniform_real_distribution<float> speed(-1.5f, 1.5f);
    std::uniform_real_distribution<float> spin(-180.0f, 180.0f);
    constexpr int kColumns = 11;
    const float step = kPiece + 0.08f;
    for (int i = 0; i < kFalling; ++i, ++count) {
        const engine::Vector2 at{-2.1f + step * static_cast<float>(i % kColumns),
                                 3.2f + step * static_cast<float>(i / kColumns)};
        engine::GameObject* piece = level_bench::AddShape(scene, KindOf(count), at, kPiece, spin(rng));
        auto* body = piece->GetComponent<engine::Rigidbody2D>();
        body->SetVelocity({speed(rng), speed(rng)});
        body->SetAngularVelocity(spin(rng));
    }
    return count;
}

// A fresh engine with level 1 and its 100 pieces, one frame run.
std::unique_ptr<engine::Host> BuildLevel() {
    std::unique_ptr<engine::Host> host = level_bench::StartEngine();
    if (!host) return nullptr;
    const level_bench::GameScene scene = level_bench::StartGameScene();
    if (!scene.level || !AddUpperShelf(scene)) return nullptr;
    int count = 1;  // the level's crate: 1.8 across, its top at y = 0.95
    count = AddRestingBlock(scene, -2.0f, -0.85f, 3, 3, count);
    count = AddRestingBlock(scene, 0.9f, -0.85f, 3, 3, count);
    count = AddRestingBlock(scene, -0.9f, 0.95f, 5, 2, count);
    count = AddRestingBlock(scene, -2.5f, kUpperShelfY + 0.15f, 14, 2, count);
    AddFalling(scene, count);
    scene.controller->InitLevel(*scene.level);  // the area of every piece
    engine::Runtime::Get().Step(level_bench::kFrame);
    return host;
}

void StepFrames(benchmark::State& state, bool draw) {
    const level_bench::TempUserData userData;
    std::unique_ptr<engine::Host> host = BuildLevel();
    if (!host) {
        state.SkipWithError("the level could not be built");
        return;
    }
    int frame = 0;
    level_bench::Seconds spent;
    for (auto _ : state) {
        if (++frame == kFramesPerScene) {
            state.PauseTiming();
            host.reset();
            host = BuildLevel();
            frame = 0;
            state.ResumeTiming();
            if (!host) {
                state.SkipWithError("the level could not be built");
                break;
            }
        }
        const level_bench::Seconds seconds = level_bench::TimeOf([draw] { level_bench::Frame(draw); });
        state.SetIterationTime(seconds.wall);
        spent += seconds;
    }
    state.counters["pieces"] = slicing::Dezera2R::GetListCount();
    level_bench::ReportGoal(state, "frame", spent, draw ? kDrawnGoalSeconds : kRecordedGoalSeconds);
}

// Frames of one second of play, after the first second of a scene.
constexpr int kCountedFrames = 50;

int CountOnce() {
    const level_bench::TempUserData userData;
    for (const bool draw : {false, true}) {
        std::unique_ptr<engine::Host> host = BuildLevel();
        if (!host) return 1;
        for (int i = 1; i < kCountedFrames; ++i) engine::Runtime::Get().Step(level_bench::kFrame);
        level_bench::Counted(draw ? "drawn frames" : "frames", [draw] {
            for (int i = 0; i < kCountedFrames; ++i) level_bench::Frame(draw);
        });
        level_bench::PrintState(draw ? "after the drawn frames" : "after the frames");
    }
    return 0;
}

void BM_LevelFrame(benchmark::State& state) {
    StepFrames(state, false);
}

void BM_DrawnLevelFrame(benchmark::State& state) {
    StepFrames(state, true);
}

}  // namespace

BENCHMARK(BM_LevelFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawnLevelFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return level_bench::BenchMain(argc, argv, CountOnce);
}
