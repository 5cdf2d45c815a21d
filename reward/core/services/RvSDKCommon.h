#pragma once
// The loading view that every reward feature shows while its request runs.

#include <functional>

#include "reward/core/services/SceneType.h"

namespace Torvik::Bramble::RvSDK {

class RvSDKCommon {
public:
    // Set by the view manager when it starts: shows or hides the view of a
    // scene, with no listener. Logged and skipped while unset.
    static inline std::function<void(SceneType)> showView;
    static inline std::function<void(SceneType)> hideView;

    static void ShowLoading();
    static void HideLoading();

    static void ResetForTests();
};

}  // namespace Torvik::Bramble::RvSDK
