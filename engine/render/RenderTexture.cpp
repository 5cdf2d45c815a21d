/*
 * Gives each render texture its own offscreen RenderDevice and recycles temporary textures through
 * a pool kept as an engine system. GetTemporary takes a matching texture out of the pool or makes
 * one, and ReleaseTemporary puts it back for a later caller. SetActive only stores the pointer
 * that `active` returns.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// The free temporary textures and the active one; gone with the engine.
class RenderTexturePool : public EngineSystem {
public:
    std::vector<std::shared_ptr<RenderTexture>> free;
    std::shared_ptr<RenderTexture> active;
};

RenderTexturePool& Pool() {
    return Runtime::Get().GetSystem<RenderTexturePool>();
}

}  // namespace

// Sizes below 1 become 1. `device_` stays null if the offscreen target cannot be made, so users of
// it have to check.
RenderTexture::RenderTexture(int width, int height, int depth)
    : width_(std::max(1, width)), height_(std::max(1, height)), depth_(depth) {
    device_ = RenderDevice::CreateHeadless(width_, height_);
    if (device_) device_->presentEnabled = false;
}

RenderTexture::~RenderTexture() = default;

std::shared_ptr<Texture> RenderTexture::ReadPixels() const {
    if (!device_) {
        Log::Errorf("the render texture {} has no target to read", name());
        return nullptr;
    }
    return device_->ReadPixels();
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth) {
    auto& free = Pool().free;
    // Clamped as in the constructor, so a request for 0 by 0 finds a free 1 by 1 texture.
    const int w = std::max(1, width), h = std::max(1, height);
    auto it = std::find_if(free.begin(), free.end(), [&](const std::shared_ptr<RenderTexture>& t) {
        return t->width() == w && t->height() == h && t->depth() == depth;
    });
    if (it == free.end()) return std::make_shared<RenderTexture>(w, h, depth);
    // Copied before the erase, which destroys the pool's pointer. A reused texture still holds its
    // last recorded frame.
    auto t = *it;
    free.erase(it);
    return t;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return;
    auto& free = Pool().free;
    // A second release must not add a second entry, or two callers could be given the same
    // texture.
    if (std::find(free.begin(), free.end(), texture) == free.end()) free.push_back(texture);
}

std::shared_ptr<RenderTexture> RenderTexture::active() {
    return Pool().active;
}

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> texture) {
    Pool().active = std::move(texture);
}

}  // namespace engine
