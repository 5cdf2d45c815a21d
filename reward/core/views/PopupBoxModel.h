#pragma once
// The popup gift box: opened by the game, or by another scene on its behalf
// with that scene's data (BoxToShow).

#include "reward/core/views/ViewModel.h"

namespace Torvik::Bramble::RvSDK {

class PopupBoxModel : public ViewModel<PopupBoxModel> {
public:
    // Whether a show at the play limit shows the limit toast.
    bool isLoading = true;
    // The scene the box opens for: its claim, settlement and ad placement.
    SceneType source = SceneType::PopupBox;

    void Show(ListenerPtr listener) override;
    void ShowWithLoading(ListenerPtr listener);
    void ShowWithoutLoading(ListenerPtr listener);
    // Opens the box for `type` with `data`, past the first-requests and
    // interval rules (the play limit still holds).
    void BoxToShow(SceneType type, KpDataCommon data, ListenerPtr listener);
    // The settlement on behalf of `source`.
    void ShowSettlement();

    void ReqStar(Action success, Action fail) override;
    // Claims with the game code of `source` (of the popup box when None).
    void ReqFinished(Action success, Action fail) override;
};

}  // namespace Torvik::Bramble::RvSDK
