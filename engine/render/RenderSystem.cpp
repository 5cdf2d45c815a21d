#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"

namespace engine {

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

void RenderSystem::Add(Renderer* r) {
    for (auto& h : renderers_)
        if (h.get() == r) return;
    renderers_.emplace_back(r);
}

void RenderSystem::Remove(Renderer* r) {
    std::erase_if(renderers_, [r](const Handle<Renderer>& h) { return h.get() == r; });
}

int RenderSystem::AddPostRenderHook(std::function<void(RenderDevice&)> hook) {
    hooks_.emplace_back(nextHook_, std::move(hook));
    return nextHook_++;
}

void RenderSystem::RemovePostRenderHook(int id) {
    std::erase_if(hooks_, [id](auto& h) { return h.first == id; });
}

void RenderSystem::OnRender() {
    RenderFrame();
}

void RenderSystem::RenderFrame() {
    std::erase_if(renderers_, [](const Handle<Renderer>& h) { return !h; });
    Camera* cam = Camera::main();
    if (!device_) {
        immediate_.Clear();
        return;
    }
    Screen::SetSize(device_->width(), device_->height());
    device_->Clear(cam ? cam->backgroundColor : Color::Black());
    drawnTriangles_ = 0;
    if (cam) {
        scene_.Clear();
        for (auto& h : renderers_) {
            Renderer* r = h.get();
            if (!r || !r->isActiveAndEnabled()) continue;
            const size_t before = scene_.batches().size();
            r->Draw(scene_);
            const float depth = cam->WorldToViewportPoint(r->transform()->position()).z;
            for (size_t i = before; i < scene_.batches().size(); ++i) {
                scene_.batches()[i].sortingLayerValue = SortingLayer::GetLayerValueFromID(r->sortingLayerID);
                scene_.batches()[i].sortingOrder = r->sortingOrder;
                scene_.batches()[i].depth = depth;
            }
        }
        DrawBatches(scene_.batches(), cam);
        DrawBatches(immediate_.batches(), cam);
    }
    immediate_.Clear();
    auto hooks = hooks_;
    for (auto& [id, hook] : hooks) hook(*device_);
    device_->Present();
}

static SDL_BlendMode ToSdl(BlendMode m) {
    switch (m) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Alpha:
        case BlendMode::VertexColor:
            return SDL_BLENDMODE_BLEND;
    }
    return SDL_BLENDMODE_BLEND;
}

void RenderSystem::DrawBatches(std::vector<DrawBatch>& batches, const Camera* cam) {
    if (!device_ || !cam) return;
    auto* r = static_cast<SDL_Renderer*>(device_->sdlRenderer());
    std::vector<size_t> order(batches.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const DrawBatch &x = batches[a], &y = batches[b];
        if (x.sortingLayerValue != y.sortingLayerValue) return x.sortingLayerValue < y.sortingLayerValue;
        if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
        return x.depth > y.depth;  // farther first
    });
    const Matrix4x4 viewProj = cam->projectionMatrix() * cam->viewMatrix();
    const float w = static_cast<float>(device_->width()), h = static_cast<float>(device_->height());
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    for (size_t bi : order) {
        DrawBatch& b = batches[bi];
        if (b.vertices.empty() || b.indices.size() < 3) continue;
        verts.resize(b.vertices.size());
        for (size_t i = 0; i < b.vertices.size(); ++i) {
            const DrawVertex& v = b.vertices[i];
            const Vector4 clip = viewProj * Vector4(v.position, 1.0f);
            const float cw = clip.w != 0.0f ? clip.w : 1.0f;
            verts[i].position = {(clip.x / cw + 1.0f) * 0.5f * w, (1.0f - (clip.y / cw + 1.0f) * 0.5f) * h};
            verts[i].color = {static_cast<Uint8>(SDL_clamp(v.color.r, 0.0f, 1.0f) * 255.0f),
                              static_cast<Uint8>(SDL_clamp(v.color.g, 0.0f, 1.0f) * 255.0f),
                              static_cast<Uint8>(SDL_clamp(v.color.b, 0.0f, 1.0f) * 255.0f),
                              static_cast<Uint8>(SDL_clamp(v.color.a, 0.0f, 1.0f) * 255.0f)};
            // SDL's renderer takes coordinates inside the texture only: textures
            // do not repeat, coordinates past an edge take the edge.
            verts[i].tex_coord = {SDL_clamp(v.uv.x, 0.0f, 1.0f), SDL_clamp(1.0f - v.uv.y, 0.0f, 1.0f)};
        }
        indices.clear();
        indices.reserve(b.indices.size());
        for (size_t i = 0; i + 2 < b.indices.size(); i += 3) {
            const auto i0 = b.indices[i], i1 = b.indices[i + 1], i2 = b.indices[i + 2];
            const auto n = static_cast<std::int32_t>(verts.size());
            if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= n || i1 >= n || i2 >= n) continue;
            if (b.cullBackFaces) {
                // Screen y points down: a triangle clockwise on the y-up view
                // has a positive signed area here.
                const SDL_FPoint &p0 = verts[i0].position, &p1 = verts[i1].position, &p2 = verts[i2].position;
                const float cross = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
                if (cross < 0.0f) continue;
            }
            indices.push_back(i0);
            indices.push_back(i1);
            indices.push_back(i2);
        }
        if (indices.empty()) continue;
        SDL_Texture* tex = nullptr;
        auto texture = b.texture ? b.texture : Texture::White();
        tex = static_cast<SDL_Texture*>(texture->DeviceTexture(r));
        if (tex) SDL_SetTextureBlendMode(tex, ToSdl(b.blend));
        if (SDL_RenderGeometry(r, tex, verts.data(), static_cast<int>(verts.size()), indices.data(),
                               static_cast<int>(indices.size())) != 0) {
            Log::Errorf("drawing failed: {}", SDL_GetError());
            continue;
        }
        drawnTriangles_ += static_cast<int>(indices.size() / 3);
    }
}

}  // namespace engine
