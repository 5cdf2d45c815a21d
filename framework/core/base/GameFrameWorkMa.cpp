/*
 * Drives the start-up of a game from its root component. Awake builds the child objects, lets the
 * subclass add managers and, outside queue mode, finds and initialises the managers in the loaded
 * scenes. Start then waits for them in a coroutine before running the game's own initialisation.
 * System managers use the same wait through PrepareSystem, AddMB and CheckSystemInit, called in
 * that order.
 */
#include "framework/core/base/GameFrameWorkMa.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/core/base/BaseEventArgs.h"
#include "framework/core/base/EventMa.h"
#include "framework/core/base/GameSpeedMB.h"
#include "framework/core/effect/EffectMa.h"
#include "framework/core/tools/debug/QvDebug.h"

namespace Corvane {

void GameFrameWorkMa::Fields(engine::FieldVisitor& v) {
    v.Field("entity", entity);
    v.Field("effect", effect);
    v.Field("ui", ui);
    v.Field("main", main);
    v.Field("initTimer", initTimer);
    v.Field("isQueueInitMa", isQueueInitMa);
}

void GameFrameWorkMa::Awake() {
    MaMono<GameFrameWorkMa>::Awake();
    engine::GameObject::DontDestroyOnLoad(gameObject());
    CreateChildren();
    OnAwakeAddMa();
    // In queue mode the list is filled by AddComponentOne instead, and QueuedWait makes the Init
    // calls.
    if (!isQueueInitMa) InitSceneManagers();
}

void GameFrameWorkMa::CreateChildren() {
    // Chosen before `main` is bound below, so with `main` unset all three children, the new "main"
    // included, become siblings under this object.
    engine::Transform* parent = main ? main.get() : transform();
    std::map<std::string, engine::Transform*> made;
    for (const char* name : {"effect", "entity", "main"}) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(parent, false);
        made[name] = child->transform();
    }
    if (!effect) effect = made["effect"];
    if (!entity) entity = made["entity"];
    if (!main) main = made["main"];
}

void GameFrameWorkMa::InitSceneManagers() {
    for (engine::Scene* scene : engine::Runtime::Get().scenes().loadedScenes())
        for (engine::GameObject* root : scene->GetRootGameObjects())
            for (engine::Component* c : root->GetComponentsInChildren<engine::Component>()) {
                IMa* ma = dynamic_cast<IMa*>(c);
                if (!ma) continue;
                // This pointer shares ownership with the component but points at its IMa part, so
                // the weak entry in the list expires together with the component.
                maList.push_back(std::shared_ptr<IMa>(c->shared_from_this(), ma));
                ma->Init();
            }
}

void GameFrameWorkMa::AddQvMa() {
    AddComponentOne<EffectMa>(effect ? effect->gameObject() : nullptr);
    AddComponentOne<GameSpeedMB>(main ? main->gameObject() : nullptr);
}

engine::GameObject* GameFrameWorkMa::SystemObject(const std::string& name) {
    // An entry whose object has been destroyed tests false; a new object then replaces it under
    // the same name.
    if (auto it = systemDic.find(name); it != systemDic.end() && it->second) return it->second.get();
    engine::GameObject* go = engine::GameObject::Create(name);
    engine::GameObject::DontDestroyOnLoad(go);
    systemDic[name] = go;
    return go;
}

void GameFrameWorkMa::PrepareSystem(bool isQueueInit) {
    isQueueInitSystem = isQueueInit;
    // Clearing the list makes the next CheckSystemInit wait just for managers added after this
    // call.
    systemMaList.clear();
}

void GameFrameWorkMa::CheckSystemInit(std::function<void()> onComplete) {
    StartCoroutine(ReadinessWait(&GameFrameWorkMa::systemMaList, std::move(onComplete)));
}

void GameFrameWorkMa::Start() {
    StartCoroutine(ReadinessWait(&GameFrameWorkMa::maList, [this] { OnCorvaneInitComplete(); }));
}

void GameFrameWorkMa::OnCorvaneInitComplete() {
    // The game's initialisation runs before the event, so handlers find it already done.
    OnCorvaneInit();
    EventMa::Notify(CorvaneInitArgs::EventId);
}

void GameFrameWorkMa::LogNotReady(IMa& ma) {
    QvDebug::LogError(std::string("not init Ma :") + (ma.IsInit() ? "True" : "False"));
}

engine::Routine GameFrameWorkMa::ReadinessWait(std::vector<MaRef> GameFrameWorkMa::*list,
                                               std::function<void()> onComplete) {
    if (isQueueInitMa) {
        co_await QueuedWait(list, std::move(onComplete));
        co_return;
    }
    // Each wait has the whole limit.
    initTime = 0.0f;
    bool ready = false;
    while (!ready) {
        co_await engine::WaitForSeconds{kCheckInterval};
        ready = std::all_of((this->*list).begin(), (this->*list).end(), IsReady);
        if (ready) break;
        initTime += kCheckInterval;
        if (initTime >= initTimer) {
            initTime = 0.0f;
            // Running out of time is logged, not treated as failure: onComplete still runs below.
            for (const MaRef& ref : this->*list)
                if (auto ma = ref.lock(); ma && !ma->IsInit()) LogNotReady(*ma);
            break;
        }
    }
    if (onComplete) onComplete();
}

engine::Routine GameFrameWorkMa::QueuedWait(std::vector<MaRef> GameFrameWorkMa::*list,
                                            std::function<void()> onComplete) {
    // One pass in list order, each manager with the whole limit; the list is
    // copied so that managers added meanwhile do not join this pass.
    const std::vector<MaRef> queue = this->*list;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (queue[i].expired()) continue;
        initTime = 0.0f;
        if (!isInit) queue[i].lock()->Init();
        // The next manager's turn comes only when this one is ready, gone or out of time. One that
        // is ready at once costs no wait; three that never become ready take 18 seconds at the
        // default limit.
        while (!IsReady(queue[i]) && initTime < initTimer) {
            co_await engine::WaitForSeconds{kCheckInterval};
            initTime += kCheckInterval;
        }
        // Locked again because the manager may have been destroyed while the routine was
        // suspended.
        if (auto ma = queue[i].lock(); ma && !ma->IsInit()) LogNotReady(*ma);
    }
    if (onComplete) onComplete();
}

bool GameFrameWorkMa::IsReady(const MaRef& ref) {
    const std::shared_ptr<IMa> ma = ref.lock();
    return !ma || ma->IsInit();
}

}  // namespace Corvane
