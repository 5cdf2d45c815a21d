#pragma once
// Overrides the sizes an element asks of its layout group: each value that
// is set (0 or more) replaces the one from its text, image or group; -1
// leaves it alone. ignoreLayout takes the element out of its group.

#include "engine/core/Component.h"

namespace engine {

class LayoutElement : public Component {
    ENGINE_COMPONENT(LayoutElement)
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
