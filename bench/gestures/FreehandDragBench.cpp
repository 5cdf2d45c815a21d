// One frame of a free-hand drag held by the mouse, with the path already
// `range(0)` points long: the controller steps the path (a point or two per
// frame), reads it with the rest of the way to the pointer and builds the
// border and fill meshes of every segment. BM_IdleFrame is the same frame
// with the button up, for comparison. Nothing is sliced: the scene holds no
// sliceable object, and the button is never released.

#include <cmath>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "geometry/Vector2D.h"
#include "geometry/settings/Dezera2RSettings.h"
#include "slicing/gestures/Dezera2RController.h"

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

void BM_DragFrame(benchmark::State& state) {
    slicing::Dezera2RController* controller = NewScene();
    engine::InputSystem::InjectMouseButton(0, true);
    engine::Runtime::Get().Step(kFrame);
    engine::Runtime::Get().Step(kFrame);  // holding from here on
    const geometry::PointList path = Spiral(static_cast<int>(state.range(0)));
    float wiggle = 0.0f;
    for (auto _ : state) {
        state.PauseTiming();
        controller->complexControllerObject.pointsLists[0] = path;
        // The pointer moves a little further than one step each frame.
        wiggle = wiggle > 0.0f ? -0.06f : 0.06f;
        engine::InputSystem::InjectMousePosition({wiggle * 100.0f, 0.0f});
        state.ResumeTiming();
        engine::Runtime::Get().Step(kFrame);
    }
    state.counters["points"] = static_cast<double>(controller->complexControllerObject.pointsLists[0].size());
    engine::InputSystem::InjectMouseButton(0, false);
    engine::Runtime::Reset();
}

void BM_IdleFrame(benchmark::State& state) {
    NewScene();
    for (auto _ : state) engine::Runtime::Get().Step(kFrame);
    engine::Runtime::Reset();
}

}  // namespace

BENCHMARK(BM_DragFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
