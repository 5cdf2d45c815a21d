/*
 * Gives the in-game screen's files null-tolerant access to the current level, the pointer and
 * object visibility.
 */
#pragma once
// Small helpers the in-game screen's files share.

#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "game/flow/LevelInfo.h"
#include "game/flow/LevelManager.h"

namespace game::uigame {

// Borrowed pointer, null while no level is set; callers test it.
inline LevelInfo* Info() {
    return LevelManager::I().levelInfo.get();
}

inline engine::Vector2 PointerScreen() {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    return {mouse.x, mouse.y};
}

template <class T>
void SetShown(const engine::Handle<T>& target, bool on) {
    if (!target) return;
    // Components are switched through their game object. The branch is chosen at compile time, so
    // GameObject itself needs no gameObject() method.
    if constexpr (std::is_same_v<T, engine::GameObject>)
        target->SetActive(on);
    else
        target->gameObject()->SetActive(on);
}

}  // namespace game::uigame
