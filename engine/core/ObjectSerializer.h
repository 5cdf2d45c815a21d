#pragma once
// Scene objects to and from JSON, and cloning, all through the components'
// one field declaration.
//
// Object JSON:
//   { "name": "Box", "tag": "Untagged", "layer": 0, "active": true, "id": 3,
//     "position": [x, y, z], "rotation": [ex, ey, ez], "scale": [x, y, z],
//     "components": [ { "type": "SpriteRenderer", "enabled": true, ...fields } ],
//                   ("type" and "enabled" are the entry's own keys, never fields)
//     "children": [ ...objects ],
//     "prefab": "prefabs/Box" }          // optional: start from a prefab
// References are {"ref": id} to an object of the same file (the id's
// component of the field's type for component fields); assets are paths.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Math.h"

namespace engine {

class GameObject;
class Transform;

class ObjectSerializer {
public:
    // Builds objects from a JSON array (or one object) into the active
    // scene, under `parent` if given. Errors are logged; a bad entry is
    // skipped, never a crash. Returns the root objects made.
    static std::vector<GameObject*> Load(const nlohmann::json& objects, Transform* parent = nullptr);
    // Writes an object and its children.
    static nlohmann::json Snapshot(const GameObject& root);
    // Copies `original` and its children; references inside the tree point
    // to the copy, references outside it are kept. The copy's root gets the
    // world pose given (if any) before its components wake.
    static GameObject* Clone(const GameObject& original, Transform* parent, const Vector3* position,
                             const Quaternion* rotation);
};

}  // namespace engine
