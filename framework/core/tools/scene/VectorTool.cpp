/*
 * Converts rectangles to their centres and lists of transforms to lists of positions.
 */
#include "framework/core/tools/scene/VectorTool.h"

#include "engine/core/Transform.h"

namespace Corvane {

engine::Vector3 VectorTool::ToV3(const engine::Rect& r) {
    // For x 10 and width 4 the centre is 10 + 2 = 12; z is 0.
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.0f};
}

engine::Vector2 VectorTool::ToV2(const engine::Rect& r) {
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

std::vector<engine::Vector3> VectorTool::GetVector3Ary(const std::vector<engine::Transform*>& tf,
                                                       Space space) {
    std::vector<engine::Vector3> out;
    out.reserve(tf.size());
    for (engine::Transform* t : tf) {
        if (!t) {
            // A null transform yields a zero vector, so out[i] still belongs to tf[i].
            out.emplace_back(0.0f);
            continue;
        }
        out.push_back(space == Space::Self ? t->localPosition() : t->position());
    }
    return out;
}

}  // namespace Corvane
