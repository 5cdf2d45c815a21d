/*
 * Keeps one process-wide table of layer names and converts between names, indices and bit masks.
 * Lookups scan the table, so a rename affects later calls but not masks already computed.
 */
#include "engine/physics2d/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::array<std::string, LayerMask::kLayerCount> DefaultNames() {
    // Slots not assigned below, such as 3, stay empty and count as unnamed.
    std::array<std::string, LayerMask::kLayerCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
}

std::array<std::string, LayerMask::kLayerCount>& Names() {
    // Built on first use, so callers running during static initialization still find the default
    // names.
    static std::array<std::string, LayerMask::kLayerCount> names = DefaultNames();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    // Without this test an empty name would match the first unnamed slot.
    if (name.empty()) return -1;
    const auto& names = Names();
    // If two layers share a name, the lowest index wins.
    for (int i = 0; i < kLayerCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
    int mask = 0;
    for (const auto& n : names) {
        const int layer = NameToLayer(n);
        // "Default" and "Water" with the default names give 1 | 16 = 17.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Errorf("LayerMask: layer {} is out of range 0..31", layer);
        return;
    }
    Names()[layer] = name;
}

void LayerMask::ResetNames() {
    Names() = DefaultNames();
}

}  // namespace engine
