#pragma once
// The bubble gift box: opened by the game at a position.

#include "engine/math/Math.h"
#include "reward/core/views/ViewModel.h"

namespace Torvik::Bramble::RvSDK {

class BubbleModel : public ViewModel<BubbleModel> {
public:
    // Where the bubble view places the bubble; kept between shows.
    engine::Vector3 showPos{0, 0, 0};

    void Show(engine::Vector3 pos, ListenerPtr listener);
    // Keeps the earlier position.
    void Show(ListenerPtr listener) override;
    void Remove() { DestroyView(); }

    void ReqStar(Action success, Action fail) override;
    void ReqFinished(Action success, Action fail) override;

private:
    bool CanShow() const;
};

}  // namespace Torvik::Bramble::RvSDK
