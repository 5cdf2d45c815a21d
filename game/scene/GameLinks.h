#pragma once
// Connects the parts of the game scene that meet only through seams: the
// level controller, the knife, the screens and the SDK manager. The game's
// start-up links each game scene as it loads; each link looks its parts up
// when it is used, so the order in which the scene's objects start does not
// matter.

namespace game {

// The knife and the level controller of the scene, each to the other (and
// the knife's hits to the SDK manager); for scenes built in code.
void LinkKnifeAndController();
// Those links, and both to the screens.
void LinkGameScene();

}  // namespace game
