#pragma once
// Draws a copy of the graphic's mesh behind it, moved by effectDistance and
// coloured effectColor (its alpha times the graphic's when useGraphicAlpha).

#include "engine/math/Math.h"
#include "engine/ui/BaseMeshEffect.h"

namespace engine {

class Shadow : public BaseMeshEffect {
    ENGINE_COMPONENT(Shadow)
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance{1.0f, -1.0f};
    bool useGraphicAlpha = true;

    void Fields(FieldVisitor& v) override;
    void ModifyMesh(UIMesh& mesh) override;

protected:
    // Copies of `mesh`, one per offset, go in front of its own triangles.
    void AddCopies(UIMesh& mesh, std::initializer_list<Vector2> offsets) const;
};

}  // namespace engine
