#pragma once
// The process-wide variant of the free-hand and cut slices. It is the
// sliceable object's setting (Dezera2R::SliceType, Dezera2R::complexSliceType);
// it lives here because the slicing algorithms below that object read it.

#include <cstdint>

namespace geometry {

enum class SliceType : std::int32_t {
    // Self-crossing paths, cuts within one hole and cuts inside are refused.
    Regular = 0,
    // All of them are allowed; loops drawn inside the material are punched out.
    CutInside = 1,
    // As CutInside, and material cut off at a hole is kept as a piece.
    KeepHolePieces = 2,
};

// Read during a slice: it must not change while one runs.
inline SliceType complexSliceType = SliceType::Regular;

}  // namespace geometry
