// Cameras that draw into render textures.

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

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

void RenderSystem::RenderTargetCameras() {
    std::vector<Handle<Camera>> cameras;
    for (Scene* s : Runtime::Get().scenes().loadedScenes())
        for (auto& g : s->objects()) {
            if (g->IsDestroying() || !g->activeInHierarchy()) continue;
            for (Camera* c : g->GetComponents<Camera>())
                if (c->enabled() && c->targetTexture) cameras.emplace_back(c);
        }
    for (auto& c : cameras)
        if (c) RenderCamera(*c);
}

}  // namespace engine
