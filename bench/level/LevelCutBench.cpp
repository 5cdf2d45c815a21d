// The frame of level 1 in which one knife gesture cuts a stack of five shapes
// (the level's crate, two more crates and two of level 2's hexagons) into ten
// pieces: the release read by the knife, the slicing, the piece objects with
// their bodies, the level controller's cut count, the trail and the render of
// that frame, headless. Every iteration starts a fresh engine and level, lets
// the stack settle until the knife is on and presses and drags, all untimed;
// only the releasing frame is timed. BM_LevelCut records the frame as
// headless frames are recorded; BM_DrawnLevelCut also draws its pixels into
// the offscreen target. "frame/goal" is that frame over the goal of 4 ms (at
// most 1 holds the goal); "next/goal" is the frame after it, the first
// physics step of the pieces, over the same goal; the "cpu" counters the same
// in thread CPU time.
//
// `--count-once` runs no benchmark: it counts the releasing frame and the
// frame after it of one fresh stack, recorded and then drawn, one dump each,
// and prints the state of the pieces after each.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/level/LevelBenchScene.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/host/Host.h"
#include "engine/input/InputSystem.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelInfo.h"
#include "game/flow/LevelManager.h"
#include "game/flow/MouseSlice.h"
#include "geometry/settings/Dezera2RSettings.h"

namespace {

using level_bench::ShapeKind;

constexpr double kGoalSeconds = 0.004;
constexpr std::size_t kWantedPieces = 10;
constexpr float kCutX = 0.1f;  // off the centres
const engine::Vector2 kCutFrom{kCutX, 4.7f};
const engine::Vector2 kCutTo{kCutX, -1.0f};  // inside the shelf, below every shape
constexpr int kSettleFrames = 55;            // the knife comes on after a second

void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Runtime::Get().Step(level_bench::kFrame);
}

void MouseTo(const engine::Vector2& world) {
    engine::InputSystem::InjectMousePosition(level_bench::ToScreen(world));
}

struct Cut {
    std::unique_ptr<engine::Host> host;
    std::size_t pieces = 0;  // piece objects the gesture made
};

// A fresh level with the stack on its shelf, the knife pressed above it and
// dragged below it: the next frame releases.
bool BuildPressedStack(Cut& cut) {
    cut.host = level_bench::StartEngine();
    if (!cut.host) return false;
    slicing::Dezera2RSettings::GetProfile();  // loaded once per run in the game
    const level_bench::GameScene scene = level_bench::StartGameScene();
    if (!scene.level) return false;
    // On the crate (1.8 across, its top at y = 0.95), each on the one below.
    level_bench::AddShape(scene, ShapeKind::Hexagon, {0.0f, 1.35f}, 0.9f);
    level_bench::AddShape(scene, ShapeKind::Crate, {0.0f, 2.15f}, 0.8f);
    level_bench::AddShape(scene, ShapeKind::Hexagon, {0.0f, 2.95f}, 0.9f);
    level_bench::AddShape(scene, ShapeKind::Crate, {0.0f, 3.75f}, 0.8f);
    scene.controller->InitLevel(*scene.level);
    scene.knife->AddAction([&cut](const game::MouseSlice::SliceList& slices) {
        for (const auto& slice : slices)
            if (slice && slice->pieceObjects) cut.pieces += slice->pieceObjects->size();
    });
    Frames(kSettleFrames);
    if (!scene.knife->isOperation) {
        engine::Log::Error("the knife is still off");
        return false;
    }
    MouseTo(kCutFrom);
    Frames(1);
    engine::InputSystem::InjectMouseButton(0, true);
    Frames(1);
    MouseTo(kCutTo);
    Frames(1);
    engine::InputSystem::InjectMouseButton(0, false);
    return cut.pieces == 0;
}

void RunCuts(benchmark::State& state, bool draw) {
    const level_bench::TempUserData userData;
    level_bench::Seconds cutSeconds, nextSeconds;
    for (auto _ : state) {
        state.PauseTiming();
        Cut cut;
        const bool built = BuildPressedStack(cut);
        state.ResumeTiming();
        if (!built) {
            state.SkipWithError("the stack could not be built and pressed");
            break;
        }
        const level_bench::Seconds seconds = level_bench::TimeOf([draw] { level_bench::Frame(draw); });
        state.SetIterationTime(seconds.wall);
        cutSeconds += seconds;
        state.PauseTiming();
        nextSeconds += level_bench::TimeOf([draw] { level_bench::Frame(draw); });
        const int cutsLeft =
            game::LevelManager::I().levelInfo ? game::LevelManager::I().levelInfo->cutNum : -1;
        cut.host.reset();
        state.ResumeTiming();
        if (cut.pieces != kWantedPieces || cutsLeft != game::LevelInfo::kStartCuts - 1) {
            const std::string fault = "the cut made " + std::to_string(cut.pieces) + " pieces, not " +
                                      std::to_string(kWantedPieces) + ", and left " +
                                      std::to_string(cutsLeft) + " cuts";
            engine::Log::Error(fault);
            state.SkipWithError(fault.c_str());
            break;
        }
    }
    level_bench::ReportGoal(state, "frame", cutSeconds, kGoalSeconds);
    level_bench::ReportGoal(state, "next", nextSeconds, kGoalSeconds);
}

int CountOnce() {
    const level_bench::TempUserData userData;
    for (const bool draw : {false, true}) {
        Cut cut;
        if (!BuildPressedStack(cut)) return 1;
        level_bench::Counted(draw ? "drawn cut frame" : "cut frame", [draw] { level_bench::Frame(draw); });
        level_bench::Counted(draw ? "drawn next frame" : "next frame", [draw] { level_bench::Frame(draw); });
        level_bench::PrintState(draw ? "after the drawn cut" : "after the cut");
        if (cut.pieces != kWantedPieces) {
            engine::Log::Errorf("the cut made {} pieces, not {}", cut.pieces, kWantedPieces);
            return 1;
        }
    }
    return 0;
}

void BM_LevelCut(benchmark::State& state) {
    RunCuts(state, false);
}

void BM_DrawnLevelCut(benchmark::State& state) {
    RunCuts(state, true);
}

}  // namespace

BENCHMARK(BM_LevelCut)->UseManualTime()->Iterations(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawnLevelCut)->UseManualTime()->Iterations(40)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return level_bench::BenchMain(argc, argv, CountOnce);
}
