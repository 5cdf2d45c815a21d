#pragma once
// The settings assets of the three view families: per scene value the view
// template (a prefab path under assets/), its canvas's sorting layer and
// sorting order.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/bridge/InviteShare.h"
#include "reward/core/services/ExtendsSceneType.h"
#include "reward/core/services/SDKConfig.h"
#include "reward/core/services/SceneCommonType.h"
#include "reward/core/services/SceneType.h"

namespace Torvik::Bramble::RvSDK {

inline constexpr const char* kDefaultSortingLayer = "Default";

template <class Scene>
struct UIConfigOf {
    Scene type{};
    std::string view;  // prefab path
    std::string sortingLayer = kDefaultSortingLayer;
    std::int32_t sortingOrder = 0;
};

using SDKUIConfig = UIConfigOf<SceneType>;
using SDKCommonUIConfig = UIConfigOf<SceneCommonType>;
using SDKExtendsUIConfig = UIConfigOf<ExtendsSceneType>;

template <class Scene>
class UIConfigAsset {
public:
    std::vector<UIConfigOf<Scene>> uiConfig;

    // The first entry of `type`, or nothing.
    std::optional<UIConfigOf<Scene>> GetConfig(Scene type) const {
        for (const auto& c : uiConfig)
            if (c.type == type) return c;
        return std::nullopt;
    }
};

// Reads the asset at `path` (under assets/, no extension); null when it is
// missing (an error line when `logMissing`) or malformed (always logged).
template <class Scene>
std::shared_ptr<UIConfigAsset<Scene>> LoadUIConfigAsset(const std::string& path, bool logMissing);

class SDKResConfig : public UIConfigAsset<SceneType> {
public:
    static constexpr const char* kPath = "settings/SDKResConfig";
    // The SDK's sounds, read with the views from the same file; a malformed
    // row is skipped after an error line.
    std::vector<SDKAudioConfig> audioConfig;

    // The loaded asset, loading it when none is held; null when it fails.
    static std::shared_ptr<SDKResConfig> Instance();
};

class SDKCommonResConfig : public UIConfigAsset<SceneCommonType> {
public:
    static constexpr const char* kPath = "settings/SDKCommonResConfig";
    static std::shared_ptr<UIConfigAsset<SceneCommonType>> Instance();
};

// The share settings sent with an invitation and its texts by country.
using SDKExtendsShareConfig = Platform::ShareConfig;
using ShareContent = Platform::ShareContentEntry;

// The extension pages' templates, with the invitation's share settings
// (`shareConfig`) and texts (`ShareContents`) of the same file.
class SDKExtendsResConfig : public UIConfigAsset<ExtendsSceneType>, public Platform::InviteShareTexts {
public:
    static constexpr const char* kPath = "settings/SDKExtendsResConfig";
    // The loaded asset, loading it when none is held; null after an error
    // line when it fails, and the next call tries again. Malformed share
    // rows are skipped after an error line.
    static std::shared_ptr<SDKExtendsResConfig> Instance();
};

}  // namespace Torvik::Bramble::RvSDK
