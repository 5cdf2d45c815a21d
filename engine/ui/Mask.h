#pragma once
// Clips what its object's children draw, and where they can be hit, to the
// object's rectangle (on screen, axis-aligned). Its own graphic is drawn
// only with showMaskGraphic; hidden, it still takes the pointer.

#include "engine/core/Component.h"

namespace engine {

class Mask : public Component {
    ENGINE_COMPONENT(Mask)
public:
    bool showMaskGraphic = true;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
