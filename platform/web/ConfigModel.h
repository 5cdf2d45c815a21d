#pragma once
// The remote configuration record of the reward server: the home screen's
// promotional banner (an OKSpin offer-wall banner or an own banner) and the
// OKSpin placements. The reward SDK's records, read here by the request
// client; JSON members are the field names, a missing member keeps its zero
// value. The parts are shared, so a chosen banner is the record itself.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/web/RecordReader.h"

namespace Torvik::Bramble::RvSDK {

enum class RvOtherItemType : std::int32_t { OkSpin = 0, ZureveVar = 1 };

// Base of the banner records.
struct BannerItem {
    virtual ~BannerItem() = default;
    RvOtherItemType type = RvOtherItemType::OkSpin;
    std::vector<std::string> images;  // addresses the banner cycles through
    std::int32_t time = 0;            // display time per image
};

// The own banner.
struct ZureveVar : BannerItem {
    std::string url;  // what the banner opens

    void Fields(engine::FieldVisitor& v) {
        v.Field("type", type);
        v.Field("images", images);
        v.Field("time", time);
        v.Field("url", url);
    }
};

struct OKSpinPlacement {
    std::string Placement;    // OKSpin placement id
    std::int32_t isShow = 0;  // 1: show
    std::int32_t isApi = 0;   // 1: images and addresses come from OKSpin's materials
    std::vector<std::string> images;
    std::int32_t time = 0;
    std::string image;
    std::int32_t index = 0;

    void Fields(engine::FieldVisitor& v) {
        v.Field("Placement", Placement);
        v.Field("isShow", isShow);
        v.Field("isApi", isApi);
        v.Field("images", images);
        v.Field("time", time);
        v.Field("image", image);
        v.Field("index", index);
    }
};

// The offer-wall banner of OKSpin.
struct OKSpin : BannerItem {
    std::string AppKey;
    std::shared_ptr<OKSpinPlacement> home;       // the home-screen banner
    std::shared_ptr<OKSpinPlacement> offerwall;  // the offer wall

    void Fields(engine::FieldVisitor& v) {
        v.Field("type", type);
        v.Field("images", images);
        v.Field("time", time);
        v.Field("AppKey", AppKey);
        v.Field("home", home);
        v.Field("offerwall", offerwall);
    }
};

struct ConfigModel {
    // Members named after their types, which are named in full here.
    std::shared_ptr<::Torvik::Bramble::RvSDK::ZureveVar> ZureveVar;  // null when missing
    std::shared_ptr<::Torvik::Bramble::RvSDK::OKSpin> OKSpin;        // null when missing

    void Fields(engine::FieldVisitor& v) {
        v.Field("ZureveVar", ZureveVar);
        v.Field("OKSpin", OKSpin);
    }

    // Nullopt, after error lines naming the member, when `json` is neither
    // an object nor null or a member has the wrong type; null reads as an
    // empty record.
    static std::optional<ConfigModel> FromJson(const nlohmann::json& json);
};

}  // namespace Torvik::Bramble::RvSDK
