#pragma once
// The configuration component of a framework-started game: its load type
// goes to the resource manager when it is created, and it can preload whole
// asset bundles into the manager's cache (announcing ABLoadCompleteArgs).

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/core/base/MaMono.h"
#include "framework/core/resources/ELoadType.h"

namespace Corvane {

class GameConfig : public MaMono<GameConfig> {
    ENGINE_COMPONENT(GameConfig)
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    // Starts preloading the bundles as a routine on this component.
    void LoadAB(std::vector<std::string> names);

    ELoadType loadType = ELoadType::Editor;

private:
    engine::Routine PreloadBundles(std::vector<std::string> names);
};

}  // namespace Corvane
