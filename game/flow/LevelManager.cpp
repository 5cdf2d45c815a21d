/*
 * Replaces the running level with the one asked for. StartLevel clears the previous objects, picks
 * a template with level 1 as the fall-back, instantiates it and fills levelInfo and levelObjects
 * before calling onInitLevel, so the listener finds the manager up to date. Without a template or
 * an instance the start ends early with levelInfo empty; a missing SDK manager, LevelInfo or
 * grinder is logged and the start goes on.
 */
#include "game/flow/LevelManager.h"

#include <memory>
#include <string>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/core/resources/RBasicMa.h"
#include "framework/core/ui/UIBasicsMa.h"
#include "game/flow/Grinder.h"
#include "game/flow/PlayerData.h"
#include "game/sdk/SDKManager.h"

namespace game {

namespace {

std::string TemplatePath(int levelNum) {
    return LevelManager::kTemplatePrefix + std::to_string(levelNum);
}

// Whether a template file exists for the number (it may still fail to load).
bool HasTemplateFile(int levelNum) {
    return !engine::Resources::ResolveFile(TemplatePath(levelNum), {".json"}).empty();
}

// Null when there is none: an absent file is an ordinary end of the levels,
// not a loading error.
std::shared_ptr<engine::Prefab> LoadTemplate(int levelNum) {
    if (!HasTemplateFile(levelNum)) return nullptr;
    return Corvane::RBasicMa::Load<engine::Prefab>(TemplatePath(levelNum));
}

engine::Transform* LevelContainer() {
    if (engine::GameObject* root = engine::GameObject::Find(LevelManager::kLevelRootName))
        return root->transform();
    engine::Log::Errorf("LevelManager: no \"{}\" in the scene; the level is placed at the scene root",
                        LevelManager::kLevelRootName);
    return nullptr;
}

}  // namespace

int LevelManager::StartLevel(int levelNum) {
    ClearLevel();
    std::shared_ptr<engine::Prefab> levelTemplate = LoadTemplate(levelNum);
    // Level 1 is exempt, as falling back to it would only load the same template again. With 12
    // asked for and no file, 1 is stored and played; with a file that does not load, 1 is played
    // and nothing is stored.
    if (!levelTemplate && levelNum != 1) {
        if (HasTemplateFile(levelNum)) {
            // A damaged template: play level 1 but keep the player's progress.
            engine::Log::Errorf("LevelManager: the template of level {} cannot be read; level 1 is played",
                                levelNum);
        } else {
            engine::Log::Warningf("LevelManager: level {} has no template; back to level 1", levelNum);
            PlayerData::I().LevelNum(1);
        }
        levelNum = 1;
        levelTemplate = LoadTemplate(1);
    }
    if (!levelTemplate) {
        engine::Log::Errorf("LevelManager: no template of level 1 at \"{}\"; no level is played",
                            TemplatePath(1));
        // currentLevel keeps its former number on this path, as it is written only further down.
        levelInfo.reset();
        return 0;
    }

    if (SDKManager* manager = SDKManager::Instance())
        manager->OnStartGame();
    else
        engine::Log::Warning("LevelManager: no SDK manager is told of the level start");
    // Set before instantiating, so code run by the new objects already reads the new number; it
    // therefore also names a level whose template then makes no object.
    currentLevel = levelNum;

    engine::GameObject* instance = levelTemplate->Instantiate(LevelContainer());
    if (!instance) {
        engine::Log::Errorf("LevelManager: the template of level {} made no object; no level is played",
                            levelNum);
        levelInfo.reset();
        return 0;
    }
    LevelInfo* info = instance->GetComponent<LevelInfo>();
    if (!info) {
        engine::Log::Errorf(
            "LevelManager: the template of level {} has no LevelInfo; default settings are used", levelNum);
        info = instance->AddComponent<LevelInfo>();
    }
    if (!instance->GetComponentInChildren<Grinder>(true))
        engine::Log::Errorf("LevelManager: the template of level {} has no grinder; nothing can be recovered",
                            levelNum);
    levelInfo = engine::Handle<LevelInfo>(info);
    levelObjects.emplace_back(instance);
    instance->transform()->SetPosition(engine::Vector3(0.0f));

    if (onInitLevel) onInitLevel(*instance);

    if (levelNum == 1 && !guideShown) {
        // Set before the screen opens, so an opening that throws is not tried again in this run;
        // the level goes on without the guide.
        guideShown = true;
        try {
            Corvane::UIBasicsMa::ShowUI(kGuideUIName);
        } catch (const Corvane::UIError& e) {
            engine::Log::Errorf("LevelManager: the guide screen cannot be opened: {}", e.what());
        }
    }
    return 0;
}

// An object already destroyed elsewhere has an empty handle and is skipped. From the swap on
// levelObjects is empty, so a level started during destruction adds to a fresh list and leaves
// this loop undisturbed.
void LevelManager::ClearLevel() {
    // Swapped out first: destroying may run code that starts a level.
    std::vector<engine::Handle<engine::GameObject>> objects;
    objects.swap(levelObjects);
    for (engine::Handle<engine::GameObject>& handle : objects) {
        if (engine::GameObject* object = handle.get()) {
            object->SetActive(false);
            engine::GameObject::DestroyImmediate(object);
        }
        handle.reset();
    }
}

}  // namespace game
