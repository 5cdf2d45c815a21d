#pragma once
// A component singleton manager, initialised from its creation on.

#include "framework/core/base/IMa.h"
#include "framework/core/base/SingletonMono.h"

namespace Corvane {

template <class T>
class MaMono : public SingletonMono<T>, public IMa {
public:
    void OnDestroy() override { SingletonMono<T>::OnDestroy(); }
    bool IsInit() const override { return isInit; }
    void Release() override {}
    void Init() override {}
    void Awake() override {
        SingletonMono<T>::Awake();
        isInit = true;
    }

    bool isInit = false;
};

}  // namespace Corvane
