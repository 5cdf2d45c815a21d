/*
 * Moves its object along y every frame while adding up the elapsed time, then destroys that object
 * once the time limit is reached.
 */
#include "framework/core/ui/USystemPop.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(USystemPop);

void USystemPop::Fields(engine::FieldVisitor& v) {
    v.Field("speed", speed);
    v.Field("disappearTime", disappearTime);
    v.Field("counter", counter);
}

void USystemPop::Update() {
    const float dt = engine::Time::deltaTime();
    transform()->Translate({0, speed * dt, 0});
    counter += dt;
    if (counter < disappearTime) return;
    counter = 0.0f;
    engine::GameObject* go = gameObject();
    go->SetActive(false);
    // This has to stay the last step: the component belongs to the destroyed object, so no member
    // may be touched afterwards.
    engine::GameObject::DestroyImmediate(go);
}

}  // namespace Corvane
