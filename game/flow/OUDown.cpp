/*
 * Runs a two-stage timer in Update. Awake hides the sprite and outline, makes the body kinematic
 * and notes the real time; once displayTime has passed, one Update reveals the object and the next
 * pushes it and removes the component. shown_ marks which stage is due.
 */
#include "game/flow/OUDown.h"

#include <string>
#include "engine/core/ComponentRegistry.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "slicing/visuals/ColliderLineRenderer2D.h"

namespace game {

ENGINE_REGISTER_COMPONENT(OUDown);

void OUDown::Fields(engine::FieldVisitor& v) {
    v.Field("displayTime", displayTime);
    v.Field("downForce", downForce);
    v.Field("sr", sr);
    v.Field("c2d", c2d);
}

void OUDown::Awake() {
    createdAt_ = engine::Time::realtimeSinceStartup();
    if (!sr) sr = engine::Handle<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
    if (!c2d) c2d = engine::Handle<engine::Rigidbody2D>(GetComponent<engine::Rigidbody2D>());
    if (auto* s = sr.get()) s->SetEnabled(false);
    if (auto* body = c2d.get()) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    SetOutline(false);
}

void OUDown::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::A)) {
        Push();
        engine::Log::Info("OUDown: push of " + std::to_string(downForce));
    }
    // Tested before the timer, so the push waits for the Update after the one that made the body
    // dynamic; a kinematic body does not respond to forces.
    if (shown_) {
        // The frame after the drop began.
        Push();
        engine::GameObject::Destroy(this);
        return;
    }
    // With displayTime 2 and creation at 10, updates before 12 stop here.
    if (engine::Time::realtimeSinceStartup() - createdAt_ < displayTime) return;
    shown_ = true;
    if (auto* s = sr.get()) s->SetEnabled(true);
    SetOutline(true);
    if (auto* body = c2d.get()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
}

void OUDown::Push() {
    if (auto* body = c2d.get()) body->AddForce({0.0f, downForce}, engine::ForceMode2D::Impulse);
}

void OUDown::SetOutline(bool on) {
    if (auto* outline = GetComponent<slicing::ColliderLineRenderer2D>()) outline->SetEnabled(on);
}

}  // namespace game
