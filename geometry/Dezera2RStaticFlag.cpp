/*
 * Forwards warnings to the engine's log, reading the switch anew on each call.
 */
#include "geometry/Dezera2RStaticFlag.h"

#include "engine/core/Log.h"

namespace geometry {

void Dezera2RStaticFlag::Warning(std::string_view text) {
    if (debugWarnings) engine::Log::Warning(text);
}

}  // namespace geometry
