#pragma once
// A texture: RGBA pixels loaded from PNG (SDL2_image) or made at run time.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Math.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
// RGB24 keeps no alpha: every pixel is opaque.
enum class TextureFormat { RGBA32, RGB24 };

class Texture : public Asset {
public:
    static constexpr const char* kAssetType = "Texture";

    Texture(int width, int height);
    Texture(int width, int height, TextureFormat format);
    ~Texture() override;
    // Loads a PNG (or any format SDL2_image reads); null and an error line on failure.
    static std::shared_ptr<Texture> LoadFromFile(const std::string& file);
    // Decodes an image held in memory; `name` names it in the error line.
    // An image larger than kMaxMemoryImageSide on a side is refused before
    // it is decoded (PNG and JPEG headers are read first) or after.
    static constexpr int kMaxMemoryImageSide = 4096;
    static std::shared_ptr<Texture> LoadFromMemory(std::string_view bytes, const std::string& name);
    // A 1x1 white texture shared by untextured draws.
    static std::shared_ptr<Texture> White();

    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode = FilterMode::Bilinear;
    TextureFormat format() const { return format_; }

    Color GetPixel(int x, int y) const;  // y up, as the engine's
    void SetPixel(int x, int y, const Color& c);
    void SetPixels(const std::vector<Color>& colors);
    std::vector<Color> GetPixels() const;
    // Marks the pixels changed so the GPU copy is refreshed.
    void Apply() { ++version_; }

    // The pixels as a PNG file; empty (and an error line) on failure.
    std::string EncodeToPNG() const;

    // RGBA8 rows, top row first.
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }
    std::vector<std::uint8_t>& mutableRgba() { return rgba_; }
    unsigned version() const { return version_; }
    // No pixel is translucent (as of the last Apply).
    bool opaque() const;

    // The longest side the renderer's textures may have; 0 when it names no
    // limit. The render device sets it when it starts.
    static int MaxDeviceSide();
    static void MaxDeviceSide(int side);

    // The renderer's copy; created or refreshed on demand.
    void* DeviceTexture(void* sdlRenderer);
    // Drops every texture's copy on a renderer that is about to go (SDL
    // frees them with the renderer).
    static void ForgetRenderer(void* sdlRenderer);

private:
    int width_, height_;
    TextureFormat format_ = TextureFormat::RGBA32;
    std::vector<std::uint8_t> rgba_;
    unsigned version_ = 1;
    void* device_ = nullptr;
    void* deviceRenderer_ = nullptr;
    unsigned deviceVersion_ = 0;
    mutable bool opaque_ = false;
    mutable unsigned opaqueVersion_ = 0;  // the version `opaque_` was found for
};

}  // namespace engine
