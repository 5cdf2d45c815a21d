#pragma once
// Sample: reads the local map, then downloads, through the scene's
// DownMaMono (none: an error line).

#include "engine/core/Component.h"

namespace Corvane {

class DownMaTest : public engine::Component {
    ENGINE_COMPONENT(DownMaTest)
public:
    void Start() override;
};

}  // namespace Corvane
