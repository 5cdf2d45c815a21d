#pragma once
// Commits the preferences written during a frame at its end.

#include "engine/core/EngineSystem.h"

namespace engine {

class PlayerPrefsSystem : public EngineSystem {
public:
    int Order() const override { return 100000; }
    void OnFrameEnd() override;
};

}  // namespace engine
