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
#include <tuple>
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

    static constexpr auto Members() {
        return std::make_tuple(Member<BannerItem, RvOtherItemType>{"type", &BannerItem::type},
                               Member<BannerItem, std::vector<std::string>>{"images", &BannerItem::images},
                               Member<BannerItem, std::int32_t>{"time", &BannerItem::time},
                               Member<ZureveVar, std::string>{"url", &ZureveVar::url});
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

    static constexpr auto Members() {
        using P = OKSpinPlacement;
        return std::make_tuple(
            Member<P, std::string>{"Placement", &P::Placement}, Member<P, std::int32_t>{"isShow", &P::isShow},
            Member<P, std::int32_t>{"isApi", &P::isApi},
            Member<P, std::vector<std::string>>{"images", &P::images},
            Member<P, std::int32_t>{"time", &P::time}, Member<P, std::string>{"image", &P::image},
            Member<P, std::int32_t>{"index", &P::index});
    }
};

// The offer-wall banner of OKSpin.
struct OKSpin : BannerItem {
    std::string AppKey;
    std::shared_ptr<OKSpinPlacement> home;       // the home-screen banner
    std::shared_ptr<OKSpinPlacement> offerwall;  // the offer wall

    static constexpr auto Members() {
        using Placement = std::shared_ptr<OKSpinPlacement>;
        return std::make_tuple(Member<BannerItem, RvOtherItemType>{"type", &BannerItem::type},
                               Member<BannerItem, std::vector<std::string>>{"images", &BannerItem::images},
                               Member<BannerItem, std::int32_t>{"time", &BannerItem::time},
                               Member<OKSpin, std::string>{"AppKey", &OKSpin::AppKey},
                               Member<OKSpin, Placement>{"home", &OKSpin::home},
                               Member<OKSpin, Placement>{"offerwall", &OKSpin::offerwall});
    }
};

struct ConfigModel {
    // Members named after their types, which are named in full here.
    std::shared_ptr<::Torvik::Bramble::RvSDK::ZureveVar> ZureveVar;  // null when missing
    std::shared_ptr<::Torvik::Bramble::RvSDK::OKSpin> OKSpin;        // null when missing

    static constexpr auto Members() {
        using C = ConfigModel;
        return std::make_tuple(
            Member<C, std::shared_ptr<::Torvik::Bramble::RvSDK::ZureveVar>>{"ZureveVar", &C::ZureveVar},
            Member<C, std::shared_ptr<::Torvik::Bramble::RvSDK::OKSpin>>{"OKSpin", &C::OKSpin});
    }

    // Nullopt, after error lines naming the member, when `json` is neither
    // an object nor null or a member has the wrong type; null reads as an
    // empty record.
    static std::optional<ConfigModel> FromJson(const nlohmann::json& json);
};

}  // namespace Torvik::Bramble::RvSDK
