/*
 * Answers each caller with one shared JSON record, whichever account asks. The record starts as
 * the built-in one, and Load may replace it from the settings' file. The route captures this
 * object and reads the record at the time of the call, so the service must outlive its routes.
 */
#include "apps/reward-server/modules/ConfigService.h"

#include <fstream>

#include "engine/core/Log.h"
#include "platform/web/RewardApi.h"

namespace reward_server {
namespace api = platform::reward_api;
using nlohmann::json;
namespace {

const std::string kClientConfigPath = std::string(api::kGameService) + std::string(api::kConfigPath);

}  // namespace

ConfigService::ConfigService(const ModuleContext& context) : file_(context.settings.configFile) {}

json ConfigService::DefaultClientConfig() {
    const json hidden = {{"Placement", ""}, {"isShow", 0}, {"isApi", 0}, {"images", json::array()},
                         {"time", 0},       {"image", ""}, {"index", 0}};
    json home = hidden;
    home["Placement"] = "home_banner";
    json offerwall = hidden;
    offerwall["Placement"] = "offer_wall";
    return {{"OKSpin",
             {{"type", 0},
              {"images", json::array()},
              {"time", 0},
              {"AppKey", "desktop-okspin"},
              {"home", home},
              {"offerwall", offerwall}}},
            {"ZureveVar",
             {{"type", 1},
              {"images",
               {"https://slicegame.app/banners/home-1.png", "https://slicegame.app/banners/home-2.png"}},
              {"time", 5},
              {"url", "https://slicegame.app"}}}};
}

bool ConfigService::Load() {
    if (file_.empty()) return true;
    std::ifstream in(file_);
    // A file that can't be opened gives null and bad syntax gives a discarded value instead of an
    // exception, so the one object check below catches both, along with arrays and plain values.
    json record = in ? json::parse(in, nullptr, false) : json();
    if (!record.is_object()) {
        engine::Log::Errorf("reward server: the configuration file {} holds no JSON object", file_.string());
        return false;
    }
    // The file's record replaces the built-in one whole: a member it leaves out is not filled in
    // from the defaults.
    config_ = std::move(record);
    return true;
}

std::vector<Route> ConfigService::Routes() {
    return {{kClientConfigPath, [this](const Call&) {
                 return Outcome{api::kOk, {}, {{api::kConfig, config_}}};
             }}};
}

}  // namespace reward_server
