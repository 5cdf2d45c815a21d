#pragma once
// Shows the framework text of one id in the text element of its object.

#include <cstdint>

#include "framework/core/base/BaseMono.h"

namespace Corvane {

class LanguageText : public BaseMono {
public:
    // Prefabs name it apart from the game's own localized text, "LanguageText".
    static constexpr const char* kTypeName = "Corvane.LanguageText";
    const char* TypeName() const override { return kTypeName; }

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
