/*
 * Takes a fresh timer in Start and polls it in Update, destroying the owning object once it passes
 * 2000 ms.
 */
#include "slicing/object/DestroyTimer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace slicing {

ENGINE_REGISTER_COMPONENT(DestroyTimer);

void DestroyTimer::Start() {
    timer = geometry::TimerHelper();
}

void DestroyTimer::Update() {
    if (timer.GetMillisecs() > 2000.0f) engine::GameObject::Destroy(gameObject());
}

}  // namespace slicing
