#pragma once
// A level host: hears the framework's loading events and places copies of
// objects under the framework root's entity transform. After a scene load it
// runs StartCreateEntity, which waits 1 second and then calls CreateEntity
// (nothing here; a game's level host creates its entities there).

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "framework/core/base/MaMono.h"

namespace Corvane {

class LevelMaMono : public MaMono<LevelMaMono> {
    ENGINE_COMPONENT(LevelMaMono)
public:
    void Fields(engine::FieldVisitor& v) override;
    // Registers the three handlers, then marks the manager initialised.
    void Start() override;
    // Unregisters them.
    void OnDestroy() override;

    void OnInitFrame();
    void OnLoadSceneAB();
    // The end of a scene load (the scene's name).
    void OnLoadSceneEnd(std::string sceneName);
    engine::Routine StartCreateEntity();
    // A copy of `go` under the framework root's entity transform, keeping its
    // local values; null (logged) without a root or an entity transform.
    engine::GameObject* InstanceObj(const engine::GameObject* go);

    engine::Handle<engine::Transform> playerCreatePos;
    engine::Handle<engine::Transform> bossCreatePos;

protected:
    virtual void CreateEntity() {}

private:
    bool registered_ = false;
};

}  // namespace Corvane
