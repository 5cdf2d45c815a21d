#pragma once
// The scene object that holds the short-lived slice sound objects.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace slicing {

class Dezera2RSoundManager : public engine::Component {
    ENGINE_COMPONENT(Dezera2RSoundManager)
public:
    static inline std::string objectName = "Slice Sounds";
    static inline engine::Handle<Dezera2RSoundManager> instance;

    // The manager in use: the kept one, else the first in the loaded
    // scenes, else a new one.
    static Dezera2RSoundManager* Get();
};

}  // namespace slicing
