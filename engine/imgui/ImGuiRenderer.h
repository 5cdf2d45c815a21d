#pragma once
// Draws Dear ImGui's draw data with SDL's 2D renderer (SDL_RenderGeometryRaw
// with each command's clip rectangle). The font atlas is uploaded for each
// frame it draws, so no device texture outlives its renderer.

#include <cstdint>
#include <vector>

struct ImDrawData;

namespace engine {

class ImGuiRenderer {
public:
    // Builds the current context's font atlas and keeps its pixels.
    ImGuiRenderer();
    // Renders `drawData` into `sdlRenderer` (an SDL_Renderer*).
    void Render(ImDrawData* drawData, void* sdlRenderer);
    int renderedTriangles() const { return triangles_; }

private:
    std::vector<std::uint8_t> fontPixels_;
    int fontWidth_ = 0, fontHeight_ = 0;
    int triangles_ = 0;
    std::vector<float> xy_;
};

}  // namespace engine
