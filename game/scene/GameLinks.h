#pragma once
// Connects the parts of the game scene that meet only through seams: the
// level controller, the knife, the screens and the SDK manager. One per
// game scene; each link looks its parts up when it is used, so the order
// in which the scene's objects start does not matter (every Awake has run).

#include "engine/core/Component.h"

namespace game {

class GameLinks : public engine::Component {
    ENGINE_COMPONENT(GameLinks)
public:
    void Start() override;
};

// The knife and the level controller of the scene, each to the other (and
// the knife's hits to the SDK manager); for scenes built in code.
void LinkKnifeAndController();
// Those links, and both to the screens.
void LinkGameScene();

}  // namespace game
