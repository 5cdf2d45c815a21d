#pragma once
// The copies of one template object: an idle queue of inactive copies ready
// for reuse, the copies handed out again from it, and the ids of every copy
// it ever made.

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"

namespace Torvik::Bramble::Platform {

class TemplatePoolStack {
public:
    // Copies are named "<template name>#<number>".
    static constexpr const char* kCopyNameFormat = "{}#{}";

    TemplatePoolStack(engine::GameObject* tmpl, engine::Transform* parent) : tmpl(tmpl), parent(parent) {}

    // An idle copy (moved to `position` and `rotation`, activated), or a new
    // one there; null when the template is gone.
    engine::GameObject* Spawn(const engine::Vector3& position, const engine::Quaternion& rotation);
    // Deactivates `obj` and puts it at the end of the idle queue.
    void Despawn(engine::GameObject* obj);
    // Whether this pool made the object with that instance id.
    bool Owns(std::uint64_t instanceId) const { return idSet.count(instanceId) > 0; }
    int IdleCount() const { return static_cast<int>(idleQueue.size()); }
    // Destroys the idle copies and those handed out again.
    void DestroyCopies();

private:
    int nextNumber = 1;
    std::deque<engine::Handle<engine::GameObject>> idleQueue;
    std::vector<engine::Handle<engine::GameObject>> liveList;
    std::unordered_set<std::uint64_t> idSet;
    engine::Handle<engine::GameObject> tmpl;
    engine::Handle<engine::Transform> parent;
};

}  // namespace Torvik::Bramble::Platform
