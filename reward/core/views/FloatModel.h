#pragma once
// The floating gift box: moves along a path; opened from the SDK test panel.

#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "reward/core/views/ViewModel.h"

namespace Torvik::Bramble::RvSDK {

class FloatModel : public ViewModel<FloatModel> {
public:
    // The path of the floating view; kept between shows, none at first.
    std::optional<std::vector<engine::Vector3>> paths;

    void Show(std::vector<engine::Vector3> path, ListenerPtr listener);
    // Keeps the earlier path.
    void Show(ListenerPtr listener) override;
    void Remove() { DestroyView(); }

    void ReqStar(Action success, Action fail) override;
    void ReqFinished(Action success, Action fail) override;

private:
    bool CanShow() const;
};

}  // namespace Torvik::Bramble::RvSDK
