#include "engine/render/RenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

std::shared_ptr<RenderDevice> RenderDevice::CreateHeadless(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Errorf("cannot create a {}x{} offscreen surface: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        Log::Errorf("cannot create the software renderer: {}", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    std::shared_ptr<RenderDevice> d(new RenderDevice());
    d->surface_ = surface;
    d->renderer_ = r;
    d->ownsRenderer_ = true;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    return d;
}

std::shared_ptr<RenderDevice> RenderDevice::ForWindow(void* window, void* renderer) {
    std::shared_ptr<RenderDevice> d(new RenderDevice());
    d->window_ = window;
    d->renderer_ = renderer;
    SDL_SetRenderDrawBlendMode(static_cast<SDL_Renderer*>(renderer), SDL_BLENDMODE_BLEND);
    return d;
}

RenderDevice::~RenderDevice() {
    if (ownsRenderer_ && renderer_) {
        Texture::ForgetRenderer(renderer_);
        SDL_DestroyRenderer(static_cast<SDL_Renderer*>(renderer_));
    }
    if (surface_) SDL_FreeSurface(static_cast<SDL_Surface*>(surface_));
}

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

static Uint8 Byte(float v) {
    return static_cast<Uint8>(SDL_clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void RenderDevice::Clear(const Color& c) {
    auto* r = static_cast<SDL_Renderer*>(renderer_);
    SDL_SetRenderDrawColor(r, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    SDL_RenderClear(r);
}

void RenderDevice::Present() {
    if (window_ && presentEnabled) SDL_RenderPresent(static_cast<SDL_Renderer*>(renderer_));
}

std::shared_ptr<Texture> RenderDevice::ReadPixels() const {
    const int w = width(), h = height();
    auto tex = std::make_shared<Texture>(w, h);
    if (SDL_RenderReadPixels(static_cast<SDL_Renderer*>(renderer_), nullptr, SDL_PIXELFORMAT_ABGR8888,
                             tex->mutableRgba().data(), w * 4) != 0) {
        Log::Errorf("cannot read the screen: {}", SDL_GetError());
        return nullptr;
    }
    tex->Apply();
    return tex;
}

bool RenderDevice::SaveScreenshot(const std::string& file) const {
    auto tex = ReadPixels();
    if (!tex) return false;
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
