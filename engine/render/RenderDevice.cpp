/*
 * Records a frame as flat vertex and index arrays plus a list of commands, and replays it through
 * SDL when pixels are needed. Clear drops the old recording and DrawGeometry appends to the new
 * one, neither touching the target. Present, ReadPixels and SaveScreenshot all go through
 * Rasterize, which clears the target if needed and then runs the commands it does not hold yet.
 * The pair `cleared_` and `drawn_` tracks that progress, so code that changes the recording or
 * loses the target's pixels must reset both.
 */
#include "engine/render/RenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

// Vertices go to SDL as they are: positions, colours and coordinates with
// their stride.
static_assert(sizeof(SDL_Color) == 4 && offsetof(ScreenVertex, a) == offsetof(ScreenVertex, r) + 3);

namespace {
// Tells the textures how large the renderer lets them be.
void NoteTextureLimit(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return;
    const int w = info.max_texture_width, h = info.max_texture_height;
    // The smaller side counts when both are known: 8192 by 4096 gives 4096. If one is reported as
    // 0 the other is used, and 0 is passed on only when neither is known.
    Texture::MaxDeviceSide(w > 0 && h > 0 ? std::min(w, h) : std::max(w, h));
}
}  // namespace

// Returns null, after an error line, if the surface or its renderer cannot be made.
std::shared_ptr<RenderDevice> RenderDevice::CreateHeadless(int width, int height) {
    // In the textures' pixel order: SDL draws them and reads the target back
    // without converting pixels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        Log::Errorf("cannot create a {}x{} offscreen surface: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        Log::Errorf("cannot create the software renderer: {}", SDL_GetError());
        // No device exists yet to own the surface, so it has to be freed by hand on this path.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    std::shared_ptr<RenderDevice> d(new RenderDevice());
    d->surface_ = surface;
    d->renderer_ = r;
    d->ownsRenderer_ = true;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    NoteTextureLimit(r);
    return d;
}

// Leaves `ownsRenderer_` false, so the destructor does not destroy the host's renderer. The host
// must keep that renderer alive as long as the device is used.
std::shared_ptr<RenderDevice> RenderDevice::ForWindow(void* window, void* renderer) {
    std::shared_ptr<RenderDevice> d(new RenderDevice());
    d->window_ = window;
    d->renderer_ = renderer;
    SDL_SetRenderDrawBlendMode(static_cast<SDL_Renderer*>(renderer), SDL_BLENDMODE_BLEND);
    NoteTextureLimit(static_cast<SDL_Renderer*>(renderer));
    return d;
}

RenderDevice::~RenderDevice() {
    commands_.clear();  // their textures let go of their copies while the renderer lives
    if (ownsRenderer_ && renderer_) {
        // Comes before the destruction because SDL frees a renderer's textures along with it, and
        // a texture pointer kept past that point would dangle.
        Texture::ForgetRenderer(renderer_);
        SDL_DestroyRenderer(static_cast<SDL_Renderer*>(renderer_));
    }
    // Freed last: the software renderer draws into this surface until it is destroyed.
    if (surface_) SDL_FreeSurface(static_cast<SDL_Surface*>(surface_));
}

// Asks SDL on each call, so a resized window is seen at once; 0 if the query fails.
int RenderDevice::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(static_cast<SDL_Renderer*>(renderer_), &w, &h);
    return w;
}

int RenderDevice::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(static_cast<SDL_Renderer*>(renderer_), &w, &h);
    return h;
}

// Clamps, then rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
static Uint8 Byte(float v) {
    return static_cast<Uint8>(SDL_clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void RenderDevice::Clear(const Color& c) {
    clearColor_ = c;
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    cleared_ = false;
    drawn_ = 0;
}

void RenderDevice::DrawGeometry(const std::shared_ptr<Texture>& texture, DeviceBlend blend,
                                std::span<const ScreenVertex> vertices, std::span<const std::int32_t> indices,
                                const DeviceRect* clip) {
    if (vertices.empty() || indices.empty()) return;
    // Commands keep offsets, not pointers, because later appends may reallocate the arrays. The
    // offsets are read before the data is added: after one quad, the next command starts at vertex
    // 4 and index 6. The shared pointer keeps the texture alive until the next Clear.
    commands_.push_back({texture ? texture : Texture::White(), blend, vertices_.size(), vertices.size(),
                         indices_.size(), indices.size(), clip != nullptr, clip ? *clip : DeviceRect{}});
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
}

void RenderDevice::Present() {
    // Without a window, or with showing turned off, the recording stays untouched and can still be
    // read.
    if (!window_ || !presentEnabled) return;
    Rasterize();
    SDL_RenderPresent(static_cast<SDL_Renderer*>(renderer_));
    // The back buffer is undefined after presenting: a read draws the frame again.
    cleared_ = false;
    // The commands are kept, so resetting the count makes a later read replay the whole frame.
    drawn_ = 0;
}

static SDL_BlendMode ToSdl(DeviceBlend b) {
    switch (b) {
        case DeviceBlend::None:
            return SDL_BLENDMODE_NONE;
        case DeviceBlend::Additive:
            return SDL_BLENDMODE_ADD;
        case DeviceBlend::Alpha:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

void RenderDevice::Rasterize() {
    auto* r = static_cast<SDL_Renderer*>(renderer_);
    if (!cleared_) {
        SDL_SetRenderDrawColor(r, Byte(clearColor_.r), Byte(clearColor_.g), Byte(clearColor_.b),
                               Byte(clearColor_.a));
        SDL_RenderClear(r);
        cleared_ = true;
    }
    // Continues where the last call stopped: if three commands were drawn for a read and a fourth
    // is then recorded, only the fourth runs here.
    for (; drawn_ < commands_.size(); ++drawn_) Run(commands_[drawn_]);
    // Keeps the last command's clip from applying to whatever uses the renderer next.
    if (SDL_RenderIsClipEnabled(r)) SDL_RenderSetClipRect(r, nullptr);
}

void RenderDevice::Run(const Command& c) {
    auto* r = static_cast<SDL_Renderer*>(renderer_);
    auto* tex = static_cast<SDL_Texture*>(c.texture->DeviceTexture(r));
    if (!tex) return;  // logged by the texture
    const ScreenVertex* v = vertices_.data() + c.firstVertex;
    DeviceBlend blend = c.blend;
    // Opaque texels under opaque vertex colours cover what is below: the
    // same pixels with no blending to do.
    if (blend == DeviceBlend::Alpha && c.texture->opaque() &&
        std::all_of(v, v + c.vertexCount, [](const ScreenVertex& x) { return x.a == 255; }))
        blend = DeviceBlend::None;
    // Set for each command because the mode belongs to the SDL texture, and the same texture may
    // be drawn with another blend elsewhere in the frame.
    SDL_SetTextureBlendMode(tex, ToSdl(blend));
    if (c.clipped) {
        const SDL_Rect clip{c.clip.x, c.clip.y, c.clip.width, c.clip.height};
        SDL_RenderSetClipRect(r, &clip);
    } else if (SDL_RenderIsClipEnabled(r)) {
        SDL_RenderSetClipRect(r, nullptr);
    }
    const int stride = static_cast<int>(sizeof(ScreenVertex));
    // The indices are relative to the command's own vertices, which works because `v` already
    // points at its first one. A failure is only logged; Rasterize still counts the command as
    // drawn and goes on.
    if (SDL_RenderGeometryRaw(r, tex, &v->x, stride, reinterpret_cast<const SDL_Color*>(&v->r), stride, &v->u,
                              stride, static_cast<int>(c.vertexCount), indices_.data() + c.firstIndex,
                              static_cast<int>(c.indexCount), sizeof(std::int32_t)) != 0)
        Log::Errorf("drawing failed: {}", SDL_GetError());
}

std::shared_ptr<Texture> RenderDevice::ReadPixels() {
    Rasterize();
    const int w = width(), h = height();
    auto tex = std::make_shared<Texture>(w, h);
    // The pitch of `w * 4` means tightly packed rows of four bytes a pixel, written from the top
    // row down.
    if (SDL_RenderReadPixels(static_cast<SDL_Renderer*>(renderer_), nullptr, SDL_PIXELFORMAT_ABGR8888,
                             tex->mutableRgba().data(), w * 4) != 0) {
        Log::Errorf("cannot read the screen: {}", SDL_GetError());
        return nullptr;
    }
    tex->Apply();
    return tex;
}

bool RenderDevice::SaveScreenshot(const std::string& file) {
    auto tex = ReadPixels();
    if (!tex) return false;
    // The surface borrows the texture's pixels without copying them, so `tex` must outlive it;
    // freeing the surface leaves the pixels alone.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(tex->mutableRgba().data(), tex->width(), tex->height(), 32,
                                           tex->width() * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!s) {
        Log::Errorf("cannot make the screenshot surface: {}", SDL_GetError());
        return false;
    }
    const int rc = IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        Log::Errorf("cannot write the screenshot {}: {}", file, IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
