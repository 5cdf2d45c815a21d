#pragma once
// A plain object that takes part in a lifecycle its owner drives.

#include <string>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Corvane {

class QvBehaviour {
public:
    virtual ~QvBehaviour() = default;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    engine::Handle<engine::GameObject> sceneObject;
    engine::Handle<engine::Transform> transform;
    std::string name;
};

}  // namespace Corvane
