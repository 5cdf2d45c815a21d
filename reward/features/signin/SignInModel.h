#pragma once
// The seven-day sign-in calendar's model: the calendar request, the show
// decision (the day's award claimed, or the week over), today's claim and
// its hand-over to the settlement view. The server keeps the calendar and
// chooses every award.

#include <optional>
#include <string>

#include "reward/core/services/ServerRecords.h"
#include "reward/core/views/ViewModel.h"

namespace Torvik::Bramble::RvSDK {

class SignInModel : public ViewModel<SignInModel> {
public:
    // Days in the calendar; the view has one cell each.
    static constexpr int kDays = 7;
    static constexpr const char* kUpLimitLog =
        "SignInModel: today's award is claimed or the week is over; the calendar stays shut";

    // The calendar of the last successful calendar request.
    KpSignConfig config;
    // The request was started with the limit check on: no loading view, and
    // no view at all when the limit is reached.
    bool isAutoShow = false;

    // Both open with the limit check on.
    void Show(ListenerPtr listener) override;
    void AutoShow(ListenerPtr listener);
    // Asks for the calendar unless the view is shown or the scene is off.
    void Show(bool isLimitShow, ListenerPtr listener);

    void ReqStar(Action success, Action fail) override;
    void ReqFinished(Action success, Action fail) override;
    // Today's award is claimed or the seventh day is past.
    bool IsUpLimit() override;
    std::optional<std::string> GetSignCheckDay() override;

    // Makes the login's steps open the calendar through AutoShow.
    static void InstallHooks();

private:
    friend class ViewModel<SignInModel>;
    SignInModel() { sceneType = SceneType::SignIn; }
};

}  // namespace Torvik::Bramble::RvSDK
