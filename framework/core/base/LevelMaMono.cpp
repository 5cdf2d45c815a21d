/*
 * Ties a level component to the framework's loading events from Start until OnDestroy. The end of
 * a scene load starts a routine that waits and then runs the CreateEntity hook. InstanceObj stands
 * apart from that path and serves callers that need a copy placed under the framework root.
 */
#include "framework/core/base/LevelMaMono.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "framework/core/base/BaseEventArgs.h"
#include "framework/core/base/EventMa.h"
#include "framework/core/base/GameFrameWorkMa.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(LevelMaMono);

void LevelMaMono::Fields(engine::FieldVisitor& v) {
    v.Field("playerCreatePos", playerCreatePos);
    v.Field("bossCreatePos", bossCreatePos);
}

void LevelMaMono::Start() {
    EventMa::Register(ABLoadCompleteArgs::EventId, this, &LevelMaMono::OnLoadSceneAB);
    // The end of a load is announced with the scene's name.
    EventMa::Register(EndLoadEndSceneArgs::EventId, this, &LevelMaMono::OnLoadSceneEnd);
    EventMa::Register(CorvaneInitArgs::EventId, this, &LevelMaMono::OnInitFrame);
    // Remembers that Start ran, so that a component destroyed before its Start does not unregister
    // handlers it never registered.
    registered_ = true;
    // MaMono::Awake has already set this, so IsInit() can be true before the handlers are
    // registered.
    isInit = true;
}

void LevelMaMono::OnDestroy() {
    if (registered_) {
        EventMa::Unregister(ABLoadCompleteArgs::EventId, this, &LevelMaMono::OnLoadSceneAB);
        EventMa::Unregister(EndLoadEndSceneArgs::EventId, this, &LevelMaMono::OnLoadSceneEnd);
        EventMa::Unregister(CorvaneInitArgs::EventId, this, &LevelMaMono::OnInitFrame);
        registered_ = false;
    }
    // Stays outside the check because Awake fills the singleton slot even when Start never runs.
    MaMono<LevelMaMono>::OnDestroy();
}

void LevelMaMono::OnInitFrame() {}

void LevelMaMono::OnLoadSceneAB() {}

void LevelMaMono::OnLoadSceneEnd(std::string /*sceneName*/) {
    // Each end event starts its own routine, so two within a second lead to two CreateEntity
    // calls.
    StartCoroutine(StartCreateEntity());
}

engine::Routine LevelMaMono::StartCreateEntity() {
    co_await engine::WaitForSeconds{1.0f};
    CreateEntity();
}

engine::GameObject* LevelMaMono::InstanceObj(const engine::GameObject* go) {
    if (!go) {
        engine::Log::Error("LevelMaMono.InstanceObj: no object to copy");
        return nullptr;
    }
    GameFrameWorkMa* root = nullptr;
    // The catch leaves root null, so an I() that throws and one that returns null both end in the
    // logged check below.
    try {
        root = GameFrameWorkMa::I();
    } catch (const SingletonError&) {
        // No framework root in the scene (its class is abstract, so nothing makes one).
    }
    if (!root || !root->entity) {
        engine::Log::Error("LevelMaMono.InstanceObj: no framework root with an entity transform");
        return nullptr;
    }
    return engine::GameObject::Instantiate(go, root->entity.get());
}

}  // namespace Corvane
