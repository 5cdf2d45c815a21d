#include "reward/extensions/cashout/base/ExtendsPageReport.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/bridge/PlatformUtil.h"
#include "reward/core/services/TrackModel.h"
#include "reward/extensions/cashout/base/ExtendsConst.h"

namespace Torvik::Bramble::RvSDKExtends {

void ExtendsPageReport::Send(const char* eventName, RvSDK::ExtendsSceneType scene) {
    const std::string page = ExtendsConst::PageName(scene);
    if (page.empty()) {
        engine::Log::Warningf("ExtendsPageReport: {} has no page name; {} is not sent",
                              RvSDK::ExtendsSceneTypeName(scene), eventName);
        return;
    }
    const Platform::TextMap values{{kPageKey, page}};
    const std::string name = eventName;
    RvSDK::TrackModel::ReportEvent(
        name, values,
        [name, values] { engine::Log::Infof("reported {} {}", name, nlohmann::json(values).dump()); },
        nullptr);
}

}  // namespace Torvik::Bramble::RvSDKExtends
