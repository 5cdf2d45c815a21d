/*
 * Holds the loaded scenes and turns scene files or JSON text into new ones. LoadScene either loads
 * at once or, inside a frame, queues the request, which Runtime::Step later has
 * ProcessPendingLoads carry out; both ways end in DoLoad. Scenes are owned here by unique_ptr, so
 * the Scene pointers given out die with UnloadScene or DestroyAll.
 */
#include "engine/core/SceneManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

SceneManager::SceneManager() {
    scenes_.push_back(std::make_unique<Scene>("Untitled"));
    active_ = scenes_.back().get();
}

SceneManager::~SceneManager() {
    DestroyAll();
}

// active_ is null after DestroyAll or once the last scene was unloaded; an empty scene is then
// made on demand, so callers get no null.
Scene* SceneManager::GetActiveScene() {
    if (!active_) {
        scenes_.push_back(std::make_unique<Scene>("Untitled"));
        active_ = scenes_.back().get();
    }
    return active_;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

Scene* SceneManager::persistentScene() {
    if (!persistent_) persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    return persistent_.get();
}

int SceneManager::sceneCount() const {
    return static_cast<int>(scenes_.size());
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    if (persistent_) out.push_back(persistent_.get());
    return out;
}

Scene* SceneManager::CreateScene(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(name));
    active_ = scenes_.back().get();
    return active_;
}

void SceneManager::UnloadScene(Scene* scene) {
    if (!scene || scene == persistent_.get()) return;
    // Copied because the listeners are told after the scene, and its name with it, has been
    // deleted.
    const std::string name = scene->name();
    // Destroy roots (their children go with them).
    for (GameObject* g : scene->GetRootGameObjects()) GameObject::DestroyImmediate(g);
    scene->loaded_ = false;
    std::erase_if(scenes_, [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
    if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    sceneUnloaded.Invoke(name);
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    const auto path = Paths::AssetsRoot() / "scenes" / (name + ".json");
    if (!std::filesystem::exists(path)) {
        Log::Errorf("scene \"{}\" not found at {}", name, path.string());
        return false;
    }
    // During a frame, true means only that the file exists; a read or parse failure is logged
    // later.
    if (Runtime::Get().inFrame()) {
        pending_.push_back({name, mode});
        return true;
    }
    std::string text;
    if (!ReadFile(path, text)) {
        Log::Errorf("cannot read the scene file {}", path.string());
        return false;
    }
    return DoLoad(name, text, mode) != nullptr;
}

Scene* SceneManager::LoadSceneFromText(const std::string& name, const std::string& jsonText,
                                       LoadSceneMode mode) {
    return DoLoad(name, jsonText, mode);
}

Scene* SceneManager::DoLoad(const std::string& name, const std::string& jsonText, LoadSceneMode mode) {
    // With exceptions turned off, bad text yields a discarded value. The test comes before any
    // unloading, so a Single load that fails here leaves the old scenes in place.
    nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Errorf("scene \"{}\" is not a JSON object", name);
        return nullptr;
    }
    if (mode == LoadSceneMode::Single) {
        // UnloadScene erases from scenes_, so the loop runs over a copy of the pointers.
        std::vector<Scene*> old;
        for (auto& s : scenes_) old.push_back(s.get());
        for (Scene* s : old) UnloadScene(s);
    }
    Scene* scene = CreateScene(name);
    // CreateScene has already made the new scene active; Load is not told which scene it fills.
    if (doc.contains("objects")) ObjectSerializer::Load(doc["objects"]);
    sceneLoaded.Invoke(scene, mode);
    return scene;
}

void SceneManager::ProcessPendingLoads() {
    // Taken out first: a load requested by a listener goes into the emptied pending_ and not into
    // the list being walked.
    auto loads = std::move(pending_);
    pending_.clear();
    for (auto& p : loads) {
        const auto path = Paths::AssetsRoot() / "scenes" / (p.name + ".json");
        std::string text;
        if (!ReadFile(path, text)) {
            Log::Errorf("cannot read the scene file {}", path.string());
            continue;
        }
        DoLoad(p.name, text, p.mode);
    }
}

void SceneManager::DestroyAll() {
    pending_.clear();
    std::vector<Scene*> all;
    for (auto& s : scenes_) all.push_back(s.get());
    // Objects go while their scenes still exist, and sceneUnloaded is not raised. A second call,
    // as from the destructor after Runtime::Reset, finds nothing left.
    for (Scene* s : all)
        for (GameObject* g : s->GetRootGameObjects()) GameObject::DestroyImmediate(g);
    if (persistent_)
        for (GameObject* g : persistent_->GetRootGameObjects()) GameObject::DestroyImmediate(g);
    scenes_.clear();
    persistent_.reset();
    active_ = nullptr;
}

}  // namespace engine
