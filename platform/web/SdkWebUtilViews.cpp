// SdkWebUtil's view and value helpers: currency icons, colours from text,
// the phone-shape test, particle sorting and folder deletion.

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "platform/web/RemoteImageCache.h"
#include "platform/web/SdkWebUtil.h"

namespace Torvik::Bramble::Platform {
namespace fs = std::filesystem;

// Tries the configured sprite first and falls back to the URL when the code is not listed, its
// path is empty or the sprite does not load. With none of these available the image keeps what it
// shows.
void SdkWebUtil::SetCurrencyIcon(engine::Image* image, const std::string& sysCode, const std::string& url) {
    if (!image) return;
    // The list is held in a local because `match` points into it until the sprite is loaded.
    const std::vector<CurrencyIcon> icons = currencyIcons ? currencyIcons() : std::vector<CurrencyIcon>{};
    const CurrencyIcon* match = nullptr;
    for (const CurrencyIcon& icon : icons)
        if (icon.sysCode == sysCode) match = &icon;
    // A listed sprite that does not load is logged by Resources; the URL stands in.
    if (match && !match->image.empty()) {
        if (auto sprite = engine::Resources::Load<engine::Sprite>(match->image)) {
            image->sprite = std::move(sprite);
            image->preserveAspect = true;
            return;
        }
    }
    if (!url.empty()) RemoteImageCache::SetImage(url, image, kCurrencyIconFolder);
}

// "FF800040" gives the bytes 255, 128, 0 and 64, hence about 1.0, 0.5, 0.0 and 0.25.
engine::Color SdkWebUtil::HexToColor(const std::string& hex) {
    std::uint8_t bytes[4] = {};
    bool ok = hex.size() == 8;
    // The length is checked first, so the pairs never reach past the text, and the first bad pair
    // ends the loop.
    for (size_t i = 0; ok && i < 4; ++i) {
        const char* first = hex.data() + 2 * i;
        const auto [end, error] = std::from_chars(first, first + 2, bytes[i], 16);
        // from_chars succeeds after one valid digit, so "1G" would pass as 1; requiring both
        // characters to be consumed rejects it.
        ok = error == std::errc() && end == first + 2;
    }
    if (!ok) {
        engine::Log::Errorf("SdkWebUtil: \"{}\" is not an RRGGBBAA colour; white is used", hex);
        return engine::Color::White();
    }
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

// The screen's sides are never zero.
bool SdkWebUtil::IsPhone() {
    // Divided as floats to keep the fraction: 1920 by 1080 upright is about 1.78 and counts as a
    // phone, 1024 by 768 is about 1.33 and does not. A ratio of exactly 1.5 does not count either.
    return static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width()) > 1.5f;
}

void SdkWebUtil::SetParticleLayer(engine::GameObject* particalRoot, const std::string& sortingLayerName,
                                  int sortingOrder) {
    if (!particalRoot) {
        engine::Log::Warning("SdkWebUtil: SetParticleLayer without a root");
        return;
    }
    for (engine::ParticleSystem* system :
         particalRoot->GetComponentsInChildren<engine::ParticleSystem>(/*includeInactive=*/true)) {
        auto* renderer = system->GetComponent<engine::ParticleSystemRenderer>();
        // A system without a renderer has nothing to sort and is skipped.
        if (!renderer) continue;
        renderer->SetSortingLayerName(sortingLayerName);
        if (sortingOrder >= 0) renderer->sortingOrder = sortingOrder;
    }
}

bool SdkWebUtil::DeleteADirectory(const std::string& strPath) {
    const auto fail = [&](const fs::path& path, const std::error_code& error) {
        engine::Log::Errorf("SdkWebUtil: cannot delete {}: {}", path.string(), error.message());
        return false;
    };
    std::error_code error;
    // Entries are collected before anything is deleted, because whether a running
    // directory_iterator notices removals is unspecified.
    std::vector<fs::path> files, folders;
    for (fs::directory_iterator it(strPath, error), end; !error && it != end; it.increment(error)) {
        // A link to a folder is removed as a file: its target stays.
        const fs::file_status status = it->symlink_status(error);
        if (error) return fail(it->path(), error);
        (fs::is_directory(status) ? folders : files).push_back(it->path());
    }
    // Catches a failed open as well as a failed step, so a folder that does not exist ends here
    // with false.
    if (error) return fail(strPath, error);
    for (const fs::path& file : files)
        if (fs::remove(file, error); error) return fail(file, error);
    // The recursive call has already logged the path that failed, so nothing is logged again on
    // the way up.
    for (const fs::path& folder : folders)
        if (!DeleteADirectory(folder.string())) return false;
    // Comes last because fs::remove deletes a directory only when it is empty.
    if (fs::remove(strPath, error); error) return fail(strPath, error);
    return true;
}

}  // namespace Torvik::Bramble::Platform
