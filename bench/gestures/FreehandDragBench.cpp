// One frame of a free-hand drag held by the mouse, with the path already
// `range(0)` points long: the controller steps the path (a point or two per
// frame), reads it with the rest of the way to the pointer and updates the
// border and fill meshes of the segments that changed. BM_RebuildFrame is
// the reference: both meshes of the same path built from scratch, as every
// frame once did. BM_DragFrameGrowth measures frames at 1,000 and at 10,000
// points in one run: `ratio` is the time of a frame at 10,000 over one at
// 1,000 (what is left grows with the path only through comparing its
// points with those drawn the frame before). BM_IdleFrame is the same frame
// with the button up. Nothing is sliced: the scene holds no sliceable
// object, and the button is never released.

#include <chrono>
#include <cmath>

#include <benchmark/benchmark.h>

#include "bench/support/BenchRun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "geometry/settings/Dezera2RSettings.h"
#include "geometry/shapes/Vector2D.h"
#include "slicing/gestures/Dezera2RController.h"
#include "slicing/visuals/ComplexSlicerMeshes.h"
#include "slicing/visuals/Dezera2RVisuals.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSpacing = 0.05f;  // minVertexDistance of the path

slicing::Dezera2RController* NewScene() {
    engine::Runtime::Reset();
    slicing::Dezera2RSettings::GetProfile();
    engine::Input::SetScreenToWorld([](const engine::Vector3& p) { return p / 100.0f; });
    auto* controller = engine::GameObject::Create("Controller")->AddComponent<slicing::Dezera2RController>();
    controller->SetSliceType(slicing::Dezera2RController::SliceType::Complex);
    controller->complexControllerObject.minVertexDistance = kSpacing;
    engine::InputSystem::InjectMousePosition({0.0f, 0.0f});
    engine::Runtime::Get().Step(kFrame);  // Start
    return controller;
}

// A spiral of `count` points, ending at the origin.
geometry::PointList Spiral(int count) {
    geometry::PointList points;
    for (int i = count - 1; i >= 0; --i) {
        const double t = 0.02 * i;
        points.push_back(std::make_shared<geometry::Vector2D>(t * std::cos(t * 3.0), t * std::sin(t * 3.0)));
    }
    return points;
}

// Holds the button down on a new scene.
slicing::Dezera2RController* HeldScene() {
    slicing::Dezera2RController* controller = NewScene();
    engine::InputSystem::InjectMouseButton(0, true);
    engine::Runtime::Get().Step(kFrame);
    engine::Runtime::Get().Step(kFrame);  // holding from here on
    return controller;
}

// Puts `path` back as the held path; the pointer moves a little further
// than one step from where it was in the frame before.
void Rewind(slicing::Dezera2RController* controller, const geometry::PointList& path, float& wiggle) {
    controller->complexControllerObject.pointsLists[0] = path;
    wiggle = wiggle > 0.0f ? -0.06f : 0.06f;
    engine::InputSystem::InjectMousePosition({wiggle * 100.0f, 0.0f});
}

void BM_DragFrame(benchmark::State& state) {
    slicing::Dezera2RController* controller = HeldScene();
    const geometry::PointList path = Spiral(static_cast<int>(state.range(0)));
    float wiggle = 0.0f;
    for (auto _ : state) {
        state.PauseTiming();
        Rewind(controller, path, wiggle);
        state.ResumeTiming();
        engine::Runtime::Get().Step(kFrame);
    }
    state.counters["points"] = static_cast<double>(controller->complexControllerObject.pointsLists[0].size());
    engine::InputSystem::InjectMouseButton(0, false);
    engine::Runtime::Reset();
}

void BM_RebuildFrame(benchmark::State& state) {
    slicing::Dezera2RController* controller = HeldScene();
    geometry::PointList path = Spiral(static_cast<int>(state.range(0)));
    path.push_back(std::make_shared<geometry::Vector2D>(0.06, 0.0));
    const slicing::Dezera2RVisuals& v = *controller->visuals;
    const engine::Transform& transform = *controller->transform();
    for (auto _ : state)
        for (bool border : {true, false}) {
            const float width = v.lineWidth * v.visualScale * (border ? v.borderScale : 1.0f);
            const float endWidth = v.visualScale * v.lineEndWidth * (border ? v.borderScale : 1.0f);
            benchmark::DoNotOptimize(slicing::ComplexSlicerMeshes::GenerateMesh(
                path, transform, width, v.minVertexDistance, v.zPosition + (border ? 0.001f : 0.0f),
                v.visualScale * v.lineEndSize, endWidth, v.vertexSpace, v.endingType, v.edges));
        }
    engine::InputSystem::InjectMouseButton(0, false);
    engine::Runtime::Reset();
}

void BM_DragFrameGrowth(benchmark::State& state) {
    slicing::Dezera2RController* controller = HeldScene();
    const geometry::PointList shortPath = Spiral(1000);
    const geometry::PointList longPath = Spiral(10000);
    constexpr int kFrames = 20;
    float wiggle = 0.0f;
    // Seconds of kFrames frames on `path`, after one frame that draws it
    // from scratch.
    const auto frames = [&](const geometry::PointList& path) {
        Rewind(controller, path, wiggle);
        engine::Runtime::Get().Step(kFrame);
        std::chrono::duration<double> spent{0.0};
        for (int i = 0; i < kFrames; ++i) {
            Rewind(controller, path, wiggle);
            const auto start = std::chrono::steady_clock::now();
            engine::Runtime::Get().Step(kFrame);
            spent += std::chrono::steady_clock::now() - start;
        }
        return spent.count();
    };
    double shortTime = 0.0, longTime = 0.0;
    for (auto _ : state) {
        shortTime += frames(shortPath);
        longTime += frames(longPath);
    }
    state.counters["ratio"] = longTime / shortTime;
    engine::InputSystem::InjectMouseButton(0, false);
    engine::Runtime::Reset();
}

void BM_IdleFrame(benchmark::State& state) {
    NewScene();
    for (auto _ : state) engine::Runtime::Get().Step(kFrame);
    engine::Runtime::Reset();
}

}  // namespace

BENCHMARK(BM_DragFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RebuildFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragFrameGrowth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);
SLICE_BENCHMARK_MAIN();
