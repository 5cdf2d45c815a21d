/*
 * Draws the outline as four diagonal mesh copies, using the inherited AddCopies and
 * effectDistance.
 */
#include "engine/ui/Outline.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Outline);

void Outline::ModifyMesh(UIMesh& mesh) {
    const Vector2 d = effectDistance;
    AddCopies(mesh, {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}});
}

}  // namespace engine
