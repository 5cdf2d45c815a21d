#pragma once
// Picture tools: a screen rectangle or one camera's image into a texture,
// a screen rectangle saved as "ScreenShot.png" in the user data folder, a
// picture downloaded into a texture, and bilinear resizing. The capture and
// download operations are routines for a host (usually CoroutineTool::I())
// and hand their texture to an optional callback.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/math/Math.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine

namespace Corvane {

class CaptureScreenTool {
public:
    using TextureCallback = std::function<void(std::shared_ptr<engine::Texture>)>;

    // The largest picture body GetDownLoadImage accepts.
    static constexpr std::size_t kMaxImageBytes = std::size_t{8} << 20;

    // The screen pixels inside `rect` (y up) after this frame is drawn.
    static engine::Routine CaptureScreen(engine::Rect rect, TextureCallback callback);
    // One full-screen render of `camera` into a texture.
    static engine::Routine CaptureScreenByCamera(engine::Camera* camera, TextureCallback callback);
    // As CaptureScreen, also written to ScreenShotFile(); ends once the file exists.
    static engine::Routine CaptureScreenSave(engine::Rect rect, TextureCallback callback);
    // The picture (PNG or JPEG) at an http or https `url`; `rect` has no
    // effect. A failed download ends without a callback.
    static engine::Routine GetDownLoadImage(engine::Rect rect, std::string url, TextureCallback callback);

    // A copy scaled by `scaleFactor` (ceil of each side); null on a factor
    // that is not positive.
    static std::shared_ptr<engine::Texture> ScaleTextureBilinear(
        const std::shared_ptr<engine::Texture>& source, float scaleFactor);
    // A copy of size ceil(size.x) x ceil(size.y); null on a size that is not positive.
    static std::shared_ptr<engine::Texture> SizeTextureBilinear(
        const std::shared_ptr<engine::Texture>& source, engine::Vector2 size);

    // Where CaptureScreenSave writes.
    static std::string ScreenShotFile();
};

}  // namespace Corvane
