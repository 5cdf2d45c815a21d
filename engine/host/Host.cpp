/*
 * Runs the engine as an application: parses the command line, opens a window or a headless device,
 * and drives the frame loop. Init must succeed before Run, because it starts SDL and hands the
 * render system its device. In Run, events go to the input system and then to the listeners, after
 * which the Runtime steps once. The destructor takes everything down in reverse, including what a
 * failed Init left behind.
 */
#include "engine/host/Host.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "engine/assets/Resources.h"
#include "engine/core/EventList.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/host/PointerRouter.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
EventList<const void*>& Listeners() {
    static EventList<const void*> list;
    return list;
}

// A headless frame; the longest step a slow frame of real time may take.
constexpr float kFrameSeconds = 1.0f / 60.0f;
// Time beyond this is dropped: after a two-second stall the game advances by 0.25 s.
constexpr float kMaxFrameSeconds = 0.25f;

// Accepts the text only if the number uses all of it, so "12x", "" and a value too large for long
// long fail.
bool ParseInt(const char* s, long long& out) {
    const char* end = s + std::strlen(s);
    auto [p, ec] = std::from_chars(s, end, out);
    return ec == std::errc() && p == end;
}
}  // namespace

HostOptions ParseHostArgs(int argc, char** argv, HostOptions o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Consumes the following argument by advancing the loop's own `i`. Whatever comes next is
        // taken as the value, even if it starts with "--"; at the end of the list it records an
        // error and gives null.
        auto next = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                o.ok = false;
                o.error = a + " needs " + what;
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            const char* v = next("a frame count");
            long long n = 0;
            if (v && (!ParseInt(v, n) || n < 1)) {
                o.ok = false;
                o.error = "--frames needs a positive whole number";
            }
            // After an error this may hold a useless number, so the options count only while `ok`
            // is true.
            o.frames = n;
        } else if (a == "--screenshot") {
            if (const char* v = next("a file name")) o.screenshot = v;
        } else if (a == "--scene") {
            if (const char* v = next("a scene name")) o.scene = v;
        } else if (a == "--size") {
            const char* v = next("WIDTHxHEIGHT");
            if (v) {
                const std::string s = v;
                const auto x = s.find('x');
                long long w = 0, h = 0;
                // For "1280x720" the x is at 4, leaving "1280" and "720". The checks run left to
                // right, so the text is not cut when there is no x.
                if (x == std::string::npos || !ParseInt(s.substr(0, x).c_str(), w) ||
                    !ParseInt(s.substr(x + 1).c_str(), h) || w < 16 || h < 16 || w > 8192 || h > 8192) {
                    o.ok = false;
                    o.error = "--size needs WIDTHxHEIGHT, each from 16 to 8192";
                } else {
                    o.width = static_cast<int>(w);
                    o.height = static_cast<int>(h);
                }
            }
        } else {
            o.ok = false;
            o.error = "unknown argument " + a;
        }
        // Stops at the first error, so a later argument cannot overwrite its message.
        if (!o.ok) break;
    }
    return o;
}

Host::Host(HostOptions options) : options_(std::move(options)) {}

Host::~Host() {
    // Must come first: reset hooks still use SDL, for instance to close the haptic device.
    Runtime::Reset();
    if (renderer_) {
        // Destroying an SDL renderer also frees its textures, so Texture has to let go of them
        // beforehand.
        Texture::ForgetRenderer(renderer_);
        SDL_DestroyRenderer(static_cast<SDL_Renderer*>(renderer_));
    }
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    // Comes last, as the window and renderer belong to SDL's video subsystem.
    SDL_Quit();
}

int Host::AddEventListener(std::function<void(const void*)> listener) {
    return Listeners().Add(std::move(listener));
}

void Host::RemoveEventListener(int id) {
    Listeners().Remove(id);
}

bool Host::Init() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool noDisplay = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
    // Any one of these is enough: the option, no display variable in the environment, or SDL's
    // offscreen driver.
    headless_ = options_.headless || noDisplay || (driver && std::string(driver) == "offscreen");
    // Headless runs still need events, since that is how a signal reaches the loop as SDL_QUIT.
    if (SDL_Init(SDL_INIT_EVENTS | (headless_ ? 0u : SDL_INIT_VIDEO)) != 0) {
        Log::Errorf("cannot start SDL: {}", SDL_GetError());
        return false;
    }
    Resources::RegisterBuiltInLoaders();
    std::shared_ptr<RenderDevice> device;
    if (headless_) {
        device = RenderDevice::CreateHeadless(options_.width, options_.height);
    } else {
        SDL_Window* w =
            SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options_.width, options_.height, SDL_WINDOW_RESIZABLE);
        if (!w) {
            Log::Warningf("cannot open a window ({}); running headless", SDL_GetError());
            // Run reads this flag to choose its pacing, so the fallback must set it as well as
            // create the device.
            headless_ = true;
            device = RenderDevice::CreateHeadless(options_.width, options_.height);
        } else {
            window_ = w;
            SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_PRESENTVSYNC);
            // Software rendering is the second choice, tried when no renderer with vertical sync
            // can be made.
            if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
            if (!r) {
                Log::Errorf("cannot create a renderer: {}", SDL_GetError());
                // The window is already stored in window_, so the destructor closes it.
                return false;
            }
            renderer_ = r;
            device = RenderDevice::ForWindow(w, r);
        }
    }
    if (!device) return false;
    // Screen and input take their size from the device itself, not from the requested options.
    Screen::SetSize(device->width(), device->height());
    Runtime::Get().GetSystem<RenderSystem>().SetDevice(device);
    InputSystem::Get().SetScreenSize(device->width(), device->height());
    PointerRouter::Install();
    if (headless_ && options_.frames < 0)
        Log::Infof(
            "host started headless at {}x{}, at real time and with no window: --frames N with --screenshot "
            "FILE writes a picture; Ctrl-C stops it",
            options_.width, options_.height);
    else
        Log::Infof("host started {} at {}x{}", headless_ ? "headless" : "in a window", options_.width,
                   options_.height);
    return true;
}

int Host::Run() {
    Runtime& rt = Runtime::Get();
    if (!options_.scene.empty() && !rt.scenes().LoadScene(options_.scene)) return 1;
    // Read after the scene has loaded, so loading time does not count towards the first step.
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    // A window is paced by its display; a headless run with a frame count
    // is stepped exactly and as fast as it goes; one without runs at real
    // time, sleeping out the rest of each frame.
    const bool realTime = !headless_ || options_.frames < 0;
    const bool sleeps = headless_ && options_.frames < 0;
    long long frame = 0;
    while (!quit_ && (options_.frames < 0 || frame < options_.frames)) {
        SDL_Event e;
        // The queue is emptied before the step, so the frame sees all input that has arrived.
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) {
                // Headless, only a signal (Ctrl-C, a stop) sends it.
                if (headless_ && !quit_) Log::Infof("host: asked to stop after {} frames; stopping", frame);
                // The loop condition is not tested until the next pass, so the current frame is
                // still stepped.
                quit_ = true;
            }
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // The device can be null here, and then the input system keeps its former size.
                RenderDevice* d = Runtime::Get().GetSystem<RenderSystem>().device();
                if (d) InputSystem::Get().SetScreenSize(d->width(), d->height());
            }
            if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                                              e.window.event == SDL_WINDOWEVENT_FOCUS_LOST))
                rt.SetApplicationFocus(e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            InputSystem::Get().HandleSdlEvent(&e);
            // The event lives on this stack frame and is reused by the next poll, so a listener
            // must copy what it wants to keep.
            Listeners().Invoke(&e);
        }
        float dt = kFrameSeconds;
        if (realTime) {
            if (sleeps) {
                const double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / freq;
                // If 10 ms of the 16.67 are spent, 6.67 remain and the cast makes that a 6 ms
                // delay.
                if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000.0));
            }
            const Uint64 now = SDL_GetPerformanceCounter();
            // The clock is read again after the sleep, so the step covers the time that really
            // passed, sleep included.
            dt = std::min(static_cast<float>(static_cast<double>(now - last) / freq), kMaxFrameSeconds);
            last = now;
        }
        Runtime::Get().Step(dt);
        ++frame;
    }
    // Taken after the loop, so it follows the last step, also when a quit ended the run early.
    // Failing to write it makes the exit code 1.
    if (!options_.screenshot.empty()) {
        RenderDevice* d = Runtime::Get().GetSystem<RenderSystem>().device();
        if (!d || !d->SaveScreenshot(options_.screenshot)) return 1;
        Log::Infof("screenshot written to {}", options_.screenshot);
    }
    return 0;
}

}  // namespace engine
