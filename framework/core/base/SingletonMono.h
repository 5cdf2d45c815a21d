#pragma once
// A component registered as its class's one instance when it is created
// (Awake) and unregistered when it is destroyed. I() never creates
// anything; a component of T must exist in the scene. Subclasses that
// override Awake or OnDestroy call these first.

#include <typeinfo>

#include "engine/core/Handle.h"
#include "framework/core/base/BaseMono.h"
#include "framework/core/base/Singleton.h"
#include "framework/core/reflection/TypeNameTool.h"
#include "framework/core/tools/debug/QvDebug.h"

namespace Corvane {

template <class T>
class SingletonMono : public BaseMono {
public:
    // The registered component, or null. A component marked for destruction
    // stays registered until its destruction step empties the slot.
    static T* I() {
        if (T* t = instance.get()) return t;
        if constexpr (std::is_abstract_v<T>) throw SingletonError(kSingletonAbstractMessage);
        return nullptr;
    }
    static void I(T* value) { instance = engine::Handle<T>(value); }

    // Creation step: the newest component wins, a second one is reported.
    void Awake() override {
        if (instance) QvDebug::LogError(TypeNameTool::ShortName(typeid(T)) + " 出现多个单例");
        instance = engine::Handle<T>(dynamic_cast<T*>(this));
        AddSingletonSlot(&SingletonMono::ResetSlot);
    }
    // Destruction step: the slot is emptied even when it holds another one.
    void OnDestroy() override {
        BaseMono::OnDestroy();
        instance.reset();
    }

private:
    static void ResetSlot() { instance.reset(); }
    static inline engine::Handle<T> instance;
};

}  // namespace Corvane
