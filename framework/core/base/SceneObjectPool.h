#pragma once
// A pool of copies of a component's scene object. Idle copies wait,
// inactive, under the pool's root object, which survives scene loads.

#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/core/base/IPoolObjectBase.h"
#include "framework/core/base/Pool.h"
#include "framework/core/reflection/TypeNameTool.h"

namespace Corvane {

template <class T>
class SceneObjectPool : public Pool<engine::Handle<T>> {
public:
    using Base = Pool<engine::Handle<T>>;

    SceneObjectPool() {
        auto* go = engine::GameObject::Create(TypeNameTool::FullName(typeid(T)));
        engine::GameObject::DontDestroyOnLoad(go);
        root = engine::Handle<engine::GameObject>(go);
    }

    void SetRoot(const std::string& name) {
        if (auto* r = root.get()) r->SetName(name);
    }

    // An idle copy (told through PoolInitObject, left inactive), else a new
    // copy of the template, else none.
    engine::Handle<T> Spawn() override {
        while (!this->data.empty()) {
            engine::Handle<T> t = this->data.back();
            this->data.pop_back();
            if (!t || t->IsDestroying()) continue;  // destroyed while idle
            if (auto* p = dynamic_cast<IPoolObjectBase*>(t.get())) p->PoolInitObject();
            return t;
        }
        T* tmpl = duplicate.get();
        if (!tmpl || tmpl->IsDestroying()) return {};
        engine::GameObject* copy = engine::GameObject::Instantiate(tmpl->gameObject());
        if (!copy) return {};
        if constexpr (std::is_same_v<T, engine::Transform>)
            return engine::Handle<T>(copy->transform());
        else
            return engine::Handle<T>(copy->template GetComponent<T>());
    }

    void Recycle(engine::Handle<T> t) override {
        if (!t || t->IsDestroying() || this->Contains(t)) return;
        if (auto* p = dynamic_cast<IPoolObjectBase*>(t.get())) p->PoolUnInitObject();
        engine::GameObject* go = t->gameObject();
        engine::GameObject* r = root.get();
        if (!r || r->IsDestroying()) {
            // The root is gone: the object goes with its scene object.
            engine::GameObject::Destroy(go);
            return;
        }
        go->SetActive(false);
        if (go->transform()->parent() != r->transform()) go->transform()->SetParent(r->transform());
        this->data.push_back(t);
    }

    void Clear() override {
        for (auto& t : this->data)
            if (auto* p = dynamic_cast<IPoolObjectBase*>(t.get())) p->PoolUnInitObject();
        duplicate.reset();
        engine::GameObject::Destroy(root.get());
        this->data.clear();
    }

    engine::Handle<engine::GameObject> root;
    engine::Handle<T> duplicate;  // the template
};

}  // namespace Corvane
