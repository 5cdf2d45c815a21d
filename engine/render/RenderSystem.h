#pragma once
// Draws the scene through the main camera each frame: renderers sorted by
// sorting layer, then order, then distance; then immediate-mode meshes and
// lines (Graphics), then post-render hooks. Records the frame into the
// device the host made (a window, or an offscreen surface when headless),
// which draws its pixels when they are shown or read.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/EventList.h"
#include "engine/core/Handle.h"
#include "engine/render/DrawList.h"

namespace engine {

class Renderer;
class Camera;
class RenderDevice;

class RenderSystem : public EngineSystem {
public:
    RenderSystem();
    ~RenderSystem() override;
    int Order() const override { return 1000; }
    void OnRender() override;

    void Add(Renderer* r);
    void Remove(Renderer* r);

    // The device to draw into; without one nothing is drawn.
    void SetDevice(std::shared_ptr<RenderDevice> device) { device_ = std::move(device); }
    RenderDevice* device() const { return device_.get(); }

    // Immediate draws for this frame only (drawn after the scene).
    DrawBatch& AddImmediate() { return immediate_.Add(); }
    // Called after the scene and immediate draws, each frame.
    int AddPostRenderHook(std::function<void(RenderDevice&)> hook);
    void RemovePostRenderHook(int id);

    // Renders the current scene now (the frame loop calls it in OnRender).
    void RenderFrame();
    // Draws the scene through `camera` into its target texture now (nothing
    // without one); cameras with a target are drawn so each frame.
    void RenderCamera(Camera& camera);
    // Draws a list of batches through a camera into the device.
    void DrawBatches(std::vector<DrawBatch>& batches, const Camera* camera);
    int drawnTriangles() const { return drawnTriangles_; }

private:
    std::vector<Handle<Renderer>> renderers_;
    std::shared_ptr<RenderDevice> device_;
    DrawList scene_;
    DrawList immediate_;
    EventList<RenderDevice&> hooks_;
    // Set while RenderCamera draws into a target texture.
    Camera* targetCamera_ = nullptr;
    void RenderTargetCameras(const std::vector<Camera*>& all);
    void ApplyImageEffect(const Camera& camera);
    int drawnTriangles_ = 0;
};

}  // namespace engine
