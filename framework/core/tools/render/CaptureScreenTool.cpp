/*
 * Captures, downloads and resizes pictures as textures. The screen captures allocate their texture
 * first, wait for the end of the frame and then copy pixels through ReadPixels, which takes the
 * active render texture before the screen. The camera capture relies on that preference: it makes
 * its own target active around the read and clears it afterwards. Downloads pass a scheme check, a
 * size check and a status check before the body is decoded. Both resize methods validate their
 * input and share Bilinear, differing only in how they work out the target size and the step.
 */
#include "framework/core/tools/render/CaptureScreenTool.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/TextTools.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace Corvane {

namespace {

using engine::Texture;

std::shared_ptr<Texture> MakeCaptureTexture(const engine::Rect& rect) {
    // The casts drop fractions, so a rect 100.9 wide gives a texture 100 wide. RGB24 keeps no
    // alpha.
    return std::make_shared<Texture>(static_cast<int>(rect.width), static_cast<int>(rect.height),
                                     engine::TextureFormat::RGB24);
}

// Copies the pixels of the active render texture (the screen when none is)
// inside `rect` into `into` at (0, 0); pixels outside the source are left.
void ReadPixels(const engine::Rect& rect, Texture& into) {
    std::shared_ptr<Texture> source;
    if (auto active = engine::RenderTexture::active()) {
        source = active->ReadPixels();
    } else if (auto* screen = engine::Runtime::Get().GetSystem<engine::RenderSystem>().device()) {
        source = screen->ReadPixels();
    } else {
        engine::Log::Error("ReadPixels: there is no screen to read");
        return;
    }
    if (!source) return;  // logged by the device
    const int x0 = static_cast<int>(rect.x), y0 = static_cast<int>(rect.y);
    // A rectangle that sticks out is logged but not refused; the loop below copies the part that
    // overlaps. With a source 100 wide, x0 = 90 and a texture 20 wide, columns 0 to 9 are filled
    // and 10 to 19 are left.
    if (x0 < 0 || y0 < 0 || x0 + into.width() > source->width() || y0 + into.height() > source->height())
        engine::Log::Errorf("ReadPixels: the rectangle ({}, {}, {}, {}) is outside the {}x{} screen", rect.x,
                            rect.y, rect.width, rect.height, source->width(), source->height());
    for (int y = 0; y < into.height(); ++y)
        for (int x = 0; x < into.width(); ++x) {
            const int sx = x0 + x, sy = y0 + y;
            if (sx < 0 || sy < 0 || sx >= source->width() || sy >= source->height()) continue;
            into.SetPixel(x, y, source->GetPixel(sx, sy));
        }
    into.Apply();
}

// True when the text before the first colon is http or https in any letter case and "://" starts
// at that same colon. Without a colon, find gives npos, which cannot equal the length of the
// scheme, so the answer is false.
bool IsHttpUrl(const std::string& url) {
    const std::string scheme = engine::ToLower(url.substr(0, url.find(':')));
    return url.find("://") == scheme.size() && (scheme == "http" || scheme == "https");
}

// The largest side a resize makes.
constexpr int kMaxResizeSide = 8192;

// `sizeX` x `sizeY`: whole numbers of pixels (ceilings), checked before
// they become integers.
std::shared_ptr<Texture> Bilinear(const Texture& source, float sizeX, float sizeY, float stepX, float stepY) {
    // The comparison is made on floats because converting a float too large for int is undefined
    // behaviour. An infinite size, from a product that overflowed, is caught here too.
    if (sizeX > kMaxResizeSide || sizeY > kMaxResizeSide) {
        engine::Log::Errorf("bilinear resize: {}x{} is larger than {} on a side", sizeX, sizeY,
                            kMaxResizeSide);
        return nullptr;
    }
    const int width = static_cast<int>(sizeX), height = static_cast<int>(sizeY);
    auto target = std::make_shared<Texture>(width, height);
    const int w = source.width(), h = source.height();
    for (int i = 0; i < height; ++i)
        for (int j = 0; j < width; ++j) {
            // The steps are source pixels per target pixel. Doubling a picture 2 wide uses step
            // 0.5, so the columns sample 0, 0.5, 1 and 1.5: the second is an even blend of both
            // source columns.
            const float sx = stepX * static_cast<float>(j), sy = stepY * static_cast<float>(i);
            const int x0 = std::min(w - 1, static_cast<int>(std::floor(sx)));
            const int y0 = std::min(h - 1, static_cast<int>(std::floor(sy)));
            // At the last column or row the neighbour is the pixel itself, so the edge is repeated
            // instead of read past. In the doubling above, the sample at 1.5 blends column 1 with
            // column 1.
            const int x1 = std::min(w - 1, x0 + 1), y1 = std::min(h - 1, y0 + 1);
            const float fx = sx - static_cast<float>(x0), fy = sy - static_cast<float>(y0);
            const engine::Color c00 = source.GetPixel(x0, y0), c10 = source.GetPixel(x1, y0);
            const engine::Color c01 = source.GetPixel(x0, y1), c11 = source.GetPixel(x1, y1);
            // The arguments are the pixels at (x0, y0), (x1, y0), (x0, y1) and (x1, y1). Their
            // weights add up to 1, so the clamp trims rounding errors when the channels are
            // already within 0 to 1.
            const auto mix = [&](float a, float b, float c, float d) {
                const float v = a * (1 - fx) * (1 - fy) + b * fx * (1 - fy) + c * (1 - fx) * fy + d * fx * fy;
                return std::clamp(v, 0.0f, 1.0f);
            };
            target->SetPixel(j, i,
                             {mix(c00.r, c10.r, c01.r, c11.r), mix(c00.g, c10.g, c01.g, c11.g),
                              mix(c00.b, c10.b, c01.b, c11.b), mix(c00.a, c10.a, c01.a, c11.a)});
        }
    target->Apply();
    return target;
}

}  // namespace

std::string CaptureScreenTool::ScreenShotFile() {
    return engine::Paths::UserDataDir().string() + "/ScreenShot.png";
}

// The rect and the callback are taken by value so that the coroutine owns them while it is
// suspended; a reference could outlive the caller's object.
engine::Routine CaptureScreenTool::CaptureScreen(engine::Rect rect, TextureCallback callback) {
    auto texture = MakeCaptureTexture(rect);
    co_await engine::WaitForEndOfFrame{};
    ReadPixels(rect, *texture);
    if (callback) {
        engine::Log::Info("----> CaptureScreen callback ");
        callback(texture);
    }
}

// The camera pointer is used only before the wait, so it need not stay valid while the routine is
// suspended. Without a camera the callback still runs, with a texture that no pixels were read
// into.
engine::Routine CaptureScreenTool::CaptureScreenByCamera(engine::Camera* camera, TextureCallback callback) {
    const engine::Rect rect{0, 0, static_cast<float>(engine::Screen::width()),
                            static_cast<float>(engine::Screen::height())};
    auto texture = MakeCaptureTexture(rect);
    if (!camera) {
        engine::Log::Error("CaptureScreenByCamera: no camera");
    } else {
        auto target = std::make_shared<engine::RenderTexture>(static_cast<int>(rect.width),
                                                              static_cast<int>(rect.height), 0);
        // The order matters: the camera needs its target before Render, and the target must be
        // active before ReadPixels, which would otherwise copy the screen. Leaving it active would
        // redirect later ReadPixels calls to this picture.
        camera->targetTexture = target;
        camera->Render();
        engine::RenderTexture::SetActive(target);
        ReadPixels(rect, *texture);
        camera->targetTexture = nullptr;
        engine::RenderTexture::SetActive(nullptr);
    }
    co_await engine::WaitForEndOfFrame{};
    if (callback) {
        engine::Log::Info("----> CaptureScreen callback ");
        callback(texture);
    }
}

// The callback runs only after a successful encode and write; a failure of either ends the routine
// early.
engine::Routine CaptureScreenTool::CaptureScreenSave(engine::Rect rect, TextureCallback callback) {
    auto texture = MakeCaptureTexture(rect);
    co_await engine::WaitForEndOfFrame{};
    ReadPixels(rect, *texture);
    const std::string bytes = texture->EncodeToPNG();
    if (bytes.empty()) co_return;  // logged by the encoder
    const std::string file = ScreenShotFile();
    {
        // The inner block closes the stream, and so flushes it, before the wait and the callback.
        // Opening with trunc replaces the previous screenshot, as the file name is fixed.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // This also covers a file that could not be opened, since writing to a failed stream
        // leaves it failed.
        if (!out) {
            engine::Log::Errorf("cannot write {}", file);
            co_return;
        }
    }
    // The lambda may capture the path by reference because the local lives in the coroutine frame,
    // which outlasts the wait.
    co_await engine::WaitUntil{[&] { return std::filesystem::exists(file); }};
    if (callback) {
        engine::Log::Info("----> GetCapture callback ");
        callback(texture);
    }
}

engine::Routine CaptureScreenTool::GetDownLoadImage(engine::Rect, std::string url, TextureCallback callback) {
    // Checked before the request is created, so a refused address causes no network traffic.
    if (!IsHttpUrl(url)) {
        engine::Log::Errorf("GetDownLoadImage: {} refused: only http and https pictures are downloaded", url);
        co_return;
    }
    auto request = engine::WebRequest::Get(url);
    co_await engine::WaitUntil{[&] { return request->isDone(); }};
    // Size is tested ahead of the status, so an oversized body gets its own log line and is not
    // decoded. A body of exactly kMaxImageBytes passes.
    if (request->bodyTooLarge() || request->text().size() > kMaxImageBytes) {
        engine::Log::Errorf("GetDownLoadImage: {} refused: the picture is larger than {} bytes", url,
                            kMaxImageBytes);
        co_return;
    }
    if (!request->ok()) co_return;
    // The picture's own size replaces the 80 x 80 start.
    auto texture = Texture::LoadFromMemory(request->text(), url);
    if (!texture || !callback) co_return;  // a bad picture is logged by the loader
    co_await engine::WaitForEndOfFrame{};
    engine::Log::Infof("---> texture.width {} texture.height {} url {}", texture->width(), texture->height(),
                       url);
    callback(texture);
}

std::shared_ptr<Texture> CaptureScreenTool::ScaleTextureBilinear(const std::shared_ptr<Texture>& source,
                                                                 float scaleFactor) {
    // Written as !(x > 0) so that NaN is refused as well, because every ordered comparison with
    // NaN is false; isfinite then rules out infinity.
    if (!source || !(scaleFactor > 0.0f) || !std::isfinite(scaleFactor)) {
        engine::Log::Errorf("ScaleTextureBilinear: needs a texture and a positive factor (got {})",
                            scaleFactor);
        return nullptr;
    }
    // A 5 x 3 source at factor 0.5 gives 2.5 and 1.5, rounded up to 3 x 2. The step is 2, so the
    // columns sample 0, 2 and 4.
    const float w = std::ceil(static_cast<float>(source->width()) * scaleFactor);
    const float h = std::ceil(static_cast<float>(source->height()) * scaleFactor);
    return Bilinear(*source, w, h, 1.0f / scaleFactor, 1.0f / scaleFactor);
}

std::shared_ptr<Texture> CaptureScreenTool::SizeTextureBilinear(const std::shared_ptr<Texture>& source,
                                                                engine::Vector2 size) {
    if (!source || !(size.x > 0.0f) || !(size.y > 0.0f) || !std::isfinite(size.x) || !std::isfinite(size.y)) {
        engine::Log::Errorf("SizeTextureBilinear: needs a texture and a positive size (got {} x {})", size.x,
                            size.y);
        return nullptr;
    }
    // The step divides by the requested size, not the rounded one: 4 pixels into 2.5 makes 3
    // columns with step 1.6, sampling 0, 1.6 and 3.2.
    return Bilinear(*source, std::ceil(size.x), std::ceil(size.y),
                    static_cast<float>(source->width()) / size.x,
                    static_cast<float>(source->height()) / size.y);
}

}  // namespace Corvane
