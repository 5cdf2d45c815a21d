#pragma once
// What the 2D and 3D physics share in telling components about contacts:
// the phases, and the call of one phase's handler on every component that
// hears a collider: those of its object, and of its body's object when
// that is another one.
//
//   NotifyContact(collider, phase, &Component::OnTriggerEnter2D,
//                 &Component::OnTriggerStay2D, &Component::OnTriggerExit2D, other);

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class GameObject;

enum class ContactPhase { Enter, Stay, Exit };

// The components of `own` and `body` (none for a null or dying object),
// taken before any handler runs, so a handler may add or remove some. The
// list is scratch kept across contacts; a delivery that a handler causes
// gets a list of its own.
class ContactReceivers {
public:
    ContactReceivers(GameObject* own, GameObject* body);
    ~ContactReceivers();
    ContactReceivers(const ContactReceivers&) = delete;
    ContactReceivers& operator=(const ContactReceivers&) = delete;

    const std::vector<std::weak_ptr<Component>>& items() const { return *list_; }

private:
    std::vector<std::weak_ptr<Component>>* list_;
};

template <class Arg>
void NotifyContact(GameObject* own, GameObject* body, ContactPhase phase, void (Component::*enter)(Arg),
                   void (Component::*stay)(Arg), void (Component::*exit)(Arg),
                   std::type_identity_t<Arg> arg) {
    const auto handler = phase == ContactPhase::Enter ? enter : phase == ContactPhase::Stay ? stay : exit;
    const ContactReceivers receivers(own, body);
    for (auto& w : receivers.items()) {
        auto c = w.lock();
        if (!c || c->IsDestroying()) continue;
        (c.get()->*handler)(arg);
    }
}

// The same for the components that hear `self`, a 2D or 3D collider.
template <class ColliderT, class Arg>
void NotifyContact(ColliderT* self, ContactPhase phase, void (Component::*enter)(Arg),
                   void (Component::*stay)(Arg), void (Component::*exit)(Arg),
                   std::type_identity_t<Arg> arg) {
    auto* body = self->attachedRigidbody();
    NotifyContact(self->gameObject(), body ? body->gameObject() : nullptr, phase, enter, stay, exit, arg);
}

}  // namespace engine
