#pragma once
// Helpers over transform hierarchies.

#include <string>

namespace engine {
class Transform;
}

namespace Corvane {

class TransformTool {
public:
    // Destroys the scene object of every child (removed at the end of the frame).
    static void RemoveAllChildren(engine::Transform* parent);
    // Parents child under parent with a zero local position, unit scale and no rotation.
    static void AddChild(engine::Transform* parent, engine::Transform* child);
    // Depth-first, pre-order search by exact name, t itself first.
    static engine::Transform* RecursionSearch(engine::Transform* t, const std::string& name);
    // The first transform of the whole subtree (inactive ones and go included) with that name.
    static engine::Transform* FindEnd(engine::Transform* go, const std::string& name);
};

}  // namespace Corvane
