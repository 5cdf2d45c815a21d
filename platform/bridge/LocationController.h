#pragma once
// Shows a reward SDK text on one text element: the text of its key in the
// current language and, for Thai, the Thai font.

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace Halvard {

class LocationController : public engine::Component {
    ENGINE_COMPONENT(LocationController)
public:
    // The text's key; blank leaves the element's text as it is.
    std::string id;
    // The element to fill; the object's own text when unset.
    engine::Handle<engine::Text> text;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
};

}  // namespace Halvard
