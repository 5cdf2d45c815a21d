#pragma once
// Shows a floating text at an object's position for every BloodBounceArgs
// event. Each event takes an idle text object or makes a new one; shown
// texts stay where they were put and stay in use (nothing returns them).

#include <cstdint>
#include <deque>
#include <map>

#include "engine/core/Handle.h"
#include "framework/core/base/BaseEventArgs.h"
#include "framework/core/base/BaseMono.h"

namespace engine {
class GameObject;
}

namespace Corvane {

class BloodSpriteMa : public BaseMono {
    ENGINE_COMPONENT(BloodSpriteMa)
public:
    std::deque<engine::Handle<engine::GameObject>> objPool;                  // idle text objects
    std::map<std::uint64_t, engine::Handle<engine::GameObject>> objUsePool;  // by instance id
    engine::Handle<engine::GameObject> bloodTemplate;                        // optional
    float endY = 0.5f;
    float endDurationY = 1.0f;

    // Places a text object at `go` with `text`. A missing `go` is logged
    // and shows nothing.
    void OnShowBlood(const BloodBounceArgs& args);
    // A copy of bloodTemplate, or a new "blood" text in the Effect sorting
    // layer: font size 4, centred, its container sized to its text.
    engine::GameObject* CreateBlood();

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
};

}  // namespace Corvane
