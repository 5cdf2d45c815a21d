#pragma once
// The extensions' scene gate: whether the server has switched an extension
// page on for the logged-in player, and the SDK's loading view.

#include "reward/core/services/ExtendsSceneType.h"

namespace Torvik::Bramble::RvSDKExtends {

using ExtendsSceneType = RvSDK::ExtendsSceneType;

class RvSDKExtends {
public:
    // False without a login; else the login's flag of the scene's feature
    // is 1. The offer wall's scenes also need an advertising id.
    static bool SceneEntrance(ExtendsSceneType type);
    static void ShowLoading();
    static void HideLoading();
};

}  // namespace Torvik::Bramble::RvSDKExtends
