/*
 * Turns the registered renderers into a recorded device frame. RenderFrame first draws the cameras
 * that have target textures, then lets each active renderer add batches to `scene_`, stamps those
 * with sorting data and passes them to DrawBatches, which projects them to device pixels.
 * RenderFrame is re-entered for target cameras: RenderCamera swaps `device_` and sets
 * `targetCamera_`, and that pointer decides which steps belong to the screen pass alone. The
 * nested passes finish before the outer one touches `scene_`, so both can share it.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LineStrip.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/TriangleDepthSort.h"

namespace engine {

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

// Adding a renderer twice keeps one entry, so it is drawn once. RenderFrame walks this list while
// calling Draw, so a Draw must not add or remove renderers.
void RenderSystem::Add(Renderer* r) {
    for (auto& h : renderers_)
        if (h.get() == r) return;
    renderers_.emplace_back(r);
}

void RenderSystem::Remove(Renderer* r) {
    std::erase_if(renderers_, [r](const Handle<Renderer>& h) { return h.get() == r; });
}

int RenderSystem::AddPostRenderHook(std::function<void(RenderDevice&)> hook) {
    return hooks_.Add(std::move(hook));
}

void RenderSystem::RemovePostRenderHook(int id) {
    hooks_.Remove(id);
}

void RenderSystem::OnRender() {
    RenderFrame();
}

void RenderSystem::RenderFrame() {
    // Handles of destroyed renderers read as null and are dropped here, so a missing Remove does
    // no harm.
    std::erase_if(renderers_, [](const Handle<Renderer>& h) { return !h; });
    Camera* cam = targetCamera_;
    if (!targetCamera_) {
        // One walk over the scene finds the cameras for both passes.
        const std::vector<Camera*> cameras = Camera::allCameras();
        RenderTargetCameras(cameras);
        cam = Camera::MainOf(cameras);
    }
    // The nested pass has already drawn this camera, so the screen only gets a black clear, the
    // immediate draws are dropped and the hooks still run.
    if (cam && !targetCamera_ && cam->targetTexture) cam = nullptr;  // it draws into its texture
    if (!device_) {
        // Immediate draws are meant for one frame and would pile up if they were kept while there
        // is no device. Target cameras have been drawn by this point even so.
        immediate_.Clear();
        return;
    }
    // Only the screen pass sets the size, so a render texture's dimensions do not show up as the
    // screen's.
    if (!targetCamera_) Screen::SetSize(device_->width(), device_->height());
    device_->Clear(cam ? cam->backgroundColor : Color::Black());
    // Each pass starts again at zero, so after a full frame the count covers the screen pass and
    // not the target cameras.
    drawnTriangles_ = 0;
    if (cam) {
        scene_.Clear();
        scene_.facingEye = LineFacingEye(*cam);
        // Depth along the camera's view, as WorldToViewportPoint gives it;
        // the view matrix is made once, not once per renderer.
        const Matrix4x4 view = cam->viewMatrix();
        for (auto& h : renderers_) {
            Renderer* r = h.get();
            if (!r || !r->isActiveAndEnabled()) continue;
            // A Draw may add no batch or several; those from this index on belong to `r`.
            const size_t before = scene_.batches().size();
            r->Draw(scene_);
            // The view looks down its negative z axis, so a view z of -10 becomes a depth of 10.
            // The value comes from the transform's position, not the vertices, and is shared by
            // all of the renderer's batches.
            const float depth = -(view * Vector4(r->transform()->position(), 1.0f)).z;
            const std::optional<Rect> clip =
                r->sharedMaterial() ? r->sharedMaterial()->ClipRect() : std::nullopt;
            for (size_t i = before; i < scene_.batches().size(); ++i) {
                scene_.batches()[i].clipRect = clip;
                scene_.batches()[i].sortingLayerValue = SortingLayer::GetLayerValueFromID(r->sortingLayerID);
                scene_.batches()[i].sortingOrder = r->sortingOrder;
                scene_.batches()[i].depth = depth;
            }
        }
        DrawBatches(scene_.batches(), cam);
        // Sorted apart from the scene, so immediate draws land on top whatever layer or depth the
        // scene's batches have.
        DrawBatches(immediate_.batches(), cam);
        // Runs before the hooks, so what they draw is not changed by the effect.
        ApplyImageEffect(*cam);
    }
    // A target pass stops before the immediate list is cleared, because the remaining passes of
    // the frame draw it too. Hooks and Present belong to the screen.
    if (targetCamera_) return;
    immediate_.Clear();
    hooks_.Invoke(*device_);
    device_->Present();
}

static DeviceBlend ToDevice(BlendMode m) {
    switch (m) {
        case BlendMode::Additive:
            return DeviceBlend::Additive;
        case BlendMode::Alpha:
        case BlendMode::VertexColor:
            break;
    }
    return DeviceBlend::Alpha;
}

// Truncates, so only values of 1 and above give 255: 0.999 becomes 254, which RenderDevice::Run no
// longer takes for opaque.
static std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f);
}

// The device pixels a world rectangle (at z 0) covers: the bounds of its
// projected corners.
static DeviceRect ScreenRectOf(const Rect& r, const Matrix4x4& viewProj, float w, float h) {
    // The bounds start inside out, minimum at the far edge and maximum at 0, so a rectangle off
    // the screen ends up empty. With a width of 800 and corners at 900 and 1000, `x0` stays 800,
    // the right side is cut to 800 and the width is 0.
    float x0 = w, y0 = h, x1 = 0.0f, y1 = 0.0f;
    for (const Vector2 c : {Vector2(r.xMin(), r.yMin()), Vector2(r.xMax(), r.yMin()),
                            Vector2(r.xMin(), r.yMax()), Vector2(r.xMax(), r.yMax())}) {
        const Vector4 clip = viewProj * Vector4(c.x, c.y, 0.0f, 1.0f);
        const float cw = clip.w != 0.0f ? clip.w : 1.0f;
        const float x = (clip.x / cw + 1.0f) * 0.5f * w, y = (1.0f - (clip.y / cw + 1.0f) * 0.5f) * h;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    const int left = static_cast<int>(std::lround(std::max(x0, 0.0f)));
    const int top = static_cast<int>(std::lround(std::max(y0, 0.0f)));
    const int right = static_cast<int>(std::lround(std::min(x1, w)));
    const int bottom = static_cast<int>(std::lround(std::min(y1, h)));
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

void RenderSystem::DrawBatches(std::vector<DrawBatch>& given, const Camera* cam) {
    if (!device_ || !cam) return;
    // A perspective view draws triangle by triangle, farthest first, and
    // only what lies in front of its near plane; the depth sort hands its
    // batches over in drawing order already.
    std::vector<DrawBatch> sorted;
    // Holds positions in the batch list, so the batches need not be moved to be drawn in order.
    std::vector<size_t> order;
    if (cam->orthographic) {
        order = DrawingOrder(given);
    } else {
        sorted = DepthSortTriangles(given, cam->viewMatrix(), cam->nearClipPlane, cam->farClipPlane);
        order.resize(sorted.size());
        std::iota(order.begin(), order.end(), size_t{0});
    }
    std::vector<DrawBatch>& batches = cam->orthographic ? given : sorted;
    const Matrix4x4 viewProj = cam->projectionMatrix() * cam->viewMatrix();
    const float w = static_cast<float>(device_->width()), h = static_cast<float>(device_->height());
    std::vector<ScreenVertex> verts;
    std::vector<std::int32_t> indices;
    for (size_t bi : order) {
        DrawBatch& b = batches[bi];
        if (b.vertices.empty() || b.indices.size() < 3) continue;
        verts.resize(b.vertices.size());
        for (size_t i = 0; i < b.vertices.size(); ++i) {
            const DrawVertex& v = b.vertices[i];
            const Vector4 clip = viewProj * Vector4(v.position, 1.0f);
            // Guards the division: a w of 0 would otherwise give infinite or undefined
            // coordinates.
            const float cw = clip.w != 0.0f ? clip.w : 1.0f;
            ScreenVertex& out = verts[i];
            out.x = (clip.x / cw + 1.0f) * 0.5f * w;
            out.y = (1.0f - (clip.y / cw + 1.0f) * 0.5f) * h;
            out.r = Byte(v.color.r);
            out.g = Byte(v.color.g);
            out.b = Byte(v.color.b);
            out.a = Byte(v.color.a);
            // SDL's renderer takes coordinates inside the texture only: textures
            // do not repeat, coordinates past an edge take the edge.
            out.u = std::clamp(v.uv.x, 0.0f, 1.0f);
            // Mesh coordinates have v up and the device has v down, so 0.25 becomes 0.75.
            out.v = std::clamp(1.0f - v.uv.y, 0.0f, 1.0f);
        }
        indices.clear();
        indices.reserve(b.indices.size());
        // One or two indices left over at the end are ignored: 8 indices give two triangles.
        for (size_t i = 0; i + 2 < b.indices.size(); i += 3) {
            const auto i0 = b.indices[i], i1 = b.indices[i + 1], i2 = b.indices[i + 2];
            const auto n = static_cast<std::int32_t>(verts.size());
            // An index outside this batch's vertices drops its whole triangle, since SDL would
            // otherwise be handed a bad index.
            if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= n || i1 >= n || i2 >= n) continue;
            if (b.cullBackFaces) {
                // Screen y points down: a triangle clockwise on the y-up view
                // has a positive signed area here.
                const ScreenVertex &p0 = verts[i0], &p1 = verts[i1], &p2 = verts[i2];
                // For (0,0), (10,0), (10,10), clockwise on screen, this is 10 * 10 - 0 * 10 = 100
                // and the triangle stays. Triangles with no area give 0 and stay too.
                const float cross = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
                if (cross < 0.0f) continue;
            }
            indices.push_back(i0);
            indices.push_back(i1);
            indices.push_back(i2);
        }
        if (indices.empty()) continue;
        if (b.clipRect) {
            const DeviceRect clip = ScreenRectOf(*b.clipRect, viewProj, w, h);
            device_->DrawGeometry(b.texture, ToDevice(b.blend), verts, indices, &clip);
        } else {
            device_->DrawGeometry(b.texture, ToDevice(b.blend), verts, indices);
        }
        // Counts what was recorded after culling; triangles outside the view are included.
        drawnTriangles_ += static_cast<int>(indices.size() / 3);
    }
}

}  // namespace engine
