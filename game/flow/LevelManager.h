#pragma once
// Loads a level's template by number (the prefix followed by the number),
// places one instance of it under the scene's level container and makes
// its LevelInfo the current settings. Each start first destroys what the
// previous one placed; a number without a template plays level 1 and
// stores 1 as the level to play.

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/core/base/Singleton.h"
#include "game/flow/LevelInfo.h"

namespace game {

class LevelManager : public Corvane::Singleton<LevelManager> {
    friend class Corvane::Singleton<LevelManager>;

public:
    // Template of level n: kTemplatePrefix + n, in the application's resources.
    static constexpr const char* kTemplatePrefix = "levels/Level";
    // The scene object the level instances are placed under.
    static constexpr const char* kLevelRootName = "LevelRoot";
    // The screen opened on the first start of level 1 in a run.
    static constexpr const char* kGuideUIName = "UIGuide";

    // Starts level `levelNum`; always answers 0.
    int StartLevel(int levelNum);
    // Deactivates and destroys at once every object of the last start.
    void ClearLevel();

    // The level instances of the last start.
    std::vector<engine::Handle<engine::GameObject>> levelObjects;
    // The level last started (after the fall-back to level 1).
    int currentLevel = 0;
    // Settings of the current level; empty when no level could be placed.
    engine::Handle<LevelInfo> levelInfo;
    // The guide screen has been opened in this run.
    bool guideShown = false;

    // The level controller receives the placed instance; empty until it
    // sets it.
    std::function<void(engine::GameObject&)> onInitLevel;

private:
    LevelManager() = default;
};

}  // namespace game
