#pragma once
// Dear ImGui in the frame loop: a frame begins with each engine frame,
// GUI callbacks (the debug overlays) run before it is drawn, and it is
// drawn after the scene and the UI (the last post-render hook). SDL events
// heard through Host::AddEventListener go to ImGui: through its SDL2
// platform backend when there is a window, else mouse, wheel and text
// directly. ImGui calls are valid anywhere between the frame start and the
// render.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/EventList.h"

struct ImGuiContext;

namespace engine {

class ImGuiRenderer;
class RenderDevice;

class ImGuiSystem : public EngineSystem {
public:
    ImGuiSystem();
    ~ImGuiSystem() override;
    // OnRender runs before the render system's, to put the hook last.
    int Order() const override { return 950; }
    void OnFrameStart() override;
    void OnRender() override;
    void OnFrameEnd() override;

    // A GUI pass called once a frame inside the ImGui frame; returns an id.
    int AddGuiCallback(std::function<void()> callback);
    void RemoveGuiCallback(int id);

    // One SDL event (a `const SDL_Event*`).
    void HandleSdlEvent(const void* sdlEvent);
    // Whether ImGui wants the pointer or keyboard (the game should not).
    bool WantCaptureMouse() const;
    bool WantCaptureKeyboard() const;
    int renderedTriangles() const;
    ImGuiContext* context() const { return context_; }

private:
    void Draw(RenderDevice& device);
    void RunCallbacks();

    ImGuiContext* context_ = nullptr;
    std::unique_ptr<ImGuiRenderer> renderer_;
    EventList<> callbacks_;
    int hook_ = 0;
    int eventListener_ = 0;
    bool frameOpen_ = false;
    bool platformBackend_ = false;
    bool held_[3] = {false, false, false};
    bool pressed_[3] = {false, false, false};
};

}  // namespace engine
