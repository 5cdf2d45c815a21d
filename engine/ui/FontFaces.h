#pragma once
// Open SDL_ttf faces by file and pixel size, shared by every text and
// closed when the runtime resets.

#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Font;

class FontFaces {
public:
    // The faces of `font` at `pixelSize`, in fallback order; files that do
    // not open are left out (logged once).
    static std::vector<TTF_Font*> Get(const Font& font, int pixelSize);
    static TTF_Font* Open(const std::string& file, int pixelSize);
    static void CloseAll();
};

}  // namespace engine
