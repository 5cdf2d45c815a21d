#pragma once
// The drawing target: an SDL renderer on a window, or a software renderer
// on an offscreen surface. Reads back pixels and writes PNG screenshots.

#include <memory>
#include <string>

#include "engine/math/Math.h"

namespace engine {

class Texture;

class RenderDevice {
public:
    // An offscreen target of the given size (tests, --headless).
    static std::shared_ptr<RenderDevice> CreateHeadless(int width, int height);
    // Wraps a window's renderer (owned by the host).
    static std::shared_ptr<RenderDevice> ForWindow(void* sdlWindow, void* sdlRenderer);
    ~RenderDevice();

    int width() const;
    int height() const;
    void* sdlRenderer() const { return renderer_; }

    void Clear(const Color& c);
    void Present();
    // Off for the frame a screenshot reads (a window's back buffer is
    // undefined after presenting).
    bool presentEnabled = true;
    // Reads the current frame into a texture (y up).
    std::shared_ptr<Texture> ReadPixels() const;
    // Writes the current frame as PNG; false (and an error line) on failure.
    bool SaveScreenshot(const std::string& file) const;

private:
    RenderDevice() = default;
    void* window_ = nullptr;
    void* renderer_ = nullptr;
    void* surface_ = nullptr;  // headless target
    bool ownsRenderer_ = false;
};

}  // namespace engine
