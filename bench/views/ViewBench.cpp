// The reward layer's views, headless at the game's window size:
// BM_FirstShow makes the loading view from its template (template read,
// clone, layout); BM_CachedShow shows it again after a hide; BM_UIFrame lays
// out and draws a canvas of 100 images and 100 texts. Each prints its time
// in microseconds ("us") and whether it holds its goal (1) or not (0).

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/BenchRun.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "platform/bridge/SDKGaming.h"
#include "platform/desktop/DesktopDevice.h"
#include "reward/core/views/SDKUIManager.h"

namespace {

namespace RvSDK = Torvik::Bramble::RvSDK;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kCachedShowGoalUs = 2000.0;
constexpr double kUIFrameGoalUs = 100.0;
constexpr int kElements = 200;

std::shared_ptr<engine::RenderDevice> device;

// A fresh engine with the SDK host, the views' root and a headless screen.
void FreshEngine() {
    engine::Runtime::Reset();
    engine::Paths::SetAssetsRoot(std::filesystem::path(SLICE_SOURCE_DIR) / "assets");
    engine::Resources::RegisterBuiltInLoaders();
    if (!device) device = engine::RenderDevice::CreateHeadless(kWidth, kHeight);
    engine::Screen::SetSize(kWidth, kHeight);
    engine::Runtime::Get().GetSystem<engine::RenderSystem>().SetDevice(device);
    Torvik::Bramble::Platform::DesktopDevice::EnsureInstalled();
    engine::GameObject::Create("SDKGaming")->AddComponent<Torvik::Bramble::Platform::SDKGaming>();
    engine::GameObject::Create(RvSDK::SDKUIManager::kUIRootName);
    engine::Runtime::Get().Step(kFrame);
}

void Finish() {
    engine::Runtime::Reset();
    device.reset();
    engine::Paths::SetAssetsRoot({});
}

engine::UISystem& UI() {
    return engine::Runtime::Get().GetSystem<engine::UISystem>();
}

// Shows the loading view and lays it out; the time it took.
Clock::duration ShowAndLayOut() {
    const auto start = Clock::now();
    RvSDK::SDKUIManager::Instance().ShowView(RvSDK::SceneType::Loading);
    UI().UpdateLayout();
    return Clock::now() - start;
}

// The wall time per round against its goal (none when 0).
void Report(benchmark::State& state, Clock::duration spent, double goalUs) {
    const double us =
        std::chrono::duration<double, std::micro>(spent).count() / static_cast<double>(state.iterations());
    state.counters["us"] = us;
    if (goalUs > 0.0) {
        state.counters["goal_us"] = goalUs;
        state.counters["goal_held"] = us < goalUs ? 1.0 : 0.0;
    }
}

void BM_FirstShow(benchmark::State& state) {
    FreshEngine();
    Clock::duration spent{};
    for (auto _ : state) {
        // Neither the view nor its template is held from the last round.
        state.PauseTiming();
        RvSDK::SDKUIManager::Instance().DestroyView(RvSDK::SceneType::Loading);
        engine::Runtime::Get().Step(kFrame);
        engine::Resources::ClearCache();
        state.ResumeTiming();
        spent += ShowAndLayOut();
    }
    Report(state, spent, 0.0);
    Finish();
}

void BM_CachedShow(benchmark::State& state) {
    FreshEngine();
    ShowAndLayOut();
    engine::Runtime::Get().Step(kFrame);
    Clock::duration spent{};
    for (auto _ : state) {
        state.PauseTiming();
        RvSDK::SDKUIManager::Instance().HideView(RvSDK::SceneType::Loading);
        state.ResumeTiming();
        spent += ShowAndLayOut();
    }
    Report(state, spent, kCachedShowGoalUs);
    Finish();
}

engine::RectTransform* Rect(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                            engine::Vector2 position) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

// A portrait canvas of kElements visible elements, images and texts by turns,
// in a grid of 10 columns.
void BuildCanvas() {
    auto* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    for (int i = 0; i < kElements; ++i) {
        const engine::Vector2 at{-486.0f + 108.0f * static_cast<float>(i % 10),
                                 900.0f - 90.0f * static_cast<float>(i / 10)};
        engine::RectTransform* rt = Rect(root->transform(), "element", {100, 80}, at);
        if (i % 2 == 0) {
            rt->gameObject()->AddComponent<engine::Image>()->color = {0.2f, 0.5f, 0.9f, 1.0f};
        } else {
            auto* text = rt->gameObject()->AddComponent<engine::Text>();
            text->text = std::to_string(i);
            text->fontSize = 30;
        }
    }
}

void BM_UIFrame(benchmark::State& state) {
    FreshEngine();
    BuildCanvas();
    engine::Runtime::Get().Step(kFrame);
    Clock::duration spent{};
    for (auto _ : state) {
        // Each frame starts from a cleared device, as the render system's does.
        device->Clear(engine::Color::Black());
        const auto start = Clock::now();
        UI().Draw(*device);
        spent += Clock::now() - start;
    }
    state.counters["drawn_items"] = static_cast<double>(UI().drawItems().size());
    Report(state, spent, kUIFrameGoalUs);
    Finish();
}

}  // namespace

BENCHMARK(BM_FirstShow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CachedShow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UIFrame)->Unit(benchmark::kMicrosecond);

SLICE_BENCHMARK_MAIN();
