/*
 * Compares a request with the stored inputs and regenerates on a difference; the returned
 * reference is to the single stored result, which later calls may overwrite.
 */
#include "engine/ui/TextLayoutCache.h"

namespace engine {

const GeneratedText& TextLayoutCache::Get(const std::string& text, const TextGenerationSettings& settings,
                                          const Rect& rect) {
    // made_ forces the first layout even when the inputs equal the defaults.
    if (!made_ || text != text_ || !(settings == settings_) || !(rect == rect_)) {
        generated_ = TextGenerator::Generate(text, settings, rect);
        text_ = text;
        settings_ = settings;
        rect_ = rect;
        made_ = true;
    }
    return generated_;
}

}  // namespace engine
