/*
 * Rebuilds an object's components and body state on a piece cut from it. Copy walks the origin's
 * components, pairs the k-th copied one of a type with the k-th on the piece, copies the fields
 * over and sets the enabled flags in a second pass. CopyRigidbody2D is separate: it transfers
 * motion and settings and, on request, scales the mass by area. The working lists come from a
 * static pool that is used without locking, so copies have to stay on one thread.
 */
#include "slicing/object/ComponentCopier.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "slicing/object/Dezera2R.h"

namespace slicing {

using engine::Component;

namespace {

bool Skipped(const Dezera2R& origin, std::string_view name) {
    if (std::find(ComponentCopier::skipList.begin(), ComponentCopier::skipList.end(), name) !=
        ComponentCopier::skipList.end())
        return true;
    // A Sprite object skips the sprite renderer but not the animator; a SpriteAnimation object
    // skips both.
    const auto type = origin.textureType;
    if ((type == Dezera2R::TextureType::Sprite || type == Dezera2R::TextureType::SpriteAnimation) &&
        name == ComponentCopier::spriteRendererTypeName)
        return true;
    return type == Dezera2R::TextureType::SpriteAnimation && name == ComponentCopier::spriteAnimationTypeName;
}

// The piece's k-th component of `typeName`, added when it has fewer (a
// component that another one added on waking is used, not doubled).
Component* Nth(engine::GameObject& piece, std::string_view typeName, int k) {
    int seen = 0;
    // seen++ comes last in the condition, so only live components of this type are counted. With k
    // = 1 and a single match, seen goes from 0 to 1, nothing is returned and a second component is
    // added.
    for (const auto& c : piece.components())
        if (c->TypeName() == typeName && !c->IsDestroying() && seen++ == k) return c.get();
    return piece.AddComponentByName(std::string(typeName));
}

// How many components of each type name were copied so far.
class TypeCounts {
public:
    // Answers how often this name was asked for since the last Clear: 0, then 1, then 2.
    int Next(std::string_view name) {
        for (auto& [seen, count] : counts_)
            if (seen == name) return count++;
        counts_.emplace_back(name, 1);
        return 0;
    }
    void Clear() { counts_.clear(); }

private:
    std::vector<std::pair<std::string_view, int>> counts_;
};

// Lists kept between copies so that copying allocates nothing once warm; a
// copy made inside a copy (from a listener) takes lists of its own.
struct CopyScratch {
    TypeCounts counts;
    std::vector<Component*> originBehaviours, pieceBehaviours;
};

// Takes a CopyScratch out of the pool and puts it back when destroyed. A nested copy cannot find
// the one in use and takes or makes another, so the outer copy's counts and lists stay untouched.
class ScratchLease {
public:
    ScratchLease() {
        if (!spare().empty()) {
            scratch_ = std::move(spare().back());
            spare().pop_back();
        } else {
            scratch_ = std::make_unique<CopyScratch>();
        }
        // Counts left by the previous copy would make Next start above 0, and Nth would then add
        // surplus components.
        scratch_->counts.Clear();
    }
    ~ScratchLease() { spare().push_back(std::move(scratch_)); }
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;
    CopyScratch& operator*() { return *scratch_; }

private:
    static std::vector<std::unique_ptr<CopyScratch>>& spare() {
        static std::vector<std::unique_ptr<CopyScratch>> lists;
        return lists;
    }
    std::unique_ptr<CopyScratch> scratch_;
};

}  // namespace

void ComponentCopier::Copy(const Dezera2R& origin, engine::GameObject& piece) {
    const engine::GameObject& source = *origin.gameObject();
    ScratchLease lease;
    CopyScratch& scratch = *lease;
    for (const auto& c : source.components()) {
        if (!c || c->IsDestroying() || c.get() == source.transform()) continue;
        const std::string_view name = c->TypeName();
        if (Skipped(origin, name)) continue;
        Component* copy = Nth(piece, name, scratch.counts.Next(name));
        if (!copy) continue;
        engine::ObjectSerializer::CopyFields(*c, *copy);
        // Called after the fields are copied, so the hook finds the origin's settings in place.
        copy->OnCloned(*c);
    }
    // Gathered after the loop above, so that the components it added to the piece get their flags
    // too.
    source.GetComponentsInChildren<Component>(scratch.originBehaviours, true);
    piece.GetComponentsInChildren<Component>(scratch.pieceBehaviours, true);
    for (Component* mine : scratch.pieceBehaviours) {
        if (!mine->CanDisable()) continue;
        for (Component* theirs : scratch.originBehaviours) {
            if (std::string_view(theirs->TypeName()) != mine->TypeName()) continue;
            mine->SetEnabled(theirs->enabled());
            break;
        }
    }
}

void ComponentCopier::CopyRigidbody2D(engine::Rigidbody2D* originBody, Dezera2R& piece,
                                      const geometry::Polygon2D& piecePolygon, double originArea) {
    if (!originBody || originBody->IsDestroying()) return;
    engine::Rigidbody2D* body = piece.GetRigibody();
    if (!body) {
        engine::Log::Errorf("piece \"{}\" has no rigid body to continue its origin's motion", piece.name());
        return;
    }
    body->SetPosition(originBody->position());
    body->SetBodyType(originBody->bodyType());
    body->SetVelocity(originBody->velocity());
    body->SetDrag(originBody->drag());
    body->SetAngularVelocity(originBody->angularVelocity());
    body->SetAngularDrag(originBody->angularDrag());
    body->SetConstraints(originBody->constraints());
    body->SetGravityScale(originBody->gravityScale());
    body->SetCollisionDetectionMode(originBody->collisionDetectionMode());
    body->SetSharedMaterial(originBody->sharedMaterial());
    const float originMass = originBody->mass();
    if (!piece.recalculateMass) {
        body->SetMass(originMass);
        return;
    }
    // Measured in the piece's local space, so originArea has to be a local area as well for the
    // ratio to hold.
    const double pieceArea = piecePolygon.ToLocalSpace(*piece.transform())->GetArea();
    // The negated comparison also catches NaN, along with zero and negative areas, before the
    // division.
    if (!(originArea > 0.0) || !std::isfinite(originArea) || !std::isfinite(pieceArea)) {
        engine::Log::Errorf("piece \"{}\": origin area {} cannot scale the mass; the origin's mass is kept",
                            piece.name(), originArea);
        body->SetMass(originMass);
        return;
    }
    // A piece of area 3 from an origin of area 12 has a share of 0.25, so an origin mass of 8
    // becomes 2.
    const float share = static_cast<float>(static_cast<double>(static_cast<float>(pieceArea)) / originArea);
    body->SetMass(originMass * share);
}

}  // namespace slicing
