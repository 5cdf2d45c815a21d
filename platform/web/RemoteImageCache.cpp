/*
 * Fills image widgets and audio sources from a remote URL or a resource path, with
 * DownloadPathUtil::IsRemote telling the two apart. SetImage first looks among the kept sprites,
 * then joins a download that already runs for the URL, and only then starts one, whose callback
 * fills the images that wait. These steps share the one Cache behind State(); child sprites and
 * audio clips pass it by.
 */
#include "platform/web/RemoteImageCache.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "platform/web/DownloadPathUtil.h"
#include "platform/web/WebUtils.h"

namespace Torvik::Bramble::Platform {
namespace {

struct Cache {
    std::map<std::string, std::shared_ptr<engine::Sprite>> sprites;
    // The images waiting for a download that runs, by URL.
    std::map<std::string, std::vector<engine::Handle<engine::Image>>> waiting;
};

// Built on first use, so it does not depend on the order in which static objects of other files
// are initialized.
Cache& State() {
    static Cache cache;
    return cache;
}

const bool registered = engine::Runtime::AddResetHook(&RemoteImageCache::ResetForTests);

void Show(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (image) image->sprite = sprite;
}

// A resource path's name: the text before its first ".".
std::string ResourceName(const std::string& path) {
    // With no "." find gives npos and substr keeps the whole text. "icons/star.png" gives
    // "icons/star", but "v1.2/star.png" gives "v1", as the first dot counts even inside a folder
    // name.
    return path.substr(0, path.find('.'));
}

}  // namespace

void RemoteImageCache::SetImage(const std::string& url, engine::Image* image, const std::string& befor,
                                std::function<void()> finish) {
    Cache& cache = State();
    if (auto it = cache.sprites.find(url); it != cache.sprites.end()) {
        Show(image, it->second);
        if (finish) finish();
        return;
    }
    if (DownloadPathUtil::IsRemote(url)) {
        if (auto it = cache.waiting.find(url); it != cache.waiting.end()) {
            if (image) it->second.emplace_back(image);
            if (finish) finish();
            return;
        }
        // The entry is made even for a null image: its presence marks the download as running, so
        // later callers join it instead of starting another.
        auto& list = cache.waiting[url];
        if (image) list.emplace_back(image);
        // The caller of an image that dies meanwhile is not told either.
        const bool forImage = image != nullptr;
        const engine::Handle<engine::Image> target(image);
        WebUtils::Instance().Load<engine::Sprite>(
            url, [url, finish, forImage, target](std::shared_ptr<engine::Sprite> sprite) {
                Cache& cache = State();
                // The list is taken out and its entry erased before finish runs, so a finish that
                // calls SetImage for this URL again does not join a download that has ended. After
                // a failure no sprite is stored, and the next call downloads anew.
                std::vector<engine::Handle<engine::Image>> images = std::move(cache.waiting[url]);
                cache.waiting.erase(url);
                if (sprite) {
                    cache.sprites[url] = sprite;
                    for (const auto& waiting : images) Show(waiting.get(), sprite);
                }
                // A null image leaves target empty just as a destroyed one does; forImage tells
                // them apart, so a fetch ahead still finishes.
                if (finish && (!forImage || target)) finish();
            });
        return;
    }
    const std::string path = befor + kResourceSeparator + ResourceName(url);
    if (auto sprite = engine::Resources::Load<engine::Sprite>(path); sprite && image) {
        cache.sprites[path] = sprite;
        Show(image, sprite);
    }
    if (finish) finish();
}

void RemoteImageCache::SetChildImage(engine::Image* image, const std::string& url, const std::string& name) {
    const auto sprites = engine::Resources::LoadSprites(url);
    if (sprites.empty()) {
        engine::Log::Errorf("RemoteImageCache: no sprites at {}", url);
        return;
    }
    // The loop does not stop at a match: of several sprites with this name the last one stays, and
    // with none the image keeps its sprite.
    for (const auto& sprite : sprites)
        if (sprite->name() == name) Show(image, sprite);
}

void RemoteImageCache::SetAudio(const std::string& url, engine::AudioSource* audio,
                                const std::string& befor) {
    if (url.empty() || !audio) return;
    if (DownloadPathUtil::IsRemote(url)) {
        engine::Handle<engine::AudioSource> target(audio);
        // The callback holds a handle, not the raw pointer, because the source may be destroyed
        // before the clip arrives.
        WebUtils::Instance().Load<engine::AudioClip>(url, [target](std::shared_ptr<engine::AudioClip> clip) {
            if (!clip || !target) return;
            target->SetClip(clip);
            target->Play();
        });
        return;
    }
    if (auto clip = engine::Resources::Load<engine::AudioClip>(befor + ResourceName(url))) {
        audio->SetClip(clip);
        audio->Play();
    }
}

void RemoteImageCache::ResetForTests() {
    State() = Cache{};
}

}  // namespace Torvik::Bramble::Platform
