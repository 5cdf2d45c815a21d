#pragma once
// The page names of the extension scenes, the page value of every page
// report. None has no page name.

#include <map>
#include <string>

#include "reward/core/services/ExtendsSceneType.h"

namespace Torvik::Bramble::RvSDKExtends {

class ExtendsConst {
public:
    static const std::map<RvSDK::ExtendsSceneType, std::string>& gameStaticMap();
    // The scene's page name; empty for a scene without one.
    static std::string PageName(RvSDK::ExtendsSceneType scene);
};

}  // namespace Torvik::Bramble::RvSDKExtends
