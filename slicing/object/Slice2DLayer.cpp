/*
 * Reads and writes single layer flags by index, checking the range against the current size of the
 * list.
 */
#include "slicing/object/Slice2DLayer.h"

#include "engine/core/Log.h"

namespace slicing {

bool Slice2DLayer::GetLayerState(int id) const {
    // With the default eight flags, ids 0 to 7 pass; after DisableLayers, 0 to 9 do.
    if (id < 0 || static_cast<size_t>(id) >= layers.size()) {
        engine::Log::Errorf("Slice2DLayer: no layer {} (it has {})", id, layers.size());
        return false;
    }
    return layers[static_cast<size_t>(id)];
}

void Slice2DLayer::SetLayer(int id, bool value) {
    if (id < 0 || static_cast<size_t>(id) >= layers.size()) {
        engine::Log::Errorf("Slice2DLayer: no layer {} (it has {})", id, layers.size());
        return;
    }
    layers[static_cast<size_t>(id)] = value;
}

}  // namespace slicing
