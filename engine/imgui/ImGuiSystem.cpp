/*
 * Runs one ImGui context in step with the engine's frames. OnFrameStart opens an ImGui frame,
 * OnRender registers a post-render hook, and that hook calls Draw, which runs the GUI callbacks
 * and submits the result. If the hook does not run, OnFrameEnd runs the callbacks and closes the
 * frame instead; frameOpen_ makes sure that just one of the two does so. Input arrives separately
 * through HandleSdlEvent.
 */
#include "engine/imgui/ImGuiSystem.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/host/Host.h"
#include "engine/imgui/ImGuiRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace engine {

ImGuiSystem::ImGuiSystem() {
    IMGUI_CHECKVERSION();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini beside the game
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    // Must follow the context's creation, because the renderer builds the font atlas of the
    // current context.
    renderer_ = std::make_unique<ImGuiRenderer>();
    // Looks the system up at each event and does not capture this, so the listener holds no
    // pointer to it.
    eventListener_ = Host::AddEventListener([](const void* e) {
        if (auto* s = Runtime::Get().FindSystem<ImGuiSystem>()) s->HandleSdlEvent(e);
    });
}

// The render hook finds the system through the runtime, so it needs no
// withdrawal here (systems go together at reset).
ImGuiSystem::~ImGuiSystem() {
    // Order matters: events stop first, then the platform backend shuts down while its context is
    // still current, and the context goes last.
    Host::RemoveEventListener(eventListener_);
    ImGui::SetCurrentContext(context_);
    if (platformBackend_) ImGui_ImplSDL2_Shutdown();
    renderer_.reset();
    ImGui::DestroyContext(context_);
}

int ImGuiSystem::AddGuiCallback(std::function<void()> callback) {
    return callbacks_.Add(std::move(callback));
}

void ImGuiSystem::RemoveGuiCallback(int id) {
    callbacks_.Remove(id);
}

bool ImGuiSystem::WantCaptureMouse() const {
    return ImGui::GetIO().WantCaptureMouse;
}
bool ImGuiSystem::WantCaptureKeyboard() const {
    return ImGui::GetIO().WantCaptureKeyboard;
}
int ImGuiSystem::renderedTriangles() const {
    return renderer_->renderedTriangles();
}

void ImGuiSystem::HandleSdlEvent(const void* raw) {
    const auto* e = static_cast<const SDL_Event*>(raw);
    if (!e) return;
    ImGui::SetCurrentContext(context_);
    // The backend does its own translation, so feeding the same event by hand below would count it
    // twice.
    if (platformBackend_) {
        ImGui_ImplSDL2_ProcessEvent(e);
        return;
    }
    ImGuiIO& io = ImGui::GetIO();
    switch (e->type) {
        case SDL_MOUSEMOTION:
            io.MousePos = ImVec2(static_cast<float>(e->motion.x), static_cast<float>(e->motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int b = e->button.button == SDL_BUTTON_LEFT     ? 0
                          : e->button.button == SDL_BUTTON_RIGHT  ? 1
                          : e->button.button == SDL_BUTTON_MIDDLE ? 2
                                                                  : -1;
            // Set before the button check, so a button that is not mapped still moves the pointer.
            io.MousePos = ImVec2(static_cast<float>(e->button.x), static_cast<float>(e->button.y));
            if (b < 0) break;
            held_[b] = e->type == SDL_MOUSEBUTTONDOWN;
            if (held_[b]) pressed_[b] = true;  // seen by the next frame even if released before it
            break;
        }
        case SDL_MOUSEWHEEL:
            // Adds up, as several wheel events may arrive before one frame.
            io.MouseWheel += static_cast<float>(e->wheel.y);
            io.MouseWheelH += static_cast<float>(e->wheel.x);
            break;
        case SDL_TEXTINPUT:
            io.AddInputCharactersUTF8(e->text.text);
            break;
        default:
            break;
    }
}

void ImGuiSystem::OnFrameStart() {
    ImGui::SetCurrentContext(context_);
    // ImGui does not allow NewFrame while the previous frame is still open.
    if (frameOpen_) ImGui::EndFrame();
    ImGuiIO& io = ImGui::GetIO();
    RenderDevice* device = Runtime::Get().GetSystem<RenderSystem>().device();
    auto* sdlRenderer = device ? static_cast<SDL_Renderer*>(device->sdlRenderer()) : nullptr;
    // Tried at each frame start until it succeeds, because the SDL renderer may not exist when
    // this system is constructed.
    if (!platformBackend_ && sdlRenderer)
        if (SDL_Window* w = SDL_RenderGetWindow(sdlRenderer))
            platformBackend_ = ImGui_ImplSDL2_InitForSDLRenderer(w);
    int outW = device ? device->width() : Screen::width(),
        outH = device ? device->height() : Screen::height();
    if (platformBackend_) {
        ImGui_ImplSDL2_NewFrame();
        // The backend reports the window's size, which can differ from the output's: a 540 wide
        // window with 1080 output pixels gives a scale of 2.
        if (io.DisplaySize.x > 0 && io.DisplaySize.y > 0)
            io.DisplayFramebufferScale = ImVec2(outW / io.DisplaySize.x, outH / io.DisplaySize.y);
    } else {
        io.DisplaySize = ImVec2(static_cast<float>(std::max(outW, 1)), static_cast<float>(std::max(outH, 1)));
        io.DisplayFramebufferScale = ImVec2(1, 1);
        const float dt = Runtime::Get().time.unscaledDeltaTime;
        // ImGui needs a positive time step, so a zero delta is replaced by a sixtieth of a second.
        io.DeltaTime = dt > 0.0f ? dt : 1.0f / 60.0f;
        for (int b = 0; b < 3; ++b) {
            // For a click pressed and released between two frames, held_ is already false but
            // pressed_ is true: the button reads down for this frame and up in the next.
            io.MouseDown[b] = held_[b] || pressed_[b];
            pressed_[b] = false;
        }
    }
    if (io.DisplaySize.x <= 0 || io.DisplaySize.y <= 0) io.DisplaySize = ImVec2(1, 1);  // minimised window
    ImGui::NewFrame();
    frameOpen_ = true;
}

void ImGuiSystem::OnRender() {
    // Re-added each frame so that it stays the last hook, after the UI.
    RenderSystem& rs = Runtime::Get().GetSystem<RenderSystem>();
    // An id of 0 means that no hook has been added yet.
    if (hook_) rs.RemovePostRenderHook(hook_);
    hook_ = rs.AddPostRenderHook([](RenderDevice& d) {
        if (auto* s = Runtime::Get().FindSystem<ImGuiSystem>()) s->Draw(d);
    });
}

void ImGuiSystem::RunCallbacks() {
    callbacks_.Invoke();
}

void ImGuiSystem::Draw(RenderDevice& device) {
    if (!frameOpen_) return;
    ImGui::SetCurrentContext(context_);
    // The callbacks must come before ImGui::Render, which ends the ImGui frame and builds the draw
    // data.
    RunCallbacks();
    ImGui::Render();
    frameOpen_ = false;
    renderer_->Render(ImGui::GetDrawData(), device);
}

void ImGuiSystem::OnFrameEnd() {
    // Nothing drew this frame (no device): the GUI pass still runs.
    if (!frameOpen_) return;
    ImGui::SetCurrentContext(context_);
    RunCallbacks();
    // EndFrame is enough here, since no draw data is wanted.
    ImGui::EndFrame();
    frameOpen_ = false;
}

}  // namespace engine
