/*
 * Describes a font as a name and an ordered list of files, and teaches the asset system to load
 * one from a .font.json list or a single font file. Creating a Font only stores the names; faces
 * are obtained through FontFaces when needed. Default prefers the project's own font and falls
 * back to system files.
 */
#include "engine/ui/Font.h"

#include <SDL_ttf.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/AssetLoaders.h"
#include "engine/core/Log.h"
#include "engine/ui/FontFaces.h"

namespace engine {
namespace {

constexpr const char* kDefaultPath = "fonts/default";

std::vector<std::string> SystemFonts() {
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
            "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/truetype/tlwg/Loma.ttf"};
}

std::shared_ptr<Asset> LoadFont(const std::string& path) {
    // The list takes priority over a font file of the same name, and a broken list fails the load
    // instead of falling back to that file.
    if (const std::string side = Resources::ResolveFile(path, {".font.json"}); !side.empty()) {
        std::ifstream in(side);
        // With exceptions turned off, bad JSON gives a discarded value that is not an object, so
        // it ends in the same error as a missing list.
        const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        std::vector<std::string> files;
        if (j.is_object() && j.contains("files") && j["files"].is_array())
            for (const auto& f : j["files"])
                if (f.is_string()) files.push_back(f.get<std::string>());
        if (files.empty()) {
            Log::Errorf("font {}: {} needs a \"files\" list of font file names", path, side);
            return nullptr;
        }
        return Font::Create(path, std::move(files));
    }
    if (const std::string file = Resources::ResolveFile(path, {".ttf", ".otf", ".ttc"}); !file.empty())
        return Font::Create(path, {file});
    return nullptr;
}

}  // namespace

void Font::RegisterLoader() {
    // The check makes repeated calls harmless; both static initialisation and Default call this.
    if (!AssetLoaders::Has(kAssetType)) AssetLoaders::Register(kAssetType, LoadFont);
}

namespace {
struct LoaderRegistration {
    LoaderRegistration() { Font::RegisterLoader(); }
} loaderRegistration;
}  // namespace

std::shared_ptr<Font> Font::Create(std::string name, std::vector<std::string> files) {
    auto f = std::make_shared<Font>();
    f->SetName(std::move(name));
    f->files_ = std::move(files);
    return f;
}

std::shared_ptr<Font> Font::Default() {
    // Static initialisation order across source files is not fixed, so an early caller may get
    // here before loaderRegistration has run.
    RegisterLoader();
    if (!Resources::ResolveFile(kDefaultPath, {".font.json"}).empty())
        if (auto f = Resources::Load<Font>(kDefaultPath)) return f;
    // Built on first use and then shared by every later fallback.
    static std::shared_ptr<Font> system = Create("default", SystemFonts());
    return system;
}

std::shared_ptr<Font> Font::GetBuiltinResource(const std::string& name) {
    if (name != "Arial.ttf" && name != "LegacyRuntime.ttf")
        Log::Warningf("no built-in font {}; using the default font", name);
    return Default();
}

bool Font::HasCharacter(char32_t cp) const {
    // One face with the glyph is enough. The fixed size is only needed to obtain the faces.
    for (TTF_Font* f : FontFaces::Get(*this, 16))
        if (TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp))) return true;
    return false;
}

}  // namespace engine
