#pragma once
// A screen element that shows something in the current language and is
// refreshed when the language changes.

#include "engine/core/Component.h"

namespace game {

class localizeBase : public engine::Component {
public:
    // Refreshes the element from the current language.
    virtual void Apply() = 0;
    virtual void doLocalize() { Apply(); }
};

}  // namespace game
