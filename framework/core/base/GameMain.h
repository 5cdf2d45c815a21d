#pragma once
// Announces GameInitArgs (no argument) when it starts.

#include "framework/core/base/MaMono.h"

namespace Corvane {

class GameMain : public MaMono<GameMain> {
    ENGINE_COMPONENT(GameMain)
public:
    void Start() override;
};

}  // namespace Corvane
