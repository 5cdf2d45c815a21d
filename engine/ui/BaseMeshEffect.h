#pragma once
// A component that changes the mesh of the graphic on its object after the
// graphic fills it and before the canvas draws it.

#include "engine/core/Component.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class BaseMeshEffect : public Component {
public:
    virtual void ModifyMesh(UIMesh& mesh) = 0;
};

}  // namespace engine
