/*
 * Keeps one open SDL_ttf face per resolved path and pixel size in a process-wide cache and hands
 * out raw pointers into it. Get passes a font's file list through Open, which starts the library
 * on first need. CloseAll empties the cache, after which pointers handed out earlier must not be
 * used.
 */
#include "engine/ui/FontFaces.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

struct Cache {
    std::map<std::pair<std::string, int>, TTF_Font*> faces;
    std::set<std::string> failed;
    bool ttfStarted = false;
};

Cache& TheCache() {
    static Cache c;
    return c;
}

std::string Resolve(const std::string& file) {
    std::filesystem::path p(file);
    if (p.is_absolute()) return file;
    return (Paths::AssetsRoot() / p).string();
}

}  // namespace

TTF_Font* FontFaces::Open(const std::string& file, int pixelSize) {
    Cache& c = TheCache();
    const std::string path = Resolve(file);
    // A failure is remembered by path alone, so a file that failed at one size is not tried at
    // another until CloseAll clears the set.
    if (c.failed.count(path)) return nullptr;
    const auto key = std::make_pair(path, pixelSize);
    if (auto it = c.faces.find(key); it != c.faces.end()) return it->second;
    if (!c.ttfStarted) {
        // A failed start is not remembered, so the next uncached Open tries again.
        if (TTF_Init() != 0) {
            Log::Errorf("cannot start the font library: {}", TTF_GetError());
            return nullptr;
        }
        c.ttfStarted = true;
    }
    TTF_Font* f = TTF_OpenFontIndex(path.c_str(), pixelSize, 0);
    if (!f) {
        Log::Errorf("cannot open the font {}: {}", path, TTF_GetError());
        c.failed.insert(path);
        return nullptr;
    }
    c.faces.emplace(key, f);
    return f;
}

std::vector<TTF_Font*> FontFaces::Get(const Font& font, int pixelSize) {
    std::vector<TTF_Font*> out;
    for (const std::string& file : font.files())
        if (TTF_Font* f = Open(file, pixelSize)) out.push_back(f);
    return out;
}

void FontFaces::CloseAll() {
    Cache& c = TheCache();
    // The faces must be closed before TTF_Quit, while the library is still running.
    for (auto& [k, f] : c.faces) TTF_CloseFont(f);
    c.faces.clear();
    c.failed.clear();
    if (c.ttfStarted) TTF_Quit();
    c.ttfStarted = false;
}

}  // namespace engine
