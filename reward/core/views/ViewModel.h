#pragma once
// The base of the models behind the reward scenes: the scene's server data,
// the view's listener, the start and claim callbacks, and the show gate that
// decides whether the scene's view may open now. Each model derives from
// ViewModel<itself> and is one process-wide instance.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Runtime.h"
#include "reward/core/services/GameCode.h"
#include "reward/core/services/SDKReport.h"
#include "reward/core/services/SceneType.h"
#include "reward/core/services/ServerRecords.h"
#include "reward/core/views/ModelCallbacks.h"
#include "reward/core/views/SDKViewLifeListener.h"

namespace Torvik::Bramble::RvSDK {

class ViewModelBase : public ModelCallbacks {
public:
    static constexpr const char* kPageKey = SDKReport::kPageKey;
    static constexpr const char* kStatusKey = "status";
    static constexpr const char* kSignDayKey = "sign_day";
    static constexpr const char* kPageShowEvent = "sdk_page_show";
    static constexpr const char* kSpinClickEvent = "sdk_spin_click";
    static constexpr const char* kAwardSound = "GameAward";

    virtual ~ViewModelBase() = default;

    // The text of the spin report's sign-in day; none but for the sign-in.
    virtual std::optional<std::string> GetSignCheckDay() { return std::nullopt; }
    // The scene's entry point.
    virtual void Show(ListenerPtr listener) = 0;
    // The scene is at its play limit (false without ad rules).
    virtual bool IsUpLimit();
    // The claim request and the start request of the scene.
    virtual void ReqFinished(Action success, Action fail) = 0;
    virtual void ReqStar(Action success, Action fail) = 0;

    void SetCommonData(std::optional<KpAds> ads, std::optional<KpAward> award,
                       std::optional<KpUserCoin> userCoin);
    void ShowLoading();
    void HideLoading();
    bool ViewIsShow(SceneType scene) const;
    // Opens the scene's view unless its play limit keeps it shut.
    void ShowView();
    void DestroyView();
    // The show gate: counts the request, skips the first `firstTimes` ones
    // and keeps the view shut within `lockInterval` seconds of the last show.
    bool IsTimeToShow(const std::optional<KpBoxConfig>& config);
    bool IsAdPlay() const;
    bool IsAward() const;
    // Hands the balance of the scene's data to the coin system's cache.
    void SyncCoin();
    void ShowSettlement();
    // The body of the scene's requests: its game code by value name.
    std::string GetReqParam() const;
    // The body of a request for the game code `code`.
    static std::string ReqParamOf(GameCode code);
    void ReportEvent_spinClick();

    std::optional<KpDataCommon> commonData;
    SceneType sceneType = SceneType::None;
    // When the scene's view last counted as shown, in seconds of the
    // engine's unscaled clock (monotonic: a change of the device's clock
    // neither opens nor locks it); none before the first show.
    std::optional<double> lastShowTime;
    // Now on the clock of lastShowTime.
    static double Now();

protected:
    // The SDK's award sound, through its sound player when there is one.
    static void PlayAwardSound();
    ViewModelBase() = default;

private:
    void ReportEvent_pageShow(SceneType scene);
    int GetSpinStatus();
};

template <class T>
class ViewModel : public ViewModelBase {
public:
    static T& Instance() {
        static const bool registered = engine::Runtime::AddResetHook([] { Held().reset(); });
        (void)registered;
        if (!Held()) Held().reset(new T());
        return *Held();
    }

protected:
    ViewModel() = default;

private:
    static std::unique_ptr<T>& Held() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

}  // namespace Torvik::Bramble::RvSDK
