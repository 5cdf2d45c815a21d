#pragma once
// The layer filter of a slice-all operation: every layer, or the selected
// ones. An absent filter matches every object.

#include <cstdint>
#include <memory>
#include <vector>

namespace slicing {

enum class Slicing2DLayer : std::int32_t {
    Layer1 = 0,
    Layer2 = 1,
    Layer3 = 2,
    Layer4 = 3,
    Layer5 = 4,
    Layer6 = 5,
    Layer7 = 6,
    Layer8 = 7,
};

enum class Slice2DLayerType : std::int32_t { All = 0, Selected = 1 };

class Slice2DLayer {
public:
    Slice2DLayerType layer = Slice2DLayerType::All;
    std::vector<bool> layers = std::vector<bool>(8, false);

    static std::shared_ptr<Slice2DLayer> Create() { return std::make_shared<Slice2DLayer>(); }

    // Out of range: false (read) or nothing written, with an error line.
    bool GetLayerState(int id) const;
    void SetLayer(int id, bool value);
    // Ten flags, all false.
    void DisableLayers() { layers.assign(10, false); }
    void SetLayerType(Slice2DLayerType type) { layer = type; }
    Slice2DLayerType GetLayerType() const { return layer; }
};

using Slice2DLayerPtr = std::shared_ptr<Slice2DLayer>;

}  // namespace slicing
