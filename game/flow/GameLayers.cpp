/*
 * Turns a layer name into its number, giving the name to the first unnamed layer from 8 upwards
 * when it is new, so that later calls with that name get the same number.
 */
#include "game/flow/GameLayers.h"

#include "engine/core/Log.h"
#include "engine/physics2d/LayerMask.h"

namespace game {

namespace {

// Layers below this one belong to the engine.
constexpr int kFirstGameLayer = 8;

}  // namespace

int GameLayers::Get(const char* name) {
    const int known = engine::LayerMask::NameToLayer(name);
    if (known >= 0) return known;
    for (int layer = kFirstGameLayer; layer < engine::LayerMask::kLayerCount; ++layer) {
        if (!engine::LayerMask::LayerToName(layer).empty()) continue;
        engine::LayerMask::SetLayerName(layer, name);
        return layer;
    }
    engine::Log::Errorf("GameLayers: no free layer for \"{}\"", name);
    return -1;
}

}  // namespace game
