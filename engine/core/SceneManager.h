#pragma once
// Scenes by name from JSON under assets/scenes/, the active scene and the
// persistent scene whose objects survive loads.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventList.h"

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    Scene* GetActiveScene();
    void SetActiveScene(Scene* s) { active_ = s; }
    Scene* GetSceneByName(const std::string& name) const;
    Scene* persistentScene();
    int sceneCount() const;
    std::vector<Scene*> loadedScenes() const;

    // Loads assets/scenes/<name>.json. Outside a frame it loads at once;
    // during a frame it loads at the end of that frame. Returns false (and
    // logs) when the file is missing or malformed.
    bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads a scene from a JSON text (tests, generated scenes).
    Scene* LoadSceneFromText(const std::string& name, const std::string& jsonText,
                             LoadSceneMode mode = LoadSceneMode::Single);
    // Creates an empty scene and makes it active.
    Scene* CreateScene(const std::string& name);
    void UnloadScene(Scene* scene);

    // Listeners: after a load (scene, mode) and after an unload (scene name).
    EventList<Scene*, LoadSceneMode> sceneLoaded;
    EventList<const std::string&> sceneUnloaded;

    void ProcessPendingLoads();
    void DestroyAll();

private:
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
    };
    Scene* DoLoad(const std::string& name, const std::string& jsonText, LoadSceneMode mode);
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    std::vector<PendingLoad> pending_;
};

}  // namespace engine
