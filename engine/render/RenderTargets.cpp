// Cameras that draw into render textures, and their post-processing pass.

#include <algorithm>
#include <cstdint>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace engine {

void RenderSystem::RenderCamera(Camera& camera) {
    if (!camera.targetTexture || targetCamera_) return;
    RenderDevice* target = camera.targetTexture->device();
    if (!target) return;  // logged when the texture was made
    // The frame's drawing, into the target: the screen device is set aside
    // (aliased, not owned) and put back.
    auto screen = std::move(device_);
    device_ = std::shared_ptr<RenderDevice>(std::shared_ptr<RenderDevice>(), target);
    targetCamera_ = &camera;
    RenderFrame();
    targetCamera_ = nullptr;
    device_ = std::move(screen);
}

void RenderSystem::RenderTargetCameras(const std::vector<Camera*>& all) {
    std::vector<Handle<Camera>> cameras;
    for (Camera* c : all)
        if (c->targetTexture) cameras.emplace_back(c);
    for (auto& c : cameras)
        if (c) RenderCamera(*c);
}

void RenderSystem::ApplyImageEffect(const Camera& camera) {
    const Material* effect = camera.imageEffect.get();
    if (!effect || !device_) return;
    auto image = device_->ReadPixels();
    if (!image) return;  // logged by the device
    const float w = static_cast<float>(device_->width()), h = static_cast<float>(device_->height());
    const auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    const Color& c = effect->color;
    const std::uint8_t r = byte(c.r), g = byte(c.g), b = byte(c.b), a = byte(c.a);
    const ScreenVertex quad[4] = {{0, 0, r, g, b, a, 0, 0},
                                  {w, 0, r, g, b, a, 1, 0},
                                  {w, h, r, g, b, a, 1, 1},
                                  {0, h, r, g, b, a, 0, 1}};
    const std::int32_t indices[6] = {0, 1, 2, 0, 2, 3};
    // The image replaces the frame, then goes back through the material.
    device_->Clear(camera.backgroundColor);
    device_->DrawGeometry(image, DeviceBlend::None, quad, indices);
}

}  // namespace engine
