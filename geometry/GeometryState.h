#pragma once
// The geometry's process-wide values all sit where callers set them (the
// warning switch, the slicers' precisions, the circle step count, the free-hand
// mode, the settings profile and the statistics); this puts them back at their
// start. The engine's reset calls it, after the subsystems built on geometry.

namespace geometry {

void ResetState();

}  // namespace geometry
