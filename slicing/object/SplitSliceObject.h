#pragma once
// A level of the demo scene that asks for an object divided into a number
// of pieces within a number of cuts.

#include <cstdint>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace slicing {

class SplitSliceObject {
public:
    engine::Handle<engine::GameObject> levelObject;
    std::int32_t slicesLimit = 0;
    std::int32_t piecesTarget = 0;
};

}  // namespace slicing
