#pragma once
// The page reports of the extension bases: an event with one value, the
// scene's page name under the page key, logged once the native side took it.

#include "reward/core/services/ExtendsSceneType.h"

namespace Torvik::Bramble::RvSDKExtends {

class ExtendsPageReport {
public:
    static constexpr const char* kPageKey = "page";
    static constexpr const char* kPageShowEvent = "extends_page_show";
    static constexpr const char* kPageQuitEvent = "extends_page_quit_click";
    static constexpr const char* kCancelClickEvent = "extends_buttom_click_cancel";

    // A scene without a page name sends nothing (a warning line).
    static void Send(const char* eventName, RvSDK::ExtendsSceneType scene);
};

}  // namespace Torvik::Bramble::RvSDKExtends
