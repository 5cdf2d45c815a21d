#pragma once
// A post-processing pass on its camera: after the camera renders, its image
// is copied to the output through a private copy of `effect` whose
// properties `valList` sets (unchanged without an effect).

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "framework/core/tools/render/MaterialProcessData.h"

namespace engine {
class Material;
}

namespace Corvane {

class CanvasPostProcessing : public engine::Component {
    ENGINE_COMPONENT(CanvasPostProcessing)
public:
    std::shared_ptr<engine::Material> effect;
    std::shared_ptr<engine::Material> instanceEffect;  // the private copy
    std::vector<MaterialProcessData> valList;

    // Makes the copy (once) and sets every listed property it has.
    void SetValue();

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Corvane
