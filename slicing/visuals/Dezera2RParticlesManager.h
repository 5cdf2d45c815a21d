#pragma once
// The scene's one spark manager: moves, shrinks and draws every live spark
// each frame and drops those that have faded.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "slicing/visuals/SliceSpark.h"

namespace slicing {

class Dezera2RParticlesManager : public engine::Component {
    ENGINE_COMPONENT(Dezera2RParticlesManager)
public:
    // Name of the created object and the warning of a second manager
    // (configuration).
    static inline std::string objectName = "Dezera2R Particles Manager";
    static inline std::string duplicateWarning =
        "Dezera2R particles manager: another manager is in use; removing this one";

    // Live sparks after the last frame, for display.
    std::int32_t particlesCount = 0;

    static inline engine::Handle<Dezera2RParticlesManager> instance;
    // Sparks join by being added here.
    static inline std::vector<std::shared_ptr<SliceSpark>> particlesList;
    static inline std::vector<std::shared_ptr<SliceSpark>> particlesRemove;

    // Makes the manager when there is none.
    static void Instantiate();

    void Start() override;
    void Update() override;
};

}  // namespace slicing
