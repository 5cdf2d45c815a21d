#pragma once
// The material choice shared by the collider and joint line renderers: an
// own vertex-lit copy tinted with the custom colour, or a class-wide black
// copy. Both are made on first use and again while they have no material.

#include <optional>

#include "engine/math/Math.h"
#include "slicing/visuals/MaterialWrapper.h"

namespace slicing {

class LineLook {
public:
    LineLook() = delete;

    static MaterialWrapper& Own(MaterialWrapper& own);
    static MaterialWrapper& Shared(std::optional<MaterialWrapper>& shared);
    // The own material set to `color` when `customColor`, else the shared one.
    static MaterialWrapper& Pick(bool customColor, const engine::Color& color, MaterialWrapper& own,
                                 std::optional<MaterialWrapper>& shared);
};

}  // namespace slicing
