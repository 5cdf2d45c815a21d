/*
 * Turns a fetched configuration into a banner choice and keeps the materials list that choice may
 * depend on. GetConfig installs the hooks, requests the record and passes it to OnConfig, which
 * prefers OKSpin's home banner to ZureveVar's. The materials cache, its loading flag and its
 * waiting callbacks are static and serve both the banner and the offer wall; once filled, the
 * cache is not loaded again until ResetForTests.
 */
#include "reward/core/services/ConfigManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TextTools.h"
#include "platform/bridge/PlatformUtil.h"
#include "platform/web/RecordReader.h"
#include "platform/web/ReplyEnvelope.h"
#include "platform/web/SdkWebUtil.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/RewardRequest.h"

namespace Torvik::Bramble::RvSDK {
namespace {

using Platform::SdkWebUtil;

// Handed to the native side for a placement the record lacks.
constexpr const char* kNoPlacement = "";
constexpr const char* kMaterialsName = "OKSpinMaterials";

const bool registered = engine::Runtime::AddResetHook(&ConfigManager::ResetForTests);

}  // namespace

std::optional<std::vector<ConfigManager::OKSpinMaterials>> ConfigManager::OKSpinMaterials::ListFromJson(
    const nlohmann::json& json) {
    if (!json.is_array()) {
        engine::Log::Errorf("{}: the list is not a JSON array ({})", kMaterialsName, json.type_name());
        return std::nullopt;
    }
    std::vector<OKSpinMaterials> list;
    for (const nlohmann::json& item : json) {
        if (!item.is_object()) {
            engine::Log::Errorf("{}: an entry is not a JSON object ({})", kMaterialsName, item.type_name());
            return std::nullopt;
        }
        OKSpinMaterials& m = list.emplace_back();
        // All three fields are read even after one fails, since &= does not short-circuit, yet one
        // bad field rejects the whole list. An empty array is a valid, empty list.
        bool ok = ReadField(item, "placement_id", m.placement_id, kMaterialsName);
        ok &= ReadField(item, "country_code", m.country_code, kMaterialsName);
        ok &= ReadField(item, "urls", m.urls, kMaterialsName);
        if (!ok) return std::nullopt;
    }
    return list;
}

ConfigManager& ConfigManager::Instance() {
    static ConfigManager instance;
    return instance;
}

void ConfigManager::InstallHooks() {
    SdkWebUtil::serverHost = [] { return FrameConst::ServerHost(); };
    Platform::SDKGaming::okSpinBannerReady = [](const std::string& placement) {
        const auto& home = Instance().homeItem;
        if (home && home->Placement == placement) ActivateBanner();
    };
}

void ConfigManager::GetConfig(std::function<void(const ConfigModel&)> success,
                              std::function<void(const std::string&)> fail) {
    InstallHooks();
    SdkWebUtil::GetConfig([success](const ConfigModel& model) { Instance().OnConfig(model, success); },
                          std::move(fail));
}

void ConfigManager::OnConfig(const ConfigModel& model,
                             const std::function<void(const ConfigModel&)>& success) {
    _configModel = model;
    // Runs before homeItem, offerWallItem and bannerItem are set from the new record, so the
    // callback still sees the previous choice.
    if (success) success(_configModel);
    if (const std::shared_ptr<OKSpin> okSpin = _configModel.OKSpin) {
        homeItem = okSpin->home;
        offerWallItem = okSpin->offerwall;
        Platform::PlatformUtil::GetInstance().InitOKSpin(
            okSpin->AppKey, {homeItem ? homeItem->Placement : kNoPlacement,
                             offerWallItem ? offerWallItem->Placement : kNoPlacement});
        // When home and offer wall both use the API, this starts the load and the fetch below
        // finds it running. That second call answers the home callback with null, which activates
        // the banner with the record's own images; the load's end activates it again, with the
        // fetched ones if there are any.
        const bool chosen = ChooseOkSpinBanner(okSpin);
        // The offer wall's materials are fetched ahead.
        if (offerWallItem && offerWallItem->isShow == 1 && offerWallItem->isApi == 1)
            GetOkSpinMaterials(okSpin->AppKey, nullptr);
        if (chosen) return;
    }
    if (_configModel.ZureveVar) {
        // Shared with _configModel, so setting the type below writes into the kept record too.
        bannerItem = _configModel.ZureveVar;
        bannerItem->type = RvOtherItemType::ZureveVar;
        ActivateBanner();
    }
}

bool ConfigManager::ChooseOkSpinBanner(const std::shared_ptr<OKSpin>& okSpin) {
    if (!homeItem || homeItem->isShow != 1) return false;
    okSpin->type = RvOtherItemType::OkSpin;
    okSpin->images = homeItem->images;
    okSpin->time = homeItem->time;
    bannerItem = okSpin;
    if (homeItem->isApi != 1) {
        ActivateBanner();
        return true;
    }
    // The callback ignores its argument and asks the cache, so a failed load still activates the
    // banner, with the images copied from homeItem above.
    GetOkSpinMaterials(okSpin->AppKey, [](const std::vector<OKSpinMaterials>*) {
        ConfigManager& manager = Instance();
        if (!manager.homeItem) return;
        const auto urls = GetOkSpinUrls(manager.homeItem->Placement);
        if (urls && !urls->empty() && manager.bannerItem) manager.bannerItem->images = *urls;
        ActivateBanner();
    });
    return true;
}

void ConfigManager::ActivateBanner() {
    if (activateBanner) activateBanner();
}

void ConfigManager::GetOkSpinMaterials(const std::string& appKey, MaterialsCallback finish) {
    const int waiter = materialsFinish.Add(std::move(finish));
    // Were the flag left set after its host is gone, later calls would be answered with null and
    // no request would start.
    if (isOkSpinLoading && !loadingHost) {
        engine::Log::Warning("ConfigManager: OKSpin's materials load went with its host; loading again");
        isOkSpinLoading = false;
    }
    // A cached list is handed out whatever appKey is passed; a running load gives null at once.
    // Just this call's waiter is removed, so an earlier one is called again when its load ends.
    if (_okSpinMaterialsArray || isOkSpinLoading) {
        FinishMaterials(waiter, _okSpinMaterialsArray ? &*_okSpinMaterialsArray : nullptr);
        return;
    }
    isOkSpinLoading = true;
    loadingHost = Platform::SDKGaming::instance();
    auto loaded = [waiter](const Platform::ReplyEnvelope& envelope) {
        isOkSpinLoading = false;
        if (!envelope.ok) {
            engine::Log::Warningf("ConfigManager: OKSpin's materials refused: {}", envelope.message);
            return FinishMaterials(waiter, nullptr);
        }
        std::optional<std::vector<OKSpinMaterials>> list = OKSpinMaterials::ListFromJson(envelope.data);
        // The cache stays empty here, so the next call loads again.
        if (!list) return FinishMaterials(waiter, nullptr);
        _okSpinMaterialsArray = std::move(list);
        FinishMaterials(waiter, &*_okSpinMaterialsArray);
    };
    auto failed = [waiter](const std::string& error) {
        isOkSpinLoading = false;
        engine::Log::Warningf("ConfigManager: OKSpin's materials failed: {}", error);
        FinishMaterials(waiter, nullptr);
    };
    RewardRequest::Get(settings.okSpinMaterialsUrl, loaded, failed,
                       SdkWebUtil::Query{{settings.okSpinAppKeyQuery, appKey}});
}

void ConfigManager::FinishMaterials(int waiter, const std::vector<OKSpinMaterials>* materials) {
    // A callback may ask again, so the list is walked as it was.
    materialsFinish.Invoke(materials);
    materialsFinish.Remove(waiter);
}

std::optional<std::vector<std::string>> ConfigManager::GetOkSpinUrls(const std::string& placementId) {
    if (!_okSpinMaterialsArray) return std::nullopt;
    const auto& login = FrameConst::loginInfo();
    const std::string country = engine::ToLower(login ? login->accountDto.countryCode : std::string());
    // The first match wins, so the list's order counts. Country "US" becomes "us" and is found in
    // "BR,US", lowered to "br,us", at position 3. Without a login the country is empty and find
    // returns 0, so the placement's first record matches whatever countries it names.
    for (const OKSpinMaterials& m : *_okSpinMaterialsArray)
        if (m.placement_id == placementId &&
            (m.country_code.empty() || engine::ToLower(m.country_code).find(country) != std::string::npos))
            return m.urls;
    return std::nullopt;
}

// Reads the cache and starts no load, so kEmptyUrl comes back until the materials have arrived.
std::string ConfigManager::GetOkSpinOfferWallUrl() const {
    if (offerWallItem && offerWallItem->isApi == 1) {
        const auto urls = GetOkSpinUrls(offerWallItem->Placement);
        if (urls && !urls->empty()) return urls->front();
    }
    return kEmptyUrl;
}

// Assigning a fresh object clears just the per-object members; each static needs a line of its
// own, a newly added one included.
void ConfigManager::ResetForTests() {
    Instance() = ConfigManager();
    activateBanner = nullptr;
    settings = {};
    _okSpinMaterialsArray.reset();
    isOkSpinLoading = false;
    loadingHost = nullptr;
    materialsFinish = {};
}

}  // namespace Torvik::Bramble::RvSDK
