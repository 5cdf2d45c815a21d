#pragma once
// Mesh building that never leaves a piece without a mesh because the
// triangulation library failed: a build that raises is warned about and
// made again with the ear clipper that keeps the holes.

#include <functional>
#include <memory>
#include <string>

#include "geometry/mesh/PolygonTriangulator2D.h"

namespace engine {
class Mesh;
}

namespace slicing {

using MeshBuild =
    std::function<std::shared_ptr<engine::Mesh>(geometry::PolygonTriangulator2D::Triangulation)>;

// Runs `build` with `triangulation`; on a failure of Advanced, once more
// with EarClippingWithHoles.
// `objectName` names the object in the log.
std::shared_ptr<engine::Mesh> BuildMeshWithFallback(
    const std::string& objectName, geometry::PolygonTriangulator2D::Triangulation triangulation,
    const MeshBuild& build);

}  // namespace slicing
