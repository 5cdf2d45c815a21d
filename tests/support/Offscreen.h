#pragma once
// Screenshot tests: an offscreen screen the render system draws to, a main
// camera, where a test's screenshot is written, and colour comparisons.

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace test_support {

// A `width` x `height` offscreen screen, drawn only when its pixels are read.
inline std::shared_ptr<engine::RenderDevice> UseOffscreen(int width, int height) {
    auto device = engine::RenderDevice::CreateHeadless(width, height);
    if (!device) return nullptr;
    device->presentEnabled = false;
    engine::Screen::SetSize(width, height);
    engine::Runtime::Get().GetSystem<engine::RenderSystem>().SetDevice(device);
    return device;
}

// A main camera ten units in front of the scene, clearing to `background`.
inline engine::Camera* AddMainCamera(engine::Color background) {
    engine::GameObject* eye = engine::GameObject::Create("cam");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->backgroundColor = background;
    return camera;
}

// Where the screenshot `name` is written: SLICE_SCREENSHOT_DIR when set
// (to look at the shots), else `dir`.
inline std::filesystem::path ScreenshotPath(const std::string& name, const std::filesystem::path& dir) {
    const char* out = std::getenv("SLICE_SCREENSHOT_DIR");
    const std::filesystem::path folder = out && *out ? std::filesystem::path(out) : dir;
    std::filesystem::create_directories(folder);
    return folder / name;
}

// Colours within `tolerance` in each of red, green and blue.
inline bool Near(engine::Color a, engine::Color b, float tolerance = 0.06f) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance &&
           std::abs(a.b - b.b) < tolerance;
}

}  // namespace test_support
