/*
 * Gives layer indices and layer masks by name. The Int getters read one static cache that Get
 * fills on first use, while the mask methods pass their names to Mask, which asks the engine on
 * each call and does not touch that cache.
 */
#include "framework/core/tools/layers/DefineLayerMask.h"

#include <initializer_list>
#include <optional>

#include "engine/physics2d/LayerMask.h"

namespace Corvane {
namespace {

struct Indices {
    std::int32_t terrain, effect, player, construction, obstacle, mouseNoClick, entity;
};

std::optional<Indices>& Cached() {
    static std::optional<Indices> cached;
    return cached;
}

const Indices& Get() {
    auto& c = Cached();
    // The first Int getter looks up all seven names at once, and the results stay until
    // ResetForTests. Layers therefore have to be set up before that first call.
    if (!c) {
        using engine::LayerMask;
        // The values are matched to the members of Indices by position, so both orders must change
        // together.
        c = Indices{LayerMask::NameToLayer(DefineLayerMask::Terrain),
                    LayerMask::NameToLayer(DefineLayerMask::Effect),
                    LayerMask::NameToLayer(DefineLayerMask::Player),
                    LayerMask::NameToLayer(DefineLayerMask::Construction),
                    LayerMask::NameToLayer(DefineLayerMask::Obstacle),
                    LayerMask::NameToLayer(DefineLayerMask::MouseNoClick),
                    LayerMask::NameToLayer(DefineLayerMask::Entity)};
    }
    return *c;
}

// One bit per layer, the index taken modulo 32 as a shift count is.
std::int32_t Mask(std::initializer_list<const char*> names) {
    // Unsigned, so that bit 31 can be set without involving a sign.
    std::uint32_t mask = 0;
    for (const char* n : names) {
        const int index = engine::LayerMask::NameToLayer(n);
        // Indices 3 and 5 give 8 | 32 = 40. Index -1 becomes 31 after the & 31, which also keeps
        // the shift within the type's width.
        mask |= 1u << (static_cast<std::uint32_t>(index) & 31u);
    }
    return static_cast<std::int32_t>(mask);
}

}  // namespace

std::int32_t DefineLayerMask::IntTerrain() {
    return Get().terrain;
}
std::int32_t DefineLayerMask::IntEffect() {
    return Get().effect;
}
std::int32_t DefineLayerMask::IntPlayer() {
    return Get().player;
}
std::int32_t DefineLayerMask::IntConstruction() {
    return Get().construction;
}
std::int32_t DefineLayerMask::IntObstacle() {
    return Get().obstacle;
}
std::int32_t DefineLayerMask::IntMouseNoClick() {
    return Get().mouseNoClick;
}
std::int32_t DefineLayerMask::IntEntity() {
    return Get().entity;
}

std::int32_t DefineLayerMask::PlayerTerrainConstruction() {
    return Mask({Player, Terrain, Construction});
}
std::int32_t DefineLayerMask::PlayerTerrainConstructionUIEntity() {
    // "UI" is written out because the class has no constant for it.
    return Mask({Player, Terrain, Construction, "UI", Entity});
}
std::int32_t DefineLayerMask::ConstructionObstacle() {
    return Mask({Terrain, Construction});
}
std::int32_t DefineLayerMask::EffectPlayer() {
    return Mask({Effect, Player});
}

void DefineLayerMask::ResetForTests() {
    Cached().reset();
}

}  // namespace Corvane
