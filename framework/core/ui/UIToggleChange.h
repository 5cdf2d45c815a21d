#pragma once
// Shows `isOn` while its toggle is on and `isNotOn` while it is off.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace Corvane {

class UIToggleChange : public engine::Component {
    ENGINE_COMPONENT(UIToggleChange)
public:
    engine::Handle<engine::GameObject> isOn;
    engine::Handle<engine::GameObject> isNotOn;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

private:
    void Show(bool on);
};

}  // namespace Corvane
