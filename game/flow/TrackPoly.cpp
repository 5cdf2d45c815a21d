/*
 * Takes pieces out of play when they touch the track. Both collision callbacks feed Take, which
 * turns away objects already riding, objects without a SliceItem and bodies beyond the track's
 * ends. What remains is marked dead, handed to the grinder and given a TrashItem that carries it
 * off.
 */
#include "game/flow/TrackPoly.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "game/flow/GameLayers.h"
#include "game/flow/Grinder.h"
#include "game/flow/SliceItem.h"
#include "game/flow/TrashItem.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TrackPoly);

void TrackPoly::Fields(engine::FieldVisitor& v) {
    v.Field("speed", speed);
}

void TrackPoly::Awake() {
    instance_ = engine::Handle<TrackPoly>(this);
    if (const int layer = GameLayers::Get(GameLayers::kTrack); layer >= 0) gameObject()->SetLayer(layer);
}

void TrackPoly::OnDestroy() {
    // A later Awake may have put another track in the shared handle, which must then be left
    // alone.
    if (instance_.get() == this) instance_.reset();
}

void TrackPoly::OnCollisionEnter2D(const engine::Collision2D& collision) {
    Take(collision);
}

void TrackPoly::OnCollisionStay2D(const engine::Collision2D& collision) {
    // A piece that Over refused on entry is tested again while contact lasts.
    Take(collision);
}

bool TrackPoly::Over(const engine::Rigidbody2D& body) const {
    const auto* box = gameObject()->GetComponent<engine::BoxCollider2D>();
    if (!box) return true;
    const engine::Vector2 at = body.worldCenterOfMass();
    const engine::Vector3 local = transform()->InverseTransformPoint(engine::Vector3(at.x, at.y, 0));
    // Only local x counts: with offset 0 and width 8, -4 to 4 is over the track, ends included.
    return std::abs(local.x - box->offset().x) <= box->size().x * 0.5f;
}

void TrackPoly::Take(const engine::Collision2D& collision) {
    engine::GameObject* object = collision.gameObject;
    // The TrashItem added below also marks the piece as taken, so further contacts do not recover
    // it twice.
    if (!object || object->GetComponent<TrashItem>()) return;
    SliceItem* item = object->GetComponent<SliceItem>();
    if (!item) return;
    if (collision.rigidbody && !Over(*collision.rigidbody)) return;
    item->isDead = true;
    Grinder* grinder = Grinder::Find();
    if (grinder) grinder->JiaRecoveryGO(*object);
    TrashItem* rider = object->AddComponent<TrashItem>();
    if (grinder && !grinder->trackPos.empty()) rider->endPoint = grinder->trackPos.front();
    rider->speed = speed;
}

}  // namespace game
