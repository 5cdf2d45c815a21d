#pragma once
// The warning switch of the slicing engine: while it is on, the slicing
// code writes its warnings to the engine's log.

#include <string_view>

namespace geometry {

class Dezera2RStaticFlag {
public:
    static inline bool debugWarnings = true;

    // Writes `text` as a warning when debugWarnings is on.
    static void Warning(std::string_view text);
};

}  // namespace geometry
