#pragma once
// The manager of collisions between game objects by kind. Its hooks are
// placeholders: they do nothing yet.

#include <vector>

#include "framework/core/base/Singleton.h"
#include "framework/core/physics/CrashData.h"

namespace Corvane {

class CrashMa : public Singleton<CrashMa> {
    friend class Singleton<CrashMa>;
    CrashMa() = default;

public:
    void Init() {}
    void Realse() {}
    // Looks at no more than the first five objects.
    void OnCrash(const std::vector<engine::GameObject*>& objects);
    static void GetCrashParameter(ECrashType typeA, ECrashType typeB, engine::GameObject* a,
                                  engine::GameObject* b);
};

}  // namespace Corvane
