/*
 * Turns a scene into its page name and reports the event with that name as its single value; a
 * scene without a name ends in a warning instead, so no report carries an empty page.
 */
#include "reward/extensions/cashout/base/ExtendsPageReport.h"

#include <string>

#include "engine/core/Log.h"
#include "reward/core/views/ViewReport.h"
#include "reward/extensions/cashout/base/ExtendsConst.h"

namespace Torvik::Bramble::RvSDKExtends {

void ExtendsPageReport::Send(const char* eventName, RvSDK::ExtendsSceneType scene) {
    const std::string page = ExtendsConst::PageName(scene);
    if (page.empty()) {
        engine::Log::Warningf("ExtendsPageReport: {} has no page name; {} is not sent",
                              RvSDK::ExtendsSceneTypeName(scene), eventName);
        return;
    }
    RvSDK::ReportViewEvent(eventName, {{kPageKey, page}});
}

}  // namespace Torvik::Bramble::RvSDKExtends
