#pragma once
// A number drawn with digit sprites, into UI images (`mNumberAry`) or, when
// there are none, into world-space sprite renderers (`mSpAry`).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Corvane {

class UINumberImg : public engine::Component {
    ENGINE_COMPONENT(UINumberImg)
public:
    std::int32_t mNumber = 0;                                   // never negative
    std::vector<std::shared_ptr<engine::Sprite>> mNumberSpAry;  // "0" to "9"
    std::vector<engine::Handle<engine::SpriteRenderer>> mSpAry;
    std::vector<engine::Handle<engine::Image>> mNumberAry;  // used in preference to mSpAry
    bool mIsReversal = false;                               // right-aligned
    bool mIsNumberFull = false;                             // leading "0"s fill every slot
    std::int32_t ascillOffect = 48;
    engine::Handle<engine::GameObject> Target;
    std::function<void(engine::GameObject*)> mChangeValue;  // called with Target on each draw

    // Shows `number` (0 for a negative one).
    void SetNumber(std::int32_t number);
    // Draw the decimal text into the slots.
    void SetNumberImage(const std::string& number);
    void SetNumberSprite(const std::string& number);

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;

private:
    // The text drawn: `number`, with leading "0"s up to `slots` when
    // mIsNumberFull.
    std::string Digits(const std::string& number, std::size_t slots) const;
    // Clears every slot, then paints the digits into them.
    template <class Slot, class Paint>
    void Draw(const std::string& number, std::vector<engine::Handle<Slot>>& slots, Paint paint);
};

}  // namespace Corvane
