#pragma once
// The drawing target: an SDL renderer on a window, or a software renderer
// on an offscreen surface. Reads back pixels and writes PNG screenshots.
//
// A frame is recorded (a clear, then triangle lists) and turned into pixels
// only when they are wanted: when a window presents it, or when something
// reads it back. An offscreen frame that nobody reads is never rasterized.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Texture;

// How a triangle list mixes with what is under it.
enum class DeviceBlend { None, Alpha, Additive };

// A vertex in device pixels (y down), its colour and texture coordinates
// (v down).
struct ScreenVertex {
    float x = 0.0f, y = 0.0f;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0.0f, v = 0.0f;
};

// A clip rectangle in device pixels (y down).
struct DeviceRect {
    int x = 0, y = 0, width = 0, height = 0;
};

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

    // Starts a new frame filled with `c`, dropping the last one.
    void Clear(const Color& c);
    // Adds triangles (indices into `vertices`) to the frame, textured (white
    // without a texture), clipped to `clip` if given. Drawn without blending
    // when nothing in them is translucent.
    void DrawGeometry(const std::shared_ptr<Texture>& texture, DeviceBlend blend,
                      std::span<const ScreenVertex> vertices, std::span<const std::int32_t> indices,
                      const DeviceRect* clip = nullptr);
    // Ends the frame: a window draws and shows it; an offscreen target keeps
    // it until it is read.
    void Present();
    // Off: a window does not show its frames.
    bool presentEnabled = true;
    // Reads the current frame into a texture (y up).
    std::shared_ptr<Texture> ReadPixels();
    // Writes the current frame as PNG; false (and an error line) on failure.
    bool SaveScreenshot(const std::string& file);
    // Draws what the target does not hold yet (a read or a present does it
    // too); for timing the drawing alone.
    void Rasterize();
    // Whether the recorded frame is all in the target's pixels.
    bool rasterized() const { return cleared_ && drawn_ == commands_.size(); }

private:
    struct Command {
        std::shared_ptr<Texture> texture;
        DeviceBlend blend;
        std::size_t firstVertex, vertexCount, firstIndex, indexCount;
        bool clipped;
        DeviceRect clip;
    };
    RenderDevice() = default;
    void Run(const Command& c);

    void* window_ = nullptr;
    void* renderer_ = nullptr;
    void* surface_ = nullptr;  // headless target
    bool ownsRenderer_ = false;
    // The recorded frame; the target holds its clear (when `cleared_`) and
    // its first `drawn_` commands.
    Color clearColor_ = Color::Black();
    std::vector<ScreenVertex> vertices_;
    std::vector<std::int32_t> indices_;
    std::vector<Command> commands_;
    bool cleared_ = false;
    std::size_t drawn_ = 0;
};

}  // namespace engine
