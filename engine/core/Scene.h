/*
 * Declares the owner of a scene's game objects, whose list is changed through the private Adopt
 * and Release, open to its friends.
 */
#pragma once
// A loaded scene: owns its objects.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Runtime;
    void Adopt(std::shared_ptr<GameObject> g);
    std::shared_ptr<GameObject> Release(GameObject* g);
    std::string name_;
    // True from construction; SceneManager::UnloadScene clears it just before deleting the scene.
    bool loaded_ = true;
    std::vector<std::shared_ptr<GameObject>> objects_;
};

}  // namespace engine
