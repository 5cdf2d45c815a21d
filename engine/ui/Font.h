#pragma once
// A font for UI texts: a list of font files tried in order for every
// character, so that one text can mix scripts (Latin, Chinese, Thai, ...).
// Loaded from "<path>.font.json" ({"files": [...]}, paths absolute or
// under assets/) or from a single .ttf/.otf/.ttc under assets/.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

class Font : public Asset {
public:
    static constexpr const char* kAssetType = "Font";

    static std::shared_ptr<Font> Create(std::string name, std::vector<std::string> files);
    // The game's default font: assets/fonts/default.font.json, else the
    // system fonts DejaVu Sans, WenQuanYi Micro Hei and Loma.
    static std::shared_ptr<Font> Default();
    // The engine's built-in fonts ("Arial.ttf", "LegacyRuntime.ttf") are
    // the default font here.
    static std::shared_ptr<Font> GetBuiltinResource(const std::string& name);

    const std::vector<std::string>& files() const { return files_; }
    // Whether any file of the list draws `codepoint`.
    bool HasCharacter(char32_t codepoint) const;

    // Registers the "Font" asset loader (idempotent; Default calls it).
    static void RegisterLoader();

private:
    std::vector<std::string> files_;
};

}  // namespace engine
