#pragma once
// Shows the framework text of one id in the text element of its object.

#include <cstdint>

#include "framework/core/base/BaseMono.h"

namespace Corvane {

class LanguageText : public BaseMono {
    ENGINE_COMPONENT(LanguageText)
public:
    std::int32_t ID() const { return LanguageID; }
    void SetID(std::int32_t id) { LanguageID = id; }

    // Puts Language::Lang(LanguageID) into the object's text element, or
    // logs "缺少UILabel组件" when it has none.
    void RefreshText();

    void Fields(engine::FieldVisitor& v) override;

    std::int32_t LanguageID = 0;

protected:
    // The creation hook; nothing calls it.
    void MoAwake() { RefreshText(); }
};

}  // namespace Corvane
