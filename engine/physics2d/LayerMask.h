#pragma once
// The 32 named layers of scene objects and masks over them.

#include <initializer_list>
#include <string>

namespace engine {

struct LayerMask {
    static constexpr int kLayerCount = 32;

    int value = 0;

    LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    operator int() const { return value; }

    // The layer's index, or -1 for an unknown or empty name.
    static int NameToLayer(const std::string& name);
    // The layer's name; empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string> names);
    // Names a layer (settings files); out-of-range layers are refused.
    static void SetLayerName(int layer, const std::string& name);
    // Back to the built-in names (the engine's reset).
    static void ResetNames();
};

}  // namespace engine
