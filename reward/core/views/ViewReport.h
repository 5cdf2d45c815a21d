#pragma once
// The reports of the reward views: page names by scene, and events whose
// values are logged once the native side has taken them.

#include <string>

#include "platform/bridge/PlatformUtil.h"
#include "reward/core/services/SceneType.h"

namespace Torvik::Bramble::RvSDK {

// The scene's report page name; empty for a scene without one.
std::string PageName(SceneType scene);
void ReportViewEvent(const char* eventName, const Platform::TextMap& values);

}  // namespace Torvik::Bramble::RvSDK
