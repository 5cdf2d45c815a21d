/*
 * Routes calls by name to a replaceable bridge and turns standard exceptions into error lines. One
 * shared slot holds the bridge and starts with the off-phone one, so calls made before SetBridge
 * end in the error path. FuncCall goes from class to current activity to method, while
 * FuncStaticCall needs only the class. On failure, both describe the arguments through
 * ArgumentText.
 */
#include "framework/core/tools/bridge/AndroidSDKHelper.h"

#include "engine/core/Log.h"
#include "framework/core/text/NumberText.h"
#include "framework/core/text/SecretMask.h"
#include "framework/core/tools/bridge/OffPhoneBridge.h"
#include "framework/core/tools/debug/QvDebug.h"

namespace Corvane {
namespace {

std::shared_ptr<NativeBridge>& Slot() {
    static std::shared_ptr<NativeBridge> bridge = std::make_shared<OffPhoneBridge>();
    return bridge;
}

// std::visit picks the overload by the type held, so each BridgeValue alternative has its own. A
// true value becomes "True type: Boolean", and only strings need masking.
struct ValueText {
    std::string operator()(std::int32_t v) const { return std::to_string(v) + " type: Int32"; }
    std::string operator()(std::int64_t v) const { return std::to_string(v) + " type: Int64"; }
    std::string operator()(float v) const { return NumberText::Format(v) + " type: Single"; }
    std::string operator()(double v) const { return NumberText::Format(v) + " type: Double"; }
    std::string operator()(bool v) const { return std::string(v ? "True" : "False") + " type: Boolean"; }
    std::string operator()(const std::string& v) const { return SecretMask::InText(v) + " type: String"; }
};

}  // namespace

void AndroidSDKHelper::SetBridge(std::shared_ptr<NativeBridge> bridge) {
    // A null argument restores the off-phone bridge, which keeps the slot non-null for the
    // dereference in Bridge().
    Slot() = bridge ? std::move(bridge) : std::make_shared<OffPhoneBridge>();
}

NativeBridge& AndroidSDKHelper::Bridge() {
    // The reference is valid only while something still owns that bridge; SetBridge gives up the
    // slot's share of it.
    return *Slot();
}

std::string AndroidSDKHelper::ArgumentText(const std::vector<BridgeValue>& param) {
    std::string out;
    for (const BridgeValue& v : param) out += std::visit(ValueText{}, v) + " ";
    return out;
}

void AndroidSDKHelper::FuncCall(const std::string& methodName, const std::vector<BridgeValue>& param) {
    engine::Log::Info("FuncCall");
    try {
        engine::Log::Info("FuncCall 1 ");
        NativeBridge& bridge = Bridge();
        const JavaHandle jc = bridge.OpenClass(kPlayerActivityClass);
        engine::Log::Info("FuncCall jc " + jc.text);
        // The activity is looked up afresh on every call, so no handle is kept between calls.
        const JavaHandle jo = bridge.GetStaticObjectField(jc, "currentActivity");
        engine::Log::Info("FuncCall jo " + jo.text);
        // A handle tests true only when its text is non-empty, so the method is called only if the
        // field yielded an activity.
        if (jo) {
            engine::Log::Info("jo 1 " + methodName);
            bridge.CallVoid(jo, methodName, param);
        }
    } catch (const std::exception& e) {
        // The arguments are turned into text only on this path, so successful calls do not pay for
        // parsing and masking JSON strings.
        QvDebug::LogError("call sdk get exception methodName:" + methodName + " message: " + e.what() + "\n" +
                          ArgumentText(param));
    }
    engine::Log::Info("FuncCall 2");
}

void AndroidSDKHelper::FuncStaticCall(const std::string& className, const std::string& methodName,
                                      const std::vector<BridgeValue>& param) {
    try {
        NativeBridge& bridge = Bridge();
        // OpenClass runs inside the try as well, so a class that cannot be opened is reported just
        // like a failed call.
        bridge.CallStaticVoid(bridge.OpenClass(className), methodName, param);
    } catch (const std::exception& e) {
        QvDebug::LogError("call sdk  exception class:  " + className + " methodName:" + methodName +
                          " message: " + e.what() + "\n" + ArgumentText(param));
    }
}

void AndroidSDKHelper::ResetForTests() {
    Slot() = std::make_shared<OffPhoneBridge>();
}

}  // namespace Corvane
