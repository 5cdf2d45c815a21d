#include "framework/core/ui/UINumberImg.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(UINumberImg);

void UINumberImg::Fields(engine::FieldVisitor& v) {
    v.Field("mNumber", mNumber);
    v.Field("mNumberSpAry", mNumberSpAry);
    v.Field("mSpAry", mSpAry);
    v.Field("mNumberAry", mNumberAry);
    v.Field("mIsReversal", mIsReversal);
    v.Field("mIsNumberFull", mIsNumberFull);
    v.Field("ascillOffect", ascillOffect);
    v.Field("Target", Target);
}

void UINumberImg::OnEnable() {
    SetNumber(mNumber);
}

void UINumberImg::SetNumber(std::int32_t number) {
    mNumber = std::max(0, number);
    const std::string text = std::to_string(mNumber);
    if (!mNumberAry.empty())
        SetNumberImage(text);
    else if (!mSpAry.empty())
        SetNumberSprite(text);
}

std::string UINumberImg::Digits(const std::string& number, std::size_t slots) const {
    if (mIsNumberFull && number.size() < slots) return std::string(slots - number.size(), '0') + number;
    return number;
}

template <class Slot, class Paint>
void UINumberImg::Draw(const std::string& number, std::vector<engine::Handle<Slot>>& slots, Paint paint) {
    for (auto& s : slots)
        if (s) paint(*s, nullptr, engine::Color{1, 1, 1, 0});
    const std::string text = Digits(number, slots.size());
    const std::size_t count = std::min(text.size(), slots.size());
    for (std::size_t i = 0; i < count; ++i) {
        const char digit = mIsReversal ? text[text.size() - 1 - i] : text[i];
        Slot* slot = (mIsReversal ? slots[slots.size() - 1 - i] : slots[i]).get();
        const int sprite = digit - '0';
        if (sprite < 0 || sprite >= static_cast<int>(mNumberSpAry.size())) {
            engine::Log::Errorf("UINumberImg: no digit sprite for '{}' in \"{}\"", digit, number);
            continue;
        }
        if (slot) paint(*slot, mNumberSpAry[static_cast<std::size_t>(sprite)], engine::Color::White());
    }
}

void UINumberImg::SetNumberImage(const std::string& number) {
    if (mChangeValue) mChangeValue(Target.get());
    if (mNumberSpAry.empty()) return;
    Draw(number, mNumberAry,
         [](engine::Image& slot, std::shared_ptr<engine::Sprite> sprite, engine::Color c) {
             slot.sprite = std::move(sprite);
             slot.color = c;
         });
}

void UINumberImg::SetNumberSprite(const std::string& number) {
    if (mChangeValue) mChangeValue(Target.get());
    Draw(number, mSpAry,
         [](engine::SpriteRenderer& slot, std::shared_ptr<engine::Sprite> sprite, engine::Color c) {
             slot.sprite = std::move(sprite);
             slot.color = c;
         });
}

}  // namespace Corvane
