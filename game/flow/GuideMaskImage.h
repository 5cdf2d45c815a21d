#pragma once
// The guide mask's picture and hit test: its rectangle darkened except for
// a circle (centre and radius in the root canvas's local units). Pointer
// events pass through the circle only where it shows `passTarget`; the
// rest of the rectangle catches them.

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

class GuideMaskImage : public engine::Image {
    ENGINE_COMPONENT(GuideMaskImage)
public:
    engine::Vector2 centre{0.0f, 0.0f};
    float radius = 0.0f;
    // The one element the hole lets pointer events through to.
    engine::Handle<engine::RectTransform> passTarget;

    void Fields(engine::FieldVisitor& v) override;
    void OnPopulateMesh(engine::UIMesh& mesh) override;
    bool Raycast(const engine::Vector2& screenPoint, const engine::Camera* eventCamera) const override;

    // Whether `screenPoint` lies inside the hole.
    bool InHole(const engine::Vector2& screenPoint, const engine::Camera* eventCamera) const;
};

}  // namespace game
