/*
 * Gives sorting-layer ids by name from a static cache, which the first getter call fills for all
 * three layers together. The counters behind the sort orders are separate from it, and
 * ResetForTests restores both.
 */
#include "framework/core/tools/layers/DefineSortLayer.h"

#include <optional>

#include "engine/render/SortingLayer.h"

namespace Corvane {
namespace {

struct Ids {
    std::int32_t entity, terrain, effect;
};

std::optional<Ids>& Cached() {
    static std::optional<Ids> cached;
    return cached;
}

const Ids& Get() {
    auto& c = Cached();
    // Ids found here are kept until ResetForTests, so the layers must exist before the first
    // getter call.
    if (!c) {
        // Entity first, then terrain, then effect.
        const std::int32_t entity = engine::SortingLayer::NameToID(DefineSortLayer::Entity);
        const std::int32_t terrain = engine::SortingLayer::NameToID(DefineSortLayer::Terrain);
        const std::int32_t effect = engine::SortingLayer::NameToID(DefineSortLayer::Effect);
        c = Ids{entity, terrain, effect};
    }
    return *c;
}

}  // namespace

std::int32_t DefineSortLayer::IntEntity() {
    return Get().entity;
}
std::int32_t DefineSortLayer::IntTerrain() {
    return Get().terrain;
}
std::int32_t DefineSortLayer::IntEffect() {
    return Get().effect;
}

void DefineSortLayer::ResetForTests() {
    Cached().reset();
    // Back at 0, so the next read of each counter gives 1 again.
    entitySortingId = 0;
    terrainSortingId = 0;
    effectSortingId = 0;
}

}  // namespace Corvane
