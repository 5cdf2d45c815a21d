#include "engine/imgui/ImGuiRenderer.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
// The font atlas's texture id: a tag replaced by this frame's upload.
int fontTag;
}  // namespace

ImGuiRenderer::ImGuiRenderer() {
    ImGuiIO& io = ImGui::GetIO();
    io.BackendRendererName = "engine_sdl_renderer";
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    unsigned char* pixels = nullptr;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &fontWidth_, &fontHeight_);
    fontPixels_.assign(pixels, pixels + static_cast<size_t>(fontWidth_) * fontHeight_ * 4);
    io.Fonts->SetTexID(static_cast<ImTextureID>(&fontTag));
}

void ImGuiRenderer::Render(ImDrawData* data, void* sdlRenderer) {
    triangles_ = 0;
    auto* r = static_cast<SDL_Renderer*>(sdlRenderer);
    if (!data || !r || data->CmdListsCount == 0) return;
    const ImVec2 scale = data->FramebufferScale;
    if (data->DisplaySize.x * scale.x <= 0 || data->DisplaySize.y * scale.y <= 0) return;

    SDL_Texture* font =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, fontWidth_, fontHeight_);
    if (!font) {
        Log::Errorf("cannot upload the debug overlay's font: {}", SDL_GetError());
        return;
    }
    SDL_UpdateTexture(font, nullptr, fontPixels_.data(), fontWidth_ * 4);
    SDL_SetTextureBlendMode(font, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(font, SDL_ScaleModeLinear);

    const SDL_bool hadClip = SDL_RenderIsClipEnabled(r);
    SDL_Rect oldClip{};
    SDL_RenderGetClipRect(r, &oldClip);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(r, &outW, &outH);
    const ImVec2 off = data->DisplayPos;

    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        const ImDrawVert* vtx = list->VtxBuffer.Data;
        const ImDrawIdx* idx = list->IdxBuffer.Data;
        // Positions in renderer pixels; colours and uvs straight from ImGui.
        xy_.resize(static_cast<size_t>(list->VtxBuffer.Size) * 2);
        for (int i = 0; i < list->VtxBuffer.Size; ++i) {
            xy_[2 * i] = (vtx[i].pos.x - off.x) * scale.x;
            xy_[2 * i + 1] = (vtx[i].pos.y - off.y) * scale.y;
        }
        for (int c = 0; c < list->CmdBuffer.Size; ++c) {
            const ImDrawCmd& cmd = list->CmdBuffer[c];
            if (cmd.UserCallback) {
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
                continue;
            }
            const float x0 = std::max(0.0f, (cmd.ClipRect.x - off.x) * scale.x);
            const float y0 = std::max(0.0f, (cmd.ClipRect.y - off.y) * scale.y);
            const float x1 = std::min(static_cast<float>(outW), (cmd.ClipRect.z - off.x) * scale.x);
            const float y1 = std::min(static_cast<float>(outH), (cmd.ClipRect.w - off.y) * scale.y);
            if (x1 <= x0 || y1 <= y0 || cmd.ElemCount == 0) continue;
            const SDL_Rect clip{static_cast<int>(x0), static_cast<int>(y0),
                                static_cast<int>(std::ceil(x1 - x0)), static_cast<int>(std::ceil(y1 - y0))};
            SDL_RenderSetClipRect(r, &clip);
            if (cmd.VtxOffset >= static_cast<unsigned>(list->VtxBuffer.Size) ||
                cmd.IdxOffset + cmd.ElemCount > static_cast<unsigned>(list->IdxBuffer.Size))
                continue;
            auto* tex = cmd.TextureId == static_cast<ImTextureID>(&fontTag)
                            ? font
                            : static_cast<SDL_Texture*>(cmd.TextureId);
            const ImDrawVert* base = vtx + cmd.VtxOffset;
            const int count = list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset);
            const int stride = static_cast<int>(sizeof(ImDrawVert));
            if (SDL_RenderGeometryRaw(r, tex, xy_.data() + 2 * cmd.VtxOffset, 2 * sizeof(float),
                                      reinterpret_cast<const SDL_Color*>(&base->col), stride, &base->uv.x,
                                      stride, count, idx + cmd.IdxOffset, static_cast<int>(cmd.ElemCount),
                                      sizeof(ImDrawIdx)) != 0) {
                Log::Errorf("drawing the debug overlay failed: {}", SDL_GetError());
                continue;
            }
            triangles_ += static_cast<int>(cmd.ElemCount / 3);
        }
    }
    SDL_RenderSetClipRect(r, hadClip ? &oldClip : nullptr);
    SDL_DestroyTexture(font);
}

}  // namespace engine
