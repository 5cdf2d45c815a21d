#pragma once
// What every view model keeps of its caller: the view's listener and the
// callbacks of the request under way. The SDK's models and the extensions'
// models both build on it.

#include <functional>
#include <string>

#include "reward/core/views/SDKViewLifeListener.h"

namespace Torvik::Bramble::RvSDK {

class ModelCallbacks {
public:
    using Action = std::function<void()>;

    // Stores both (an absent one as absent).
    void SetReqCallBack(Action success, Action fail) {
        reqSuccess = std::move(success);
        reqFail = std::move(fail);
    }
    void ReqSuccessCallback() {
        if (reqSuccess) reqSuccess();
    }
    void ReqFailCallback() {
        if (reqFail) reqFail();
    }
    // Tells the listener, when there is one.
    void Fail(const std::string& error) {
        if (listener) listener->OnFail(error);
    }

    ListenerPtr listener;
    Action reqSuccess, reqFail;

protected:
    ModelCallbacks() = default;
    ~ModelCallbacks() = default;
};

}  // namespace Torvik::Bramble::RvSDK
