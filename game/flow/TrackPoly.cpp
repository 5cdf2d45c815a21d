#include "game/flow/TrackPoly.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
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
    if (instance_.get() == this) instance_.reset();
}

void TrackPoly::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* object = collision.gameObject;
    if (!object || object->GetComponent<TrashItem>()) return;
    SliceItem* item = object->GetComponent<SliceItem>();
    if (!item) return;
    item->isDead = true;
    Grinder* grinder = Grinder::Find();
    if (grinder) grinder->JiaRecoveryGO(*object);
    TrashItem* rider = object->AddComponent<TrashItem>();
    if (grinder && !grinder->trackPos.empty()) rider->endPoint = grinder->trackPos.front();
    rider->speed = speed;
}

}  // namespace game
