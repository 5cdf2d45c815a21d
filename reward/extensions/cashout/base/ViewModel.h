#pragma once
// The base of the extension pages' models: the page's server data, the
// view's listener and the request callbacks. Unlike the SDK's own models it
// has no show gate: a page opens whenever the server's flag allows it and
// its view is not shown already. Each model derives from
// ViewModel<itself, its record> and is one process-wide instance.
//
// The usual model follows the request-and-open sequence:
//
//   void Show(ListenerPtr listener) override { ShowScene(ExtendsSceneType::BonusPool, listener); }
//   void ReqStar(Action success, Action fail) override { RequestAndOpen(kPath, "{}", success, fail); }

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "platform/web/RecordReader.h"
#include "reward/core/services/ExtendsSceneType.h"
#include "reward/core/views/ModelCallbacks.h"
#include "reward/core/views/SDKViewLifeListener.h"

namespace Torvik::Bramble::RvSDKExtends {

class ViewModelBase : public RvSDK::ModelCallbacks {
public:
    using ListenerPtr = RvSDK::ListenerPtr;
    // The failure text of a success reply whose data does not read.
    static constexpr const char* kBadDataError = "the reply's data does not read";

    virtual ~ViewModelBase() = default;

    // The page's main request.
    virtual void ReqStar(Action success, Action fail) = 0;
    // Asks for the page's view.
    virtual void Show(ListenerPtr listener) = 0;

    // Sends the page-show report, then asks the view manager for the view
    // (every call: the manager keeps one view and opens it again).
    void ShowView();
    void DestroyView();
    bool ViewIsShow(RvSDK::ExtendsSceneType scene) const;
    void ShowLoading();
    void HideLoading();
    // Fail (of ModelCallbacks) tells the listener; the base shows no toast.
    void ReportEvent_pageShow(RvSDK::ExtendsSceneType scene);

    RvSDK::ExtendsSceneType sceneType = RvSDK::ExtendsSceneType::None;

protected:
    ViewModelBase() = default;

    // Show: nothing while the view of `scene` is shown; else keeps the
    // listener and the scene and starts ReqStar without callbacks.
    void ShowScene(RvSDK::ExtendsSceneType scene, ListenerPtr listener);
    // ReqStar: posts `body` to the game service's host followed by `path`
    // behind the loading view. Code 0 hands the data to `store` (false: it
    // does not read, a failure), then ShowView and the success callback; any
    // other code or a failed request calls Fail and the fail callback. A
    // reply that comes after the model is gone does nothing.
    void PostAndOpen(const std::string& path, const std::string& body, Action success, Action fail,
                     std::function<bool(const nlohmann::json& data)> store);

    // The model itself, for late replies; set by Instance.
    std::weak_ptr<ViewModelBase> self;
};

template <class T, class Data = nlohmann::json>
class ViewModel : public ViewModelBase {
public:
    static T& Instance() {
        static const bool registered = engine::Runtime::AddResetHook([] { Held().reset(); });
        (void)registered;
        if (!Held()) {
            Held().reset(new T());
            Held()->self = Held();
        }
        return *Held();
    }

    // The data of the last successful request; kept until the next one.
    std::optional<Data> commonData;

protected:
    ViewModel() = default;

    // The request-and-open sequence, the data read as Data.
    void RequestAndOpen(const std::string& path, const std::string& body, Action success, Action fail) {
        PostAndOpen(path, body, std::move(success), std::move(fail), [this](const nlohmann::json& data) {
            if constexpr (std::is_same_v<Data, nlohmann::json>) {
                commonData = data;
                return true;
            } else {
                auto record = RvSDK::ReadRecord<Data>(data, RvSDK::ExtendsSceneTypeName(sceneType));
                if (!record) return false;
                commonData = std::move(*record);
                return true;
            }
        });
    }

private:
    static std::shared_ptr<T>& Held() {
        static std::shared_ptr<T> instance;
        return instance;
    }
};

}  // namespace Torvik::Bramble::RvSDKExtends
