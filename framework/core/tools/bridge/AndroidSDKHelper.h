#pragma once
// Calls into the phone's Java side by name: a method of the current
// activity, or a static method of any class. Failures end in one error line
// naming the call and its arguments; nothing leaves these operations.

#include <memory>
#include <string>
#include <vector>

#include "framework/core/tools/bridge/NativeBridge.h"

namespace Corvane {

class AndroidSDKHelper {
public:
    // The engine's player activity class on Android.
    static constexpr const char* kPlayerActivityClass = "org.libsdl.app.SDLActivity";

    static void FuncCall(const std::string& methodName, const std::vector<BridgeValue>& param);
    static void FuncStaticCall(const std::string& className, const std::string& methodName,
                               const std::vector<BridgeValue>& param);

    // The bridge in use (the off-phone one unless set).
    static void SetBridge(std::shared_ptr<NativeBridge> bridge);
    static NativeBridge& Bridge();
    // "5 type: Int32 a type: String "; a JSON text's secrets are masked
    // (SecretMask), since the line may be posted by the error reporter.
    static std::string ArgumentText(const std::vector<BridgeValue>& param);

    static void ResetForTests();
};

}  // namespace Corvane
