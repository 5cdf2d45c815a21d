#pragma once
// Fills the drop-down on its object with the display names of the table's
// languages and makes the picked one the player's language.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Dropdown.h"

namespace game {

class langSelect : public engine::Component {
    ENGINE_COMPONENT(langSelect)
public:
    engine::Handle<engine::Dropdown> dropdown;

    void Awake() override;

private:
    // The table column of each option.
    std::vector<std::string> optionColumns_;
};

}  // namespace game
