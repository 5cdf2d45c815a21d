#pragma once
// One text's last layout: laid out again only when the text, its settings
// or its rectangle change. The UI text and the world text both keep one.

#include <string>

#include "engine/ui/TextGenerator.h"

namespace engine {

class TextLayoutCache {
public:
    // The layout of `text` in `rect`, made again when anything differs from the last call.
    const GeneratedText& Get(const std::string& text, const TextGenerationSettings& settings,
                             const Rect& rect);
    // The last layout made; empty before the first.
    const GeneratedText& last() const { return generated_; }

private:
    GeneratedText generated_;
    std::string text_;
    TextGenerationSettings settings_;
    Rect rect_;
    bool made_ = false;
};

}  // namespace engine
