#pragma once
// The scratch-card game's model: the start request deals a card and opens
// the scratcher view, the claim request pays the scratched card.

#include "reward/core/views/ViewModel.h"

namespace Torvik::Bramble::RvSDK {

class ScratchCardModel : public ViewModel<ScratchCardModel> {
public:
    // Opens the scratch card unless its view is shown or the scene is off.
    void Show(ListenerPtr listener) override;
    // Asks the server for the card and opens the view, even at the play
    // limit (the view shows the limit itself).
    void ReqStar(Action success, Action fail) override;
    // Claims the open card: settlement, balance, then success.
    void ReqFinished(Action success, Action fail) override;

private:
    friend class ViewModel<ScratchCardModel>;
    ScratchCardModel() = default;
};

}  // namespace Torvik::Bramble::RvSDK
