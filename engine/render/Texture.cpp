/*
 * Keeps an image as RGBA bytes in memory and mirrors it to an SDL texture when a draw asks for
 * one. The loaders decode through SDL_image into one shared converter that fills the byte array,
 * and the pixel methods edit that array. Once a device copy exists, edits reach it only after
 * Apply raises the version; the cached opacity answer depends on the same number. A process-wide
 * set records which textures hold a device copy, so that ForgetRenderer can clear their handles
 * before they are used or destroyed again.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <unordered_set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
// Textures that hold a copy on some renderer.
std::unordered_set<Texture*>& WithDeviceCopy() {
    static std::unordered_set<Texture*> set;
    return set;
}
}  // namespace

// Sides below 1 become 1, so the clamps in GetPixel have a valid range. The bytes start at 255,
// which makes a new texture opaque white.
Texture::Texture(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      rgba_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 255) {}

Texture::Texture(int width, int height, TextureFormat format) : Texture(width, height) {
    format_ = format;
}

Texture::~Texture() {
    if (device_) {
        SDL_DestroyTexture(static_cast<SDL_Texture*>(device_));
        // Without this the set would keep a dangling pointer for ForgetRenderer to follow.
        WithDeviceCopy().erase(this);
    }
}

void Texture::ForgetRenderer(void* sdlRenderer) {
    for (auto it = WithDeviceCopy().begin(); it != WithDeviceCopy().end();) {
        Texture* t = *it;
        if (t->deviceRenderer_ == sdlRenderer) {
            t->device_ = nullptr;
            t->deviceRenderer_ = nullptr;
            // erase hands back the next iterator; the erased one must not be advanced.
            it = WithDeviceCopy().erase(it);
        } else {
            ++it;
        }
    }
}

namespace {

// Takes over `loaded` (may be null: IMG's error is then logged).
std::shared_ptr<Texture> FromSurface(SDL_Surface* loaded, const std::string& name) {
    if (!loaded) {
        Log::Errorf("cannot load the texture {}: {}", name, IMG_GetError());
        return nullptr;
    }
    // This is a packed format: on a little-endian machine its bytes lie in memory as R, G, B, A,
    // the order rgba_ uses.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Errorf("cannot convert the texture {}: {}", name, SDL_GetError());
        return nullptr;
    }
    auto tex = std::make_shared<Texture>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Surface rows may be padded, so the source steps by pitch while the target is packed at
        // width * 4 bytes.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        std::copy(row, row + rgba->w * 4,
                  tex->mutableRgba().begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return tex;
}

}  // namespace

std::shared_ptr<Texture> Texture::LoadFromFile(const std::string& file) {
    return FromSurface(IMG_Load(file.c_str()), file);
}

namespace {

// Reads n bytes, highest first: 01 2C gives 1 * 256 + 44 = 300. The caller must have checked that
// at + n lies within b.
std::uint32_t BigEndian(std::string_view b, size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// The width and height a PNG or JPEG header declares; nullopt for other
// formats or a header cut short.
std::optional<std::pair<std::uint32_t, std::uint32_t>> DeclaredSize(std::string_view b) {
    // The 8-byte signature is followed by the first chunk's length and type, 4 bytes each, so the
    // width starts at byte 16 and the height at byte 20.
    if (b.size() >= 24 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8))
        return std::pair{BigEndian(b, 16, 4), BigEndian(b, 20, 4)};
    if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF || static_cast<unsigned char>(b[1]) != 0xD8)
        return std::nullopt;
    // JPEG: walk the segments to the first start-of-frame marker.
    for (size_t at = 2; at + 9 <= b.size();) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) return std::nullopt;
        const unsigned marker = static_cast<unsigned char>(b[at + 1]);
        // C4, C8 and CC fall inside the range but do not start a frame.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // Two marker bytes, two length bytes and one precision byte come before the height, and
        // the width follows it. The loop condition guarantees these 9 bytes.
        if (frame) return std::pair{BigEndian(b, at + 7, 2), BigEndian(b, at + 5, 2)};
        // The stored length counts its own two bytes but not the marker, so a length of 16 moves
        // on by 18. The step is at least 2, so the walk ends even on a zero length.
        at += 2 + BigEndian(b, at + 2, 2);
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<Texture> Texture::LoadFromMemory(std::string_view bytes, const std::string& name) {
    const auto tooLarge = [](std::uint64_t w, std::uint64_t h) {
        return w > std::uint64_t(kMaxMemoryImageSide) || h > std::uint64_t(kMaxMemoryImageSide);
    };
    if (const auto size = DeclaredSize(bytes); size && tooLarge(size->first, size->second)) {
        Log::Errorf("the texture {} is refused: {}x{} is larger than {} on a side", name, size->first,
                    size->second, kMaxMemoryImageSide);
        return nullptr;
    }
    // SDL_RWFromConstMem takes its length as an int, so a bigger size would not survive the cast.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        Log::Errorf("the texture {} is refused: {} bytes", name, bytes.size());
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes IMG_Load_RW close the stream whether or not decoding succeeds.
    auto texture = FromSurface(rw ? IMG_Load_RW(rw, 1) : nullptr, name);
    // Covers images whose size DeclaredSize could not tell.
    if (texture && tooLarge(texture->width(), texture->height())) {
        Log::Errorf("the texture {} is refused: {}x{} is larger than {} on a side", name, texture->width(),
                    texture->height(), kMaxMemoryImageSide);
        return nullptr;
    }
    return texture;
}

std::shared_ptr<Texture> Texture::White() {
    // A weak pointer lets the texture go with its last user; the next call then makes a new one.
    static std::weak_ptr<Texture> cached;
    auto t = cached.lock();
    if (!t) {
        t = std::make_shared<Texture>(1, 1);
        t->SetName("White");
        cached = t;
    }
    return t;
}

static std::uint8_t ToByte(float v) {
    // Adding 0.5 rounds to the nearest byte: 0.5 gives 128, and 1.0 gives 255.5, cut to 255.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Color Texture::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // Rows are stored top first while y counts upwards. In a 4x3 texture, pixel (1, 0) is in
    // stored row 2, at byte (2 * 4 + 1) * 4 = 36.
    const size_t i = (static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4;
    return {rgba_[i] / 255.0f, rgba_[i + 1] / 255.0f, rgba_[i + 2] / 255.0f, rgba_[i + 3] / 255.0f};
}

void Texture::SetPixel(int x, int y, const Color& c) {
    // Writes outside the texture are dropped, whereas GetPixel clamps to the nearest edge pixel.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const size_t i = (static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4;
    rgba_[i] = ToByte(c.r);
    rgba_[i + 1] = ToByte(c.g);
    rgba_[i + 2] = ToByte(c.b);
    rgba_[i + 3] = format_ == TextureFormat::RGB24 ? 255 : ToByte(c.a);
}

void Texture::SetPixels(const std::vector<Color>& colors) {
    // On a count mismatch nothing is written. The colours run left to right, bottom row first, as
    // GetPixels returns them.
    if (colors.size() != static_cast<size_t>(width_) * height_) {
        Log::Errorf("SetPixels: {} colours for a {}x{} texture", colors.size(), width_, height_);
        return;
    }
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, colors[static_cast<size_t>(y) * width_ + x]);
}

std::vector<Color> Texture::GetPixels() const {
    std::vector<Color> out;
    out.reserve(static_cast<size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.push_back(GetPixel(x, y));
    return out;
}

std::string Texture::EncodeToPNG() const {
    // The surface borrows rgba_ without copying it, so freeing the surface leaves the pixels
    // alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba_.data()), width_,
                                                        height_, 32, width_ * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!s) {
        Log::Errorf("cannot encode the texture {}: {}", name(), SDL_GetError());
        return {};
    }
    // SDL_image writes through a stream; this one appends to a string.
    std::string out;
    SDL_RWops* rw = SDL_AllocRW();
    if (rw) {
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = &out;
        rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
        // Reports the end of the string whatever offset is asked for, since this stream can only
        // append.
        rw->seek = [](SDL_RWops* c, Sint64, int) -> Sint64 {
            return static_cast<Sint64>(static_cast<std::string*>(c->hidden.unknown.data1)->size());
        };
        rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t n) -> size_t {
            static_cast<std::string*>(c->hidden.unknown.data1)->append(static_cast<const char*>(p), size * n);
            return n;
        };
        // Runs when IMG_SavePNG_RW closes the stream, as its last argument asks. It frees the
        // SDL_RWops but not the string, which is still to be returned.
        rw->close = [](SDL_RWops* c) -> int {
            SDL_FreeRW(c);
            return 0;
        };
    }
    const int rc = rw ? IMG_SavePNG_RW(s, rw, 1) : -1;
    SDL_FreeSurface(s);
    if (rc != 0) {
        Log::Errorf("cannot encode the texture {}: {}", name(), IMG_GetError());
        return {};
    }
    return out;
}

bool Texture::opaque() const {
    // version_ starts at 1 and opaqueVersion_ at 0, so the first call scans. The scan reads the
    // alpha bytes (3, 7, 11 and so on) and stops at the first that is not 255.
    if (opaqueVersion_ != version_) {
        opaque_ = true;
        for (size_t i = 3; i < rgba_.size() && opaque_; i += 4) opaque_ = rgba_[i] == 255;
        opaqueVersion_ = version_;
    }
    return opaque_;
}

namespace {
int maxDeviceSide = 0;
const bool maxSideReset = Runtime::AddResetHook([] { maxDeviceSide = 0; });
}  // namespace

int Texture::MaxDeviceSide() {
    return maxDeviceSide;
}

void Texture::MaxDeviceSide(int side) {
    maxDeviceSide = std::max(side, 0);
}

void* Texture::DeviceTexture(void* sdlRenderer) {
    auto* renderer = static_cast<SDL_Renderer*>(sdlRenderer);
    // An SDL texture works only with the renderer that made it, so a copy from another one is
    // destroyed and rebuilt.
    if (device_ && deviceRenderer_ != sdlRenderer) {
        SDL_DestroyTexture(static_cast<SDL_Texture*>(device_));
        device_ = nullptr;
        WithDeviceCopy().erase(this);
    }
    if (!device_) {
        // SDL reads this hint when a texture is created, so it must come first, and a later change
        // of filterMode does not reach an existing copy.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, filterMode == FilterMode::Point ? "nearest" : "linear");
        device_ =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width_, height_);
        if (!device_) {
            Log::Errorf("cannot create a {}x{} texture: {}", width_, height_, SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(static_cast<SDL_Texture*>(device_), SDL_BLENDMODE_BLEND);
        deviceRenderer_ = sdlRenderer;
        WithDeviceCopy().insert(this);
        // version_ starts at 1, so 0 forces the upload below into the new, still unfilled texture.
        deviceVersion_ = 0;
    }
    if (deviceVersion_ != version_) {
        SDL_UpdateTexture(static_cast<SDL_Texture*>(device_), nullptr, rgba_.data(), width_ * 4);
        deviceVersion_ = version_;
    }
    return device_;
}

}  // namespace engine
