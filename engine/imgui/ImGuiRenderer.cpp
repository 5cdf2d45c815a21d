/*
 * Copies ImGui's font atlas into an engine texture once, then turns each frame's draw lists into
 * clipped, alpha-blended triangle batches for the render device. Render converts a whole list's
 * vertices to device pixels, then walks its commands and submits one batch per drawable command.
 * The vertex and index vectors are members, so their capacity is reused from list to list.
 */
#include "engine/imgui/ImGuiRenderer.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

// Needs a current ImGui context, because GetIO reads it.
ImGuiRenderer::ImGuiRenderer() {
    ImGuiIO& io = ImGui::GetIO();
    io.BackendRendererName = "engine_sdl_renderer";
    // Tells ImGui that commands may carry a vertex offset, which lets one list outgrow the range
    // of 16-bit indices. Render keeps this promise by starting the vertex span at VtxOffset.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    font_ = std::make_shared<Texture>(width, height);
    std::copy(pixels, pixels + font_->mutableRgba().size(), font_->mutableRgba().begin());
    font_->Apply();
    // ImGui keeps a raw pointer as the texture handle; font_ owns the texture behind it.
    io.Fonts->SetTexID(static_cast<ImTextureID>(font_.get()));
}

void ImGuiRenderer::Render(ImDrawData* data, RenderDevice& device) {
    triangles_ = 0;
    if (!data || data->CmdListsCount == 0) return;
    const ImVec2 scale = data->FramebufferScale;
    if (data->DisplaySize.x * scale.x <= 0 || data->DisplaySize.y * scale.y <= 0) return;
    const float outW = static_cast<float>(device.width()), outH = static_cast<float>(device.height());
    const ImVec2 off = data->DisplayPos;

    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        const ImDrawVert* vtx = list->VtxBuffer.Data;
        const ImDrawIdx* idx = list->IdxBuffer.Data;
        // Positions in device pixels; colours and uvs straight from ImGui.
        vertices_.resize(static_cast<size_t>(list->VtxBuffer.Size));
        // With DisplayPos at 0 and a framebuffer scale of 2, a vertex at 10 lands on pixel 20.
        for (int i = 0; i < list->VtxBuffer.Size; ++i) {
            ScreenVertex& v = vertices_[static_cast<size_t>(i)];
            v.x = (vtx[i].pos.x - off.x) * scale.x;
            v.y = (vtx[i].pos.y - off.y) * scale.y;
            // Writes four bytes starting at r, so the colour channels of ScreenVertex must stay
            // adjacent and in ImGui's packed order.
            std::memcpy(&v.r, &vtx[i].col, 4);
            v.u = vtx[i].uv.x;
            v.v = vtx[i].uv.y;
        }
        for (int c = 0; c < list->CmdBuffer.Size; ++c) {
            const ImDrawCmd& cmd = list->CmdBuffer[c];
            if (cmd.UserCallback) {
                // ImDrawCallback_ResetRenderState is a marker value and not a callable function.
                // There is nothing to reset, as each draw passes its own texture, blend mode and
                // clip.
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
                continue;
            }
            const float x0 = std::max(0.0f, (cmd.ClipRect.x - off.x) * scale.x);
            const float y0 = std::max(0.0f, (cmd.ClipRect.y - off.y) * scale.y);
            const float x1 = std::min(outW, (cmd.ClipRect.z - off.x) * scale.x);
            const float y1 = std::min(outH, (cmd.ClipRect.w - off.y) * scale.y);
            if (x1 <= x0 || y1 <= y0 || cmd.ElemCount == 0) continue;
            if (cmd.VtxOffset >= static_cast<unsigned>(list->VtxBuffer.Size) ||
                cmd.IdxOffset + cmd.ElemCount > static_cast<unsigned>(list->IdxBuffer.Size))
                continue;
            // Handles are compared as pointers, since the atlas is the one texture this renderer
            // can draw.
            if (cmd.TextureId != static_cast<ImTextureID>(font_.get())) {
                Log::Error("the debug overlay names a texture that is not its font; not drawn");
                continue;
            }
            const DeviceRect clip{static_cast<int>(x0), static_cast<int>(y0),
                                  static_cast<int>(std::ceil(x1 - x0)), static_cast<int>(std::ceil(y1 - y0))};
            // Widens ImGui's index type to 32 bits. The indices stay relative to VtxOffset, which
            // the vertex span below accounts for.
            indices_.assign(idx + cmd.IdxOffset, idx + cmd.IdxOffset + cmd.ElemCount);
            device.DrawGeometry(font_, DeviceBlend::Alpha,
                                std::span<const ScreenVertex>(vertices_).subspan(cmd.VtxOffset), indices_,
                                &clip);
            triangles_ += static_cast<int>(cmd.ElemCount / 3);
        }
    }
}

}  // namespace engine
