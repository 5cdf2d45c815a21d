#pragma once
// A plain singleton manager; Init marks it initialised.

#include "framework/core/base/IMa.h"
#include "framework/core/base/Singleton.h"

namespace Corvane {

template <class T>
class Ma : public Singleton<T>, public IMa {
public:
    bool IsInit() const override { return isInit; }
    void Release() override {}
    void Init() override { isInit = true; }

    bool isInit = false;
};

}  // namespace Corvane
