#include "slicing/object/ComponentCopier.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "slicing/object/Dezera2R.h"

namespace slicing {

using engine::Component;

namespace {

bool Skipped(const Dezera2R& origin, const std::string& name) {
    if (std::find(ComponentCopier::skipList.begin(), ComponentCopier::skipList.end(), name) !=
        ComponentCopier::skipList.end())
        return true;
    const auto type = origin.textureType;
    if ((type == Dezera2R::TextureType::Sprite || type == Dezera2R::TextureType::SpriteAnimation) &&
        name == ComponentCopier::spriteRendererTypeName)
        return true;
    return type == Dezera2R::TextureType::SpriteAnimation && name == ComponentCopier::spriteAnimationTypeName;
}

// The piece's k-th component of `typeName`, added when it has fewer (a
// component that another one added on waking is used, not doubled).
Component* Nth(engine::GameObject& piece, const std::string& typeName, int k) {
    int seen = 0;
    for (const auto& c : piece.components())
        if (c->TypeName() == typeName && !c->IsDestroying() && seen++ == k) return c.get();
    return piece.AddComponentByName(typeName);
}

}  // namespace

void ComponentCopier::Copy(const Dezera2R& origin, engine::GameObject& piece) {
    const engine::GameObject& source = *origin.gameObject();
    std::map<std::string, int> counts;
    for (const auto& c : source.components()) {
        if (!c || c->IsDestroying() || c.get() == source.transform()) continue;
        const std::string name = c->TypeName();
        if (Skipped(origin, name)) continue;
        Component* copy = Nth(piece, name, counts[name]++);
        if (!copy) continue;
        engine::ObjectSerializer::CopyFields(*c, *copy);
        copy->OnCloned(*c);
    }
    std::vector<Component*> originBehaviours = source.GetComponentsInChildren<Component>(true);
    for (Component* mine : piece.GetComponentsInChildren<Component>(true)) {
        if (!mine->CanDisable()) continue;
        for (Component* theirs : originBehaviours) {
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
    const double pieceArea = piecePolygon.ToLocalSpace(*piece.transform())->GetArea();
    if (!(originArea > 0.0) || !std::isfinite(originArea) || !std::isfinite(pieceArea)) {
        engine::Log::Errorf("piece \"{}\": origin area {} cannot scale the mass; the origin's mass is kept",
                            piece.name(), originArea);
        body->SetMass(originMass);
        return;
    }
    const float share = static_cast<float>(static_cast<double>(static_cast<float>(pieceArea)) / originArea);
    body->SetMass(originMass * share);
}

}  // namespace slicing
