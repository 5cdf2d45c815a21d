#pragma once
// What the 2D and 3D physics share in telling components about contacts:
// the phases, and the call of one phase's handler on every component that
// hears a collider: those of its object, and of its body's object when
// that is another one.
//
//   NotifyContact(collider, phase, &Component::OnTriggerEnter2D,
//                 &Component::OnTriggerStay2D, &Component::OnTriggerExit2D, other);

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class GameObject;

enum class ContactPhase { Enter, Stay, Exit };

// The components of `own` and `body` (none for a null or dying object)
// whose class overrides the handler `bit` (a ContactHandlerBit), taken
// before any handler runs, so a handler may add or remove some. The list
// is scratch kept across contacts; a delivery that a handler causes gets a
// list of its own.
class ContactReceivers {
public:
    ContactReceivers(GameObject* own, GameObject* body, std::uint16_t bit);
    ~ContactReceivers();
    ContactReceivers(const ContactReceivers&) = delete;
    ContactReceivers& operator=(const ContactReceivers&) = delete;

    const std::vector<std::weak_ptr<Component>>& items() const { return *list_; }

private:
    std::vector<std::weak_ptr<Component>>* list_;
};

// The bit of one of Component's contact handlers.
template <class Arg>
std::uint16_t ContactHandlerBitOf(void (Component::*handler)(Arg)) {
    using Handler = void (Component::*)(Arg);
    auto bitOf = [handler](Handler enter, Handler stay, Handler exit, unsigned first) {
        if (handler == enter) return static_cast<std::uint16_t>(1u << first);
        if (handler == stay) return static_cast<std::uint16_t>(1u << (first + 1));
        if (handler == exit) return static_cast<std::uint16_t>(1u << (first + 2));
        return static_cast<std::uint16_t>(0xFFFF);
    };
    if constexpr (std::is_same_v<Arg, const Collision2D&>)
        return bitOf(&Component::OnCollisionEnter2D, &Component::OnCollisionStay2D,
                     &Component::OnCollisionExit2D, 0);
    else if constexpr (std::is_same_v<Arg, Collider2D*>)
        return bitOf(&Component::OnTriggerEnter2D, &Component::OnTriggerStay2D, &Component::OnTriggerExit2D,
                     3);
    else if constexpr (std::is_same_v<Arg, const Collision&>)
        return bitOf(&Component::OnCollisionEnter, &Component::OnCollisionStay, &Component::OnCollisionExit,
                     6);
    else
        return bitOf(&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit, 9);
}

// Calls one phase's handler with the argument that `make` returns, made
// only when some component hears it.
template <class Arg, class Make>
void NotifyContactWith(GameObject* own, GameObject* body, ContactPhase phase, void (Component::*enter)(Arg),
                       void (Component::*stay)(Arg), void (Component::*exit)(Arg), Make&& make) {
    const auto handler = phase == ContactPhase::Enter ? enter : phase == ContactPhase::Stay ? stay : exit;
    const ContactReceivers receivers(own, body, ContactHandlerBitOf(handler));
    if (receivers.items().empty()) return;
    const auto& arg = make();
    for (auto& w : receivers.items()) {
        auto c = w.lock();
        if (!c || c->IsDestroying()) continue;
        (c.get()->*handler)(arg);
    }
}

template <class Arg>
void NotifyContact(GameObject* own, GameObject* body, ContactPhase phase, void (Component::*enter)(Arg),
                   void (Component::*stay)(Arg), void (Component::*exit)(Arg),
                   std::type_identity_t<Arg> arg) {
    NotifyContactWith(own, body, phase, enter, stay, exit,
                      [&]() -> std::type_identity_t<Arg> { return arg; });
}

// The same for the components that hear `self`, a 2D or 3D collider.
template <class ColliderT, class Arg, class Make>
void NotifyContactWith(ColliderT* self, ContactPhase phase, void (Component::*enter)(Arg),
                       void (Component::*stay)(Arg), void (Component::*exit)(Arg), Make&& make) {
    auto* body = self->attachedRigidbody();
    NotifyContactWith(self->gameObject(), body ? body->gameObject() : nullptr, phase, enter, stay, exit,
                      std::forward<Make>(make));
}

template <class ColliderT, class Arg>
void NotifyContact(ColliderT* self, ContactPhase phase, void (Component::*enter)(Arg),
                   void (Component::*stay)(Arg), void (Component::*exit)(Arg),
                   std::type_identity_t<Arg> arg) {
    auto* body = self->attachedRigidbody();
    NotifyContact(self->gameObject(), body ? body->gameObject() : nullptr, phase, enter, stay, exit, arg);
}

}  // namespace engine
