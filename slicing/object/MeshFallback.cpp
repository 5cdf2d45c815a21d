/*
 * Runs a caller's mesh build, catches the standard exceptions it throws and, for Advanced alone,
 * runs it a second time with ear clipping. The callback must therefore bear being called twice.
 */
#include "slicing/object/MeshFallback.h"

#include <exception>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "geometry/Dezera2RStaticFlag.h"

namespace slicing {

using Triangulation = geometry::PolygonTriangulator2D::Triangulation;

std::shared_ptr<engine::Mesh> BuildMeshWithFallback(const std::string& objectName,
                                                    Triangulation triangulation, const MeshBuild& build) {
    try {
        // Only an exception counts as failure: a null mesh is returned as it is, without a second
        // try.
        return build(triangulation);
    } catch (const std::exception& e) {
        if (triangulation != Triangulation::Advanced) {
            engine::Log::Errorf("mesh of \"{}\" failed: {}", objectName, e.what());
            return nullptr;
        }
        geometry::Dezera2RStaticFlag::Warning(
            fmt::format("triangulation of \"{}\" failed ({}); using ear clipping", objectName, e.what()));
    }
    // This is the last try: failing here gives null, so callers must test the result.
    try {
        return build(Triangulation::EarClippingWithHoles);
    } catch (const std::exception& e) {
        engine::Log::Errorf("mesh of \"{}\" failed: {}", objectName, e.what());
        return nullptr;
    }
}

}  // namespace slicing
