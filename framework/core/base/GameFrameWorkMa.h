#pragma once
// The abstract root component of a game started by the framework. It
// survives scene loads, finds or adds the managers (components that
// implement IMa), initialises them, waits until each reports ready (at most
// initTimer seconds), then calls the game's OnCorvaneInit and announces
// CorvaneInitArgs.
//
// The children "effect", "entity" and "main" are created under `main` when
// it is set, else under the root's own object; a field left unset is bound
// to the child of its name, a field set on the component stays.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "framework/core/base/MaMono.h"

namespace Corvane {

class GameFrameWorkMa : public MaMono<GameFrameWorkMa> {
public:
    // A manager held weakly: empty once its component is gone.
    using MaRef = std::weak_ptr<IMa>;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

    // Adds a T to `go` (to this object when null) unless it has one; a new
    // manager joins maList in queue mode. Returns the object's T.
    template <class T>
    T* AddComponentOne(engine::GameObject* go = nullptr) {
        if (!go) go = gameObject();
        if (T* existing = go->GetComponent<T>()) return existing;
        T* added = go->AddComponent<T>();
        if (isQueueInitMa) AddToList(maList, added);
        return added;
    }
    // Adds a T to the system object of that name, made (surviving scene
    // loads) when there is none; a new manager joins systemMaList.
    template <class T>
    T* AddMB(const std::string& name) {
        T* added = SystemObject(name)->AddComponent<T>();
        AddToList(systemMaList, added);
        return added;
    }
    // Destroys the T of the system object of that name, if there is one.
    template <class T>
    void RemoveMB(const std::string& name) {
        auto it = systemDic.find(name);
        if (it == systemDic.end() || !it->second) return;
        if (T* t = it->second->GetComponent<T>()) engine::GameObject::Destroy(t);
    }
    void PrepareSystem(bool isQueueInit);
    // Waits for the system managers, then calls onComplete.
    void CheckSystemInit(std::function<void()> onComplete);

    engine::Handle<engine::Transform> entity;  // parent of the level's entities
    engine::Handle<engine::Transform> effect;  // receives the effect manager
    engine::Handle<engine::Transform> ui;      // not read
    engine::Handle<engine::Transform> main;    // receives the game-speed component
    float initTime = 0.0f;                     // seconds waited in the current wait
    float initTimer = 6.0f;                    // waiting limit in seconds
    bool isQueueInitMa = false;
    bool isQueueInitSystem = false;  // stored by PrepareSystem; not read
    std::vector<MaRef> maList;
    std::vector<MaRef> systemMaList;
    std::map<std::string, engine::Handle<engine::GameObject>> systemDic;

protected:
    // The place for a subclass to add its managers (creation step).
    virtual void OnAwakeAddMa() {}
    // Adds the effect manager to `effect`'s object and the game-speed
    // component to `main`'s object.
    virtual void AddQvMa();
    // The game's own initialisation, once the managers are ready.
    virtual void OnCorvaneInit() = 0;

private:
    // Seconds between two readiness checks.
    static constexpr float kCheckInterval = 0.5f;

    template <class T>
    static void AddToList(std::vector<MaRef>& list, T* component) {
        if constexpr (std::is_base_of_v<IMa, T>) {
            list.push_back(std::shared_ptr<IMa>(component->shared_from_this(), component));
        }
    }
    void CreateChildren();
    void InitSceneManagers();
    engine::GameObject* SystemObject(const std::string& name);
    void OnCorvaneInitComplete();
    // Waits until every manager of the list reports ready, or the limit.
    engine::Routine ReadinessWait(std::vector<MaRef> GameFrameWorkMa::*list,
                                  std::function<void()> onComplete);
    engine::Routine QueuedWait(std::vector<MaRef> GameFrameWorkMa::*list, std::function<void()> onComplete);
    // Ready, or gone (a destroyed manager is not waited for).
    static bool IsReady(const MaRef& ref);
    void LogNotReady(IMa& ma);
};

}  // namespace Corvane
