#pragma once
// The lines of a slice path as particles that fly for two seconds of real
// time, then leave with their object.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "geometry/shapes/Vector2D.h"
#include "slicing/visuals/MaterialWrapper.h"
#include "slicing/visuals/ParticleLine.h"

namespace engine {
class Mesh;
}

namespace slicing {

class Zed2AParticles : public engine::Component {
    ENGINE_COMPONENT(Zed2AParticles)
public:
    // Name of the created object and how the lines are drawn (configuration).
    static inline std::string objectName = "Slice Particles";
    static inline float lineWidth = 0.3f;

    std::vector<ParticleLine> lines;

    // A new object with one line per segment of the open path `slice`
    // (world space) and a destroy timer.
    static Zed2AParticles* CreateSliceParticles(const geometry::PointList& slice);

    // One render pass a frame: every line advances one step and is drawn.
    void LateUpdate() override;

private:
    std::shared_ptr<engine::Mesh> mesh;
    MaterialWrapper material;
};

}  // namespace slicing
