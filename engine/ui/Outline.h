#pragma once
// A shadow on four sides: copies of the mesh at (±x, ±y) of effectDistance.

#include "engine/ui/Shadow.h"

namespace engine {

class Outline : public Shadow {
    ENGINE_COMPONENT(Outline)
public:
    void ModifyMesh(UIMesh& mesh) override;
};

}  // namespace engine
