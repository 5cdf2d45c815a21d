#pragma once
// A render texture: an offscreen target a camera draws into (its
// `targetTexture`) and whose pixels can be read back. Temporary ones are
// lent by a pool and given back with ReleaseTemporary.

#include <memory>
#include <string>

#include "engine/core/Asset.h"

namespace engine {

class RenderDevice;
class Texture;

class RenderTexture : public Asset {
public:
    // `depth` is the depth-buffer bits asked for; the 2D renderer keeps no
    // depth buffer, so it is only recorded.
    RenderTexture(int width, int height, int depth = 0);
    ~RenderTexture() override;

    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }
    // The target cameras draw into; null if it could not be made (logged).
    RenderDevice* device() const { return device_.get(); }
    // What was last drawn into it (y up); null on failure (logged).
    std::shared_ptr<Texture> ReadPixels() const;

    // One of the pool's textures of that size and depth, made when none is
    // free.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0);
    // Gives a temporary texture back to the pool (null is ignored).
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // The texture that reads go to (the engine's `RenderTexture.active`);
    // null means the screen.
    static std::shared_ptr<RenderTexture> active();
    static void SetActive(std::shared_ptr<RenderTexture> texture);

private:
    int width_, height_, depth_;
    std::shared_ptr<RenderDevice> device_;
};

}  // namespace engine
