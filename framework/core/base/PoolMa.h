#pragma once
// Named pools of scene-object copies. The scene-object forms work on one
// pool per name of the transform kind; a name whose pool is of another
// kind answers none to SpawnObj and ignores PrepareObj and RecycleObj.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/core/base/IPool.h"
#include "framework/core/base/SceneObjectPool.h"

namespace Corvane {

class PoolMa {
public:
    // Makes the name's pool when needed, names its root name + "Pool" and
    // gives it the template.
    template <class T>
    static void PrepareObj(const std::string& name, T* duplicate) {
        auto& slot = dic[name];
        if (!slot) slot = std::make_shared<SceneObjectPool<T>>();
        auto pool = std::dynamic_pointer_cast<SceneObjectPool<T>>(slot);
        if (!pool) return;
        pool->SetRoot(name + "Pool");
        pool->duplicate = engine::Handle<T>(duplicate);
    }
    static void PrepareObj(const std::string& name, engine::GameObject* duplicate) {
        PrepareObj<engine::Transform>(name, duplicate ? duplicate->transform() : nullptr);
    }

    template <class T>
    static T* SpawnObj(const std::string& name) {
        auto it = dic.find(name);
        if (it == dic.end()) return nullptr;
        auto pool = std::dynamic_pointer_cast<SceneObjectPool<T>>(it->second);
        return pool ? pool->Spawn().get() : nullptr;
    }
    static engine::GameObject* SpawnObj(const std::string& name) {
        engine::Transform* t = SpawnObj<engine::Transform>(name);
        return t ? t->gameObject() : nullptr;
    }

    // Into the name's pool; a name without pool gets one without template.
    template <class T>
    static void RecycleObj(const std::string& name, T* obj) {
        auto& slot = dic[name];
        if (!slot) slot = std::make_shared<SceneObjectPool<T>>();
        if (auto pool = std::dynamic_pointer_cast<SceneObjectPool<T>>(slot))
            pool->Recycle(engine::Handle<T>(obj));
    }
    static void RecycleObj(const std::string& name, engine::GameObject* obj) {
        RecycleObj<engine::Transform>(name, obj ? obj->transform() : nullptr);
    }

    static std::int32_t HasCount(const std::string& name);
    // Clears every pool and forgets them all.
    static void Clear();

    static inline std::map<std::string, std::shared_ptr<IPool>> dic;
};

}  // namespace Corvane
