#pragma once
// Draws Dear ImGui's draw data through the render device: each command's
// triangles with its clip rectangle, the font atlas as a texture of ours.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/RenderDevice.h"

struct ImDrawData;

namespace engine {

class Texture;

class ImGuiRenderer {
public:
    // Builds the current context's font atlas into a texture.
    ImGuiRenderer();
    // Adds `drawData` to the device's frame.
    void Render(ImDrawData* drawData, RenderDevice& device);
    int renderedTriangles() const { return triangles_; }

private:
    std::shared_ptr<Texture> font_;
    int triangles_ = 0;
    std::vector<ScreenVertex> vertices_;
    std::vector<std::int32_t> indices_;
};

}  // namespace engine
