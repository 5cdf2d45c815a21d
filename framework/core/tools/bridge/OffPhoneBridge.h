#pragma once
// The bridge off the phone: there is no Java side, so every operation fails.

#include "framework/core/tools/bridge/NativeBridge.h"

namespace Corvane {

class OffPhoneBridge : public NativeBridge {
public:
    static constexpr const char* kMessage = "no Java side on this platform";

    JavaHandle OpenClass(const std::string&) override { throw NativeBridgeError(kMessage); }
    JavaHandle GetStaticObjectField(const JavaHandle&, const std::string&) override {
        throw NativeBridgeError(kMessage);
    }
    void CallVoid(const JavaHandle&, const std::string&, const std::vector<BridgeValue>&) override {
        throw NativeBridgeError(kMessage);
    }
    void CallStaticVoid(const JavaHandle&, const std::string&, const std::vector<BridgeValue>&) override {
        throw NativeBridgeError(kMessage);
    }
};

}  // namespace Corvane
