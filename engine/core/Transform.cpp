/*
 * Keeps local position, rotation and scale as the source of truth and derives world values from
 * them through the parent chain. Setters write a local value and mark the whole subtree dirty; the
 * world matrix is rebuilt when next asked for. World setters convert into the parent's space and
 * then use the local setters. Parent and child links are plain pointers kept in step by SetParent.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TextTools.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Transform);

void Transform::Fields(FieldVisitor& v) {
    v.Field("localPosition", localPosition_);
    v.Field("localRotation", localRotation_);
    v.Field("localScale", localScale_);
    // The visitor gets references and may have written through them, bypassing the setters, so the
    // cached matrix can no longer be relied on.
    MarkDirty();
}

// Does not stop at a node that is already dirty, so hasChanged is raised again throughout the
// subtree even if a reader has cleared it since the last change. The cost grows with the number of
// descendants.
void Transform::MarkDirty() {
    dirty_ = true;
    hasChanged = true;
    for (Transform* c : children_) c->MarkDirty();
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const Quaternion& q) {
    // Rotations are kept at unit length, so scaled input cannot leak into the matrix.
    localRotation_ = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    // A clean node does not look at its parents, so this cache holds only if a change to a parent
    // has marked its descendants dirty.
    if (dirty_) {
        Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(Matrix4x4(1.0f), localScale_);
        // The recursion refreshes dirty ancestors first. The local matrix scales, then rotates,
        // then translates a point.
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

Vector3 Transform::position() const {
    return Vector3(localToWorldMatrix()[3]);
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    // Each ancestor multiplies from the left, giving root * ... * parent * local. Scales take no
    // part, unlike in the matrix.
    for (Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
    return q;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

void Transform::SetPosition(const Vector3& p) {
    // Position is stored in the parent's space, so the world point is first taken back through the
    // ancestors.
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(localToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    // Inverse of translate * rotate * scale, without a general matrix
    // inverse, so zero scales give zeros instead of NaNs.
    Vector3 local = parent_ ? parent_->InverseTransformPoint(p) : p;
    // The recursion has already undone the ancestors. With position 1, no rotation and scale 2, a
    // parent-space 7 becomes (7 - 1) / 2 = 3.
    local = glm::inverse(localRotation_) * (local - localPosition_);
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(local.x, localScale_.x), div(local.y, localScale_.y), div(local.z, localScale_.z)};
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    // With w = 0 the translation drops out, while rotation and scale still apply.
    return Vector3(localToWorldMatrix() * Vector4(v, 0.0f));
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    Vector3 local = parent_ ? parent_->InverseTransformVector(v) : v;
    local = glm::inverse(localRotation_) * local;
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(local.x, localScale_.x), div(local.y, localScale_.y), div(local.z, localScale_.z)};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Walking up from the new parent catches both this object and its descendants before a link is
    // touched; a cycle would make the parent loops endless.
    for (Transform* p = newParent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("SetParent: an object cannot become its own descendant");
            return;
        }
    }
    GameObject* go = gameObject();
    // The active state and world pose must be read before relinking, since they depend on the old
    // parent.
    const bool wasActive = go->activeInHierarchy();
    const Vector3 wp = position();
    const Quaternion wr = rotation();
    const Vector3 ws = lossyScale();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
        GameObject::MoveToScene(go, parent_->gameObject()->scene_);
    }
    if (worldPositionStays) {
        // With the new parent linked, the setters solve for local values that give the old world
        // pose.
        SetRotation(wr);
        SetPosition(wp);
        const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1.0f);
        // Under a parent scale of 0 the world scale cannot be reproduced, so the old value becomes
        // the local one. Otherwise world scale 6 under parent scale 2 gives 3.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        SetLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
    }
    // Needed when the local values are kept: no setter ran, yet the world pose may differ.
    MarkDirty();
    go->PropagateActive(wasActive);
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    // Takes the first child of that name at each level and does not backtrack: if two children are
    // called "a" and just the second has a "b", "a/b" gives null. An empty path looks for a child
    // with an empty name.
    for (const std::string& part : Split(path, '/')) {
        if (!cur) break;
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        int i = 0;
        // A root has no sibling list of its own, so its place among the scene's roots is counted;
        // without a scene the answer is 0.
        if (Scene* s = gameObject()->scene())
            for (GameObject* g : s->GetRootGameObjects()) {
                if (g == gameObject()) return i;
                ++i;
            }
        return 0;
    }
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // The index applies to the list after removal: moving a to 1 in a, b, c gives b, a, c.
    // Clamping also lets SetAsLastSibling pass the old size, one past the last valid place.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

}  // namespace engine
