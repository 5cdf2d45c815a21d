/*
 * Keeps a collider's Box2D fixtures in step with its settings, its transform and the nearest
 * Rigidbody2D at or above it. Changes to the shape set a dirty flag, and Sync later picks the
 * target body, works out the collider-to-body transform and compares both with the copies kept
 * from the last build. A difference leads to Rebuild, which replaces the fixtures; otherwise the
 * layer and material are updated in place. Queries such as bounds and OverlapPoint sync the
 * physics state first, so they see pending changes.
 */
#include "engine/physics2d/Collider2D.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/PhysicsMaterial2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/internal/Physics2DState.h"

namespace engine {

double Affine2D::MaxScale() const {
    // The matrix columns are the images of the unit x and y axes, so their lengths are the two
    // axis scales.
    return std::max(glm::length(linear[0]), glm::length(linear[1]));
}

bool Affine2D::NearlyEquals(const Affine2D& o) const {
    // A tolerance is needed because the transform is recomputed at each sync; an exact comparison
    // would rebuild fixtures over rounding noise.
    constexpr double eps = 1e-7;
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r)
            if (std::fabs(linear[c][r] - o.linear[c][r]) > eps) return false;
    return std::fabs(translation.x - o.translation.x) <= eps &&
           std::fabs(translation.y - o.translation.y) <= eps;
}

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() = default;

void Collider2D::Fields(FieldVisitor& v) {
    v.Field("isTrigger", isTrigger_);
    v.Field("sharedMaterial", sharedMaterial_);
    v.Field("offset", offset_);
    v.Field("density", density_);
    if (!IsFinite(offset_)) {
        Log::Errorf("{} on \"{}\": offset must be finite", TypeName(), name());
        offset_ = Vector2(0.0f);
    }
    if (!std::isfinite(density_) || density_ < 0.0f) density_ = 1.0f;
    // The visitor can write the fields directly, bypassing the setters, so the shapes are assumed
    // stale.
    shapeDirty_ = true;
}

void Collider2D::OnEnable() {
    auto& s = Physics2D::Get().state();
    // The search keeps a collider from being listed, and so handled, twice.
    if (std::find(s.colliders.begin(), s.colliders.end(), this) == s.colliders.end())
        s.colliders.push_back(this);
    shapeDirty_ = true;
}

void Collider2D::OnDisable() {
    auto* s = FindPhysicsState();
    if (!s) return;
    // Fixtures go before the static body: destroying a b2Body frees its fixtures, which would
    // leave fixtures_ full of dangling pointers.
    DestroyFixtures();
    if (ownBody_) {
        s->world.DestroyBody(ownBody_);
        ownBody_ = nullptr;
    }
    std::erase(s->colliders, this);
    s->DeliverExitsFor(this);
}

void Collider2D::SetIsTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    // Box2D can switch the sensor flag on a live fixture, so no rebuild is needed.
    for (b2Fixture* f : fixtures_) f->SetSensor(on);
}

void Collider2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> m) {
    sharedMaterial_ = std::move(m);
    ApplyMaterial();
}

void Collider2D::SetOffset(const Vector2& o) {
    if (!IsFinite(o)) {
        Log::Errorf("{} on \"{}\": offset must be finite", TypeName(), name());
        return;
    }
    offset_ = o;
    shapeDirty_ = true;
}

void Collider2D::SetDensity(float d) {
    if (!std::isfinite(d) || d < 0.0f) {
        Log::Errorf("{} on \"{}\": density must be finite and not negative", TypeName(), name());
        return;
    }
    density_ = d;
    if (attachedRb_) attachedRb_->MarkMassDirty();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // attachedRb_ alone is not enough: Sync also sets it when that body is switched off and the
    // collider has no fixtures. Being on ownBody_ means the collider is static.
    return attachedTo_ && attachedTo_ != ownBody_ ? attachedRb_ : nullptr;
}

int Collider2D::shapeCount() const {
    if (auto* s = FindPhysicsState()) s->Sync();
    return static_cast<int>(fixtures_.size());
}

bool Collider2D::OverlapPoint(const Vector2& worldPoint) const {
    if (auto* s = FindPhysicsState()) s->Sync();
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint(ToB2(worldPoint))) return true;
    return false;
}

bool Collider2D::IsTouching(const Collider2D* other) const {
    if (!other) return false;
    for (b2Fixture* f : fixtures_)
        for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
            // The list belongs to the whole body, so it also holds contacts of other colliders on
            // it, and pairs whose boxes merely overlap. Hence the touching test and the check that
            // f is one side; f may be either A or B.
            b2Contact* c = e->contact;
            if (!c->IsTouching()) continue;
            if (c->GetFixtureA() == f && Physics2D::State::ColliderOf(c->GetFixtureB()) == other) return true;
            if (c->GetFixtureB() == f && Physics2D::State::ColliderOf(c->GetFixtureA()) == other) return true;
        }
    return false;
}

Bounds Collider2D::bounds() const {
    Bounds b;
    if (auto* s = FindPhysicsState()) s->Sync();
    bool any = false;
    for (b2Fixture* f : fixtures_) {
        const b2Transform& xf = f->GetBody()->GetTransform();
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, xf, i);
            const Vector3 lo(box.lowerBound.x, box.lowerBound.y, 0),
                hi(box.upperBound.x, box.upperBound.y, 0);
            // The first box replaces the default bounds; encapsulating it instead would drag the
            // default value into the result.
            if (!any) {
                b.SetMinMax(lo, hi);
                any = true;
            } else {
                b.Encapsulate(lo);
                b.Encapsulate(hi);
            }
        }
    }
    return b;
}

// Maps collider-local points to the world, then undoes the frame's position and rotation. For a
// frame at (3, 0) turned by 90 degrees and a collider at (3, 2), the difference (0, 2) becomes the
// translation (2, 0). Scale is not undone, as a Box2D body has none; it stays in the linear part
// and ends up in the shapes.
Affine2D Collider2D::ComputeToBody(const Transform* frame) const {
    const Matrix4x4& m = transform()->localToWorldMatrix();
    const Vector2 fp = FramePositionOf(frame);
    const double a = FrameAngleOf(frame);
    const glm::dmat2 inv(std::cos(a), -std::sin(a), std::sin(a), std::cos(a));  // rotation by -a
    Affine2D out;
    const glm::dmat2 lin(m[0][0], m[0][1], m[1][0], m[1][1]);
    out.linear = inv * lin;
    out.translation = inv * (glm::dvec2(m[3][0], m[3][1]) - glm::dvec2(fp));
    return out;
}

void Collider2D::Sync() {
    auto* s = FindPhysicsState();
    if (!s || !gameObject()) return;
    // The nearest body on this object or a parent.
    Rigidbody2D* rb = nullptr;
    for (Transform* t = transform(); t && !rb; t = t->parent())
        if (auto* r = t->gameObject()->GetComponent<Rigidbody2D>()) rb = r;
    if (rb && !rb->body_) {
        // Its body is off: so is this collider.
        if (!fixtures_.empty()) DestroyFixtures();
        // Assigned after DestroyFixtures, which still needs the former value to mark the right
        // body's mass dirty.
        attachedRb_ = rb;
        return;
    }
    b2Body* target = nullptr;
    const Transform* frame = nullptr;
    if (rb) {
        // A Rigidbody2D has appeared above a collider that was static. DestroyFixtures also clears
        // attachedTo_, which forces the rebuild below.
        if (ownBody_) {
            DestroyFixtures();
            s->world.DestroyBody(ownBody_);
            ownBody_ = nullptr;
        }
        target = rb->body_;
        frame = rb->transform();
    } else {
        frame = transform();
        const Vector3 p = transform()->position();
        const Quaternion q = transform()->rotation();
        if (!ownBody_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = ToB2(FramePositionOf(frame));
            def.angle = FrameAngleOf(frame);
            ownBody_ = s->world.CreateBody(&def);
            keptPosition_ = p;
            // The static body is moved just when the transform has changed. Its frame moves along
            // with the collider, so a plain move leaves toBody alone and keeps the fixtures.
            keptRotation_ = q;
        } else if (p != keptPosition_ || q != keptRotation_) {
            ownBody_->SetTransform(ToB2(FramePositionOf(frame)), FrameAngleOf(frame));
            keptPosition_ = p;
            keptRotation_ = q;
        }
        target = ownBody_;
    }
    const Affine2D toBody = ComputeToBody(frame);
    // A scale change sets no flag but shows up in toBody, whereas a collider travelling with its
    // body keeps the same toBody and costs no rebuild.
    if (shapeDirty_ || attachedTo_ != target || attachedRb_ != rb || !toBody.NearlyEquals(keptToBody_)) {
        Rebuild(target, rb, toBody);
        return;
    }
    const int layer = Physics2D::State::LayerOf(this);
    if (layer != keptLayer_) {
        keptLayer_ = layer;
        // Refilter makes Box2D reconsider existing contacts under the new layer without recreating
        // the fixtures.
        for (b2Fixture* f : fixtures_) f->Refilter();
    }
    // Run on each sync that does not rebuild, because a shared material's values can change
    // without passing through this collider.
    ApplyMaterial();
}

void Collider2D::Rebuild(b2Body* target, Rigidbody2D* rb, const Affine2D& toBody) {
    // Must come before attachedRb_ is replaced, so that the body losing the fixtures is the one
    // marked.
    DestroyFixtures();
    if (attachedRb_ && attachedRb_ != rb) attachedRb_->MarkMassDirty();
    attachedRb_ = rb;
    attachedTo_ = target;
    // The kept state is stored before any shape is built, so a collider that yields no shapes is
    // not rebuilt at each sync.
    keptToBody_ = toBody;
    keptLayer_ = Physics2D::State::LayerOf(this);
    shapeDirty_ = false;
    if (rb) rb->MarkMassDirty();

    std::vector<Shape2D> shapes;
    BuildShapes(toBody, shapes);
    const PhysicsMaterial2D* mat = sharedMaterial_.get();
    // The collider's own material wins, then the body's, then the defaults 0.4 and 0.
    // ApplyMaterial must follow the same order, or it would undo this choice at the next sync.
    if (!mat && rb) mat = rb->sharedMaterial().get();
    const float friction = mat ? mat->friction : 0.4f;
    const float bounciness = mat ? mat->bounciness : 0.0f;
    // The unclamped values are kept, since ApplyMaterial compares against unclamped ones;
    // negatives are raised to 0 just for the fixtures.
    keptFriction_ = friction;
    keptBounciness_ = bounciness;

    b2FixtureDef def;
    def.isSensor = isTrigger_;
    def.friction = std::max(friction, 0.0f);
    def.restitution = std::max(bounciness, 0.0f);
    def.density = rb && rb->useAutoMass() ? density_ : 1.0f;
    // The fixture carries a raw pointer to this collider, so it must not outlive it.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    for (const Shape2D& sh : shapes) {
        switch (sh.kind) {
            case Shape2D::Kind::Polygon: {
                // Box2D polygons take 3 to b2_maxPolygonVertices points; a shape outside that
                // range is skipped silently.
                if (sh.points.size() < 3 || sh.points.size() > b2_maxPolygonVertices) break;
                std::vector<b2Vec2> v;
                for (const Vector2& p : sh.points) v.push_back(ToB2(p));
                b2PolygonShape poly;
                poly.Set(v.data(), static_cast<int32>(v.size()));
                // CreateFixture clones the shape, so pointing at a local is enough; def.shape is
                // set again before each further use.
                def.shape = &poly;
                fixtures_.push_back(target->CreateFixture(&def));
                break;
            }
            case Shape2D::Kind::Circle: {
                if (!(sh.radius > 0.0f) || !IsFinite(sh.center)) break;
                b2CircleShape circle;
                circle.m_p = ToB2(sh.center);
                circle.m_radius = sh.radius;
                def.shape = &circle;
                fixtures_.push_back(target->CreateFixture(&def));
                break;
            }
            case Shape2D::Kind::Edge: {
                if (sh.points.size() != 2) break;
                b2EdgeShape edge;
                // Two-sided edges collide from either side, so the order of the two ends does not
                // matter.
                edge.SetTwoSided(ToB2(sh.points[0]), ToB2(sh.points[1]));
                def.shape = &edge;
                fixtures_.push_back(target->CreateFixture(&def));
                break;
            }
        }
    }
}

void Collider2D::DestroyFixtures() {
    if (fixtures_.empty()) {
        attachedTo_ = nullptr;
        return;
    }
    // The list is emptied first because DestroyFixture can fire end-contact callbacks, and code
    // run from them must not find half-destroyed fixtures here.
    auto fixtures = std::move(fixtures_);
    fixtures_.clear();
    if (attachedRb_) attachedRb_->MarkMassDirty();
    for (b2Fixture* f : fixtures) f->GetBody()->DestroyFixture(f);
    attachedTo_ = nullptr;
}

void Collider2D::ForgetFixtures() {
    // The pointers are dropped without being followed, as their memory is already gone. The dirty
    // flag makes the next sync that finds a body build new ones.
    fixtures_.clear();
    attachedTo_ = nullptr;
    shapeDirty_ = true;
}

void Collider2D::ApplyMaterial() {
    const PhysicsMaterial2D* mat = sharedMaterial_.get();
    if (!mat && attachedRigidbody()) mat = attachedRigidbody()->sharedMaterial().get();
    const float friction = mat ? mat->friction : 0.4f;
    const float bounciness = mat ? mat->bounciness : 0.0f;
    if (friction == keptFriction_ && bounciness == keptBounciness_) return;
    keptFriction_ = friction;
    keptBounciness_ = bounciness;
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(std::max(friction, 0.0f));
        f->SetRestitution(std::max(bounciness, 0.0f));
    }
}

}  // namespace engine
