#pragma once
// The remote configuration fetched after a login that asks for it: the home
// screen's promotional banner and the offer wall's placements, which it sets
// up on the native side. Also fetches and caches OKSpin's banner materials.
//
//   ConfigManager::Instance().GetConfig(onRecord, onError);

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EventList.h"
#include "engine/core/Handle.h"
#include "platform/bridge/SDKGaming.h"
#include "platform/web/ConfigModel.h"

namespace Torvik::Bramble::RvSDK {

// The OKSpin settings of the editor; nothing reads them.
struct OKSpinConfig {
    std::string OKSpinAppKey;
    std::string OKSpinPlacement;
};

struct ConfigManagerSettings {
    // OKSpin's materials endpoint and its query key of the application key.
    std::string okSpinMaterialsUrl = "https://api.okspin.com/v1/materials";
    std::string okSpinAppKeyQuery = "app_key";
};

class ConfigManager {
public:
    // OKSpin's record of one placement's banner addresses.
    struct OKSpinMaterials {
        std::string placement_id;
        std::string country_code;  // the countries served, as one text; empty serves all
        std::vector<std::string> urls;

        // Nullopt, after error lines, when `json` is not an array of such
        // records.
        static std::optional<std::vector<OKSpinMaterials>> ListFromJson(const nlohmann::json& json);
    };
    // Receives the materials, or null.
    using MaterialsCallback = std::function<void(const std::vector<OKSpinMaterials>*)>;

    // The offer-wall placement's address when it has none from OKSpin.
    static constexpr const char* kEmptyUrl = "";

    static ConfigManager& Instance();

    // Fetches the record from the server, keeps it and chooses the banner;
    // either callback may be empty. A failure only reaches `fail`.
    void GetConfig(std::function<void(const ConfigModel&)> success,
                   std::function<void(const std::string&)> fail);

    // Answers `finish` (may be empty) with the cached materials, loading
    // them first when nothing is cached or loading. Every call also answers
    // the callbacks still waiting for a running load, with null.
    static void GetOkSpinMaterials(const std::string& appKey, MaterialsCallback finish);
    // The cached addresses of `placementId` for the account's country, or
    // nullopt.
    static std::optional<std::vector<std::string>> GetOkSpinUrls(const std::string& placementId);
    // The offer-wall placement's first address from OKSpin, or kEmptyUrl.
    std::string GetOkSpinOfferWallUrl() const;

    // The SDK host's and the request client's hooks into this manager.
    static void InstallHooks();

    // Activates the home screen's banner widget; set by the widget while it
    // exists.
    static inline std::function<void()> activateBanner;
    static inline ConfigManagerSettings settings;

    ConfigModel _configModel;
    std::shared_ptr<BannerItem> bannerItem;  // the banner to show; null until chosen
    std::shared_ptr<OKSpinPlacement> homeItem;
    std::shared_ptr<OKSpinPlacement> offerWallItem;

    static void ResetForTests();

private:
    void OnConfig(const ConfigModel& model, const std::function<void(const ConfigModel&)>& success);
    // Chooses the OKSpin home banner; false when it is not shown.
    bool ChooseOkSpinBanner(const std::shared_ptr<OKSpin>& okSpin);
    static void ActivateBanner();
    static void FinishMaterials(int waiter, const std::vector<OKSpinMaterials>* materials);

    static inline std::optional<std::vector<OKSpinMaterials>> _okSpinMaterialsArray;
    static inline bool isOkSpinLoading = false;
    // The host of the running load; a load goes with its host.
    static inline engine::Handle<Platform::SDKGaming> loadingHost;
    // The callbacks waiting for the materials, each under its call's number.
    static inline engine::EventList<const std::vector<OKSpinMaterials>*> materialsFinish;
};

}  // namespace Torvik::Bramble::RvSDK
