#pragma once
// The offline gift box: opens once the player has been away long enough.

#include "reward/core/views/ViewModel.h"

namespace Torvik::Bramble::RvSDK {

class OfflineBoxModel : public ViewModel<OfflineBoxModel> {
public:
    // Needs the view shut, the scene switched on and the offline threshold of the settings.
    void Show(ListenerPtr listener) override;
    // After a login: none of Show's checks, only the start's own.
    void AutoShow(ListenerPtr listener);
    // Makes the login's steps open the box through AutoShow.
    static void InstallHooks();

    void ReqStar(Action success, Action fail) override;
    void ReqFinished(Action success, Action fail) override;
};

}  // namespace Torvik::Bramble::RvSDK
