/*
 * Fetches assets and text by URL, from the cache file when there is one and otherwise by a GET.
 * Load and LoadFile check their input and start a routine on the shared component; the routine
 * awaits Fetch, which fills a Fetched record with bytes or an error. Assets are then decoded and
 * text is passed on as it is, and a fresh remote result is written to the cache. Images and sounds
 * differ in the order of decoding and writing, since a sound can be decoded only from a file.
 */
#include "platform/web/WebUtils.h"

#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "platform/web/DownloadPathUtil.h"

namespace Torvik::Bramble::Platform {

ENGINE_REGISTER_COMPONENT(WebUtils);

namespace {

constexpr const char* kEmptyUrl = "WebUtils: no URL to load";

// The handle turns empty when the component is destroyed, which is how Instance notices that it
// must build a new one.
engine::Handle<WebUtils>& Live() {
    static engine::Handle<WebUtils> live;
    return live;
}

const bool registered = engine::Runtime::AddResetHook(&WebUtils::ResetForTests);

// What one fetch brought: the bytes, or the error that stopped it.
struct Fetched {
    // An empty `error` means success, so an empty reply body is still a valid result.
    std::string bytes;
    std::string error;
    bool fromCache = false;
};

// A cached file is read on the next frame; anything else is a GET, with
// `progress` (when set) told once a frame while it runs.
engine::Routine Fetch(std::string source, std::filesystem::path cached, Fetched& out,
                      std::function<void(float)> progress = {}) {
    // The error_code overload keeps a failing file check from throwing; such a path counts as not
    // cached.
    std::error_code ec;
    if (!cached.empty() && std::filesystem::is_regular_file(cached, ec)) {
        // Waiting a frame keeps the end action from running inside the caller's Load, just as with
        // a download.
        co_await engine::NextFrame{};
        out.fromCache = true;
        if (!engine::ReadFile(cached, out.bytes)) out.error = "cannot read " + cached.string();
        co_return;
    }
    auto request = engine::WebRequest::Get(source);
    while (!request->isDone()) {
        // The value told is 0 for as long as the request runs; the final 1 comes from
        // FileDownloadRoutine.
        if (progress) progress(0.0f);
        co_await engine::NextFrame{};
    }
    if (!request->ok())
        out.error =
            request->error().empty() ? "status " + std::to_string(request->responseCode()) : request->error();
    else
        out.bytes = request->text();
}

void LogFailure(const std::string& error, const std::string& url) {
    engine::Log::Errorf("WebUtils: download failed: {} at {}", error, url);
}

// Decodes the bytes of `url`; `file` holds them when the kind must read a file.
template <class T>
std::shared_ptr<T> Decode(const std::string& bytes, const std::string& url,
                          const std::filesystem::path& file);

// The primary template is declared without a body, so each asset type needs its own specialisation
// like this one.
template <>
std::shared_ptr<engine::Texture> Decode(const std::string& bytes, const std::string& url,
                                        const std::filesystem::path&) {
    return engine::Texture::LoadFromMemory(bytes, url);
}

template <>
std::shared_ptr<engine::Sprite> Decode(const std::string& bytes, const std::string& url,
                                       const std::filesystem::path& file) {
    auto texture = Decode<engine::Texture>(bytes, url, file);
    if (!texture) return nullptr;
    // The sprite covers the whole texture: one of 128 by 64 gets the rectangle 0, 0, 128, 64.
    return engine::Sprite::Create(
        texture, engine::Rect(0, 0, float(texture->width()), float(texture->height())), {0.5f, 0.5f});
}

// Ignores the bytes, so `file` must already be on disk when this is called.
template <>
std::shared_ptr<engine::AudioClip> Decode(const std::string&, const std::string& url,
                                          const std::filesystem::path& file) {
    return engine::AudioClip::LoadFromFile(file.string(), DownloadPathUtil::GetFileName(url));
}

template <class T>
engine::Routine AssetDownloadRoutine(std::string url, WebUtils::EndAction<T> endAction) {
    const std::filesystem::path savePath = DownloadPathUtil::GetSavePath(url);
    Fetched fetched;
    // Fetch writes into `fetched` by reference, which holds because this routine's frame stays
    // alive while it waits.
    co_await Fetch(url, savePath, fetched);
    if (!fetched.error.empty()) {
        LogFailure(fetched.error, fetched.fromCache ? DownloadPathUtil::GetLoadPath(url) : url);
        if (endAction) endAction(nullptr);
        co_return;
    }
    // Neither bytes that came from the cache nor those of a non-remote URL are written back.
    const bool store = !fetched.fromCache && DownloadPathUtil::IsRemote(url);
    // Sounds decode from a file: the cached one, once it is written.
    constexpr bool decodesFromFile = std::is_same_v<T, engine::AudioClip>;
    // For a sound a failed write is final: without the file there is nothing to decode, so the end
    // action gets null.
    if (decodesFromFile && store && !DownloadPathUtil::WriteCacheFile(savePath, fetched.bytes)) {
        if (endAction) endAction(nullptr);
        co_return;
    }
    auto asset = Decode<T>(fetched.bytes, url, savePath);
    if (!asset) {
        // Bytes that do not decode are not cached: a cached file is never refreshed.
        LogFailure("the reply does not decode", url);
        // The sound's file had to be written before decoding, so it is taken away again here;
        // images have not been written yet.
        if (decodesFromFile && store) std::filesystem::remove(savePath);
        if (endAction) endAction(nullptr);
        co_return;
    }
    // An image is delivered before it is stored, so a failing cache write does not affect the
    // caller.
    if (endAction) endAction(asset);
    if (!decodesFromFile && store) DownloadPathUtil::WriteCacheFile(savePath, fetched.bytes);
}

engine::Routine FileDownloadRoutine(std::string url, std::string suffix,
                                    std::function<void(const std::string&)> endAction,
                                    std::function<void(float)> proAction) {
    // The suffix affects just the cache path, not the request: "list" with ".txt" is requested as
    // "list" but stored under the path for "list.txt".
    const std::filesystem::path savePath = DownloadPathUtil::GetSavePath(url + suffix);
    Fetched fetched;
    co_await Fetch(url, savePath, fetched, proAction);
    // Told on failure too, so a progress display finishes even though the end action is then not
    // called.
    if (proAction) proAction(1.0f);
    if (!fetched.error.empty()) {
        LogFailure(fetched.error, fetched.fromCache ? DownloadPathUtil::GetLoadPath(url + suffix) : url);
        co_return;
    }
    if (endAction) endAction(fetched.bytes);
    if (!fetched.fromCache && DownloadPathUtil::IsRemote(url))
        DownloadPathUtil::WriteCacheFile(savePath, fetched.bytes);
}

}  // namespace

// Creates the object on demand, so callers should ask again each time instead of keeping the
// reference across scene changes.
WebUtils& WebUtils::Instance() {
    if (!Live()) {
        auto* object = engine::GameObject::Create("WebUtils");
        Live() = engine::Handle<WebUtils>(object->AddComponent<WebUtils>());
    }
    return *Live();
}

template <class T>
void WebUtils::Load(const std::string& url, EndAction<T> endAction) {
    // The end action runs before Load returns in this case, unlike the failures found by the
    // routine.
    if (url.empty()) {
        engine::Log::Error(kEmptyUrl);
        if (endAction) endAction(nullptr);
        return;
    }
    StartCoroutine(AssetDownloadRoutine<T>(url, std::move(endAction)));
}

// The template's body is in this source file, so these instantiations are what other files link
// against; a further asset type needs a line here and a Decode specialisation.
template void WebUtils::Load<engine::Sprite>(const std::string&, EndAction<engine::Sprite>);
template void WebUtils::Load<engine::Texture>(const std::string&, EndAction<engine::Texture>);
template void WebUtils::Load<engine::AudioClip>(const std::string&, EndAction<engine::AudioClip>);

void WebUtils::LoadFile(const std::string& url, const std::string& suffix,
                        std::function<void(const std::string&)> endAction,
                        std::function<void(float)> proAction) {
    // A suffix alone is let through, because the cache path is built from both texts together.
    if (url.empty() && suffix.empty()) {
        engine::Log::Error(kEmptyUrl);
        return;
    }
    StartCoroutine(FileDownloadRoutine(url, suffix, std::move(endAction), std::move(proAction)));
}

// Drops the handle without destroying the object; the next Instance call creates another.
void WebUtils::ResetForTests() {
    Live().reset();
}

}  // namespace Torvik::Bramble::Platform
