#include "platform/web/ConfigModel.h"

#include "engine/core/Log.h"
#include "platform/web/RecordFields.h"

namespace Torvik::Bramble::RvSDK {
namespace {

using Platform::ReadField;

constexpr const char* kName = "ConfigModel";

// The object under `key`: null when missing; `ok` turns false when it is
// something else than an object.
const nlohmann::json* Object(const nlohmann::json& record, const char* key, bool& ok) {
    auto it = record.find(key);
    if (it == record.end() || it->is_null()) return nullptr;
    if (it->is_object()) return &*it;
    engine::Log::Errorf("{}: field '{}' is not an object ({})", kName, key, it->type_name());
    ok = false;
    return nullptr;
}

bool ReadBanner(const nlohmann::json& json, BannerItem& item) {
    std::int32_t type = static_cast<std::int32_t>(item.type);
    bool ok = ReadField(json, "type", type, kName);
    item.type = static_cast<RvOtherItemType>(type);
    ok &= ReadField(json, "images", item.images, kName);
    ok &= ReadField(json, "time", item.time, kName);
    return ok;
}

std::shared_ptr<OKSpinPlacement> ReadPlacement(const nlohmann::json& record, const char* key, bool& ok) {
    const nlohmann::json* json = Object(record, key, ok);
    if (!json) return nullptr;
    auto p = std::make_shared<OKSpinPlacement>();
    ok &= ReadField(*json, "Placement", p->Placement, kName);
    ok &= ReadField(*json, "isShow", p->isShow, kName);
    ok &= ReadField(*json, "isApi", p->isApi, kName);
    ok &= ReadField(*json, "images", p->images, kName);
    ok &= ReadField(*json, "time", p->time, kName);
    ok &= ReadField(*json, "image", p->image, kName);
    ok &= ReadField(*json, "index", p->index, kName);
    return p;
}

}  // namespace

std::optional<ConfigModel> ConfigModel::FromJson(const nlohmann::json& json) {
    ConfigModel model;
    if (json.is_null()) return model;
    if (!json.is_object()) {
        engine::Log::Errorf("{}: the record is not a JSON object ({})", kName, json.type_name());
        return std::nullopt;
    }
    bool ok = true;
    if (const nlohmann::json* own = Object(json, "ZureveVar", ok)) {
        model.ZureveVar = std::make_shared<RvSDK::ZureveVar>();
        ok &= ReadBanner(*own, *model.ZureveVar);
        ok &= ReadField(*own, "url", model.ZureveVar->url, kName);
    }
    if (const nlohmann::json* okSpin = Object(json, "OKSpin", ok)) {
        model.OKSpin = std::make_shared<RvSDK::OKSpin>();
        ok &= ReadBanner(*okSpin, *model.OKSpin);
        ok &= ReadField(*okSpin, "AppKey", model.OKSpin->AppKey, kName);
        model.OKSpin->home = ReadPlacement(*okSpin, "home", ok);
        model.OKSpin->offerwall = ReadPlacement(*okSpin, "offerwall", ok);
    }
    if (!ok) return std::nullopt;
    return model;
}

}  // namespace Torvik::Bramble::RvSDK
