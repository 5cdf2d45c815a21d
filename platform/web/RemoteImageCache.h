#pragma once
// Puts pictures on image widgets from remote URLs or resource paths. Sprites
// stay in memory for the process; callers of one URL whose download runs
// share it.

#include <functional>
#include <string>

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace Torvik::Bramble::Platform {

class RemoteImageCache {
public:
    // Between the resource folder and the name of a resource path.
    static constexpr const char* kResourceSeparator = "/";

    // `image` may be null (the sprite is only fetched ahead); `befor` is the
    // resource folder of a resource path. `finish` runs once: at once when
    // served from memory or when another caller's download is under way,
    // else when the download ends, whether it succeeded or not. An image
    // destroyed before its download ends is neither filled nor finished.
    static void SetImage(const std::string& url, engine::Image* image, const std::string& befor = "",
                         std::function<void()> finish = {});
    // The sprite named `name` of the resource sprite sheet at `url`.
    static void SetChildImage(engine::Image* image, const std::string& url, const std::string& name);
    // Loads a clip into `audio` and plays it.
    static void SetAudio(const std::string& url, engine::AudioSource* audio, const std::string& befor = "");

    static void ResetForTests();
};

}  // namespace Torvik::Bramble::Platform
