#pragma once
// Downloads sprites, textures, audio clips and text files. A cached copy of
// a URL is always preferred; every remote download is stored in the cache.
// The downloads run as routines on one scene object, created on first use
// and again after its scene has gone.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class Sprite;
class Texture;
}  // namespace engine

namespace Torvik::Bramble::Platform {

class WebUtils : public engine::Component {
    ENGINE_COMPONENT(WebUtils)
public:
    template <class T>
    using EndAction = std::function<void(std::shared_ptr<T>)>;

    static WebUtils& Instance();

    // T is engine::Sprite, engine::Texture or engine::AudioClip; the end
    // action gets null on failure.
    template <class T>
    void Load(const std::string& url, EndAction<T> endAction);

    // A text file; `suffix` is appended to the URL for the cached file.
    // Progress is reported once a frame and 1 once at the end; a failure
    // only logs.
    void LoadFile(const std::string& url, const std::string& suffix,
                  std::function<void(const std::string&)> endAction, std::function<void(float)> proAction);

    static void ResetForTests();
};

}  // namespace Torvik::Bramble::Platform
