// The in-game screen's praise: now and then a text rises from the grinder as
// a piece is recovered, and now and then the phone vibrates.

#include "game/screens/UIGame.h"

#include <cstddef>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/Grinder.h"
#include "game/flow/MouseSlice.h"
#include "game/flow/Vibration.h"
#include "game/localization/Localization.h"
#include "game/screens/UIGameSupport.h"

namespace game {

using namespace uigame;

// Localization keys, not display text. The draw uses the array's size, so a new key needs the
// declared length changed but not the draw.
const std::array<const char*, 5> UIGame::floatTextDefine = {"praise_cool", "praise_great", "praise_nice",
                                                            "praise_perfect", "praise_amazing"};

namespace {

constexpr int kFloatTextChance = 4;
constexpr int kVibrationChance = 6;
// Shared by both draws, so it has to stay below each chance; a chance of 2 or less would switch
// its effect off.
constexpr int kLuckyDraw = 2;

}  // namespace

void UIGame::OnFloatTextOperation(std::shared_ptr<PieceRecoveredEvent> /*e*/) {
    // The draw comes first in the condition, so one is used up even while a text is showing. With
    // the range's end excluded, as the key pick below requires, 0 to 3 can come up and one event
    // in four wins.
    if (engine::Random::Range(0, kFloatTextChance) == kLuckyDraw && !floatTextShowing && floatText) {
        // Blocks further praise until the rise completes, so two events cannot fight over the one
        // text object.
        floatTextShowing = true;
        auto* rect = floatText->GetComponent<engine::RectTransform>();
        Grinder* grinder = Grinder::Find();
        engine::Transform* anchor = grinder ? grinder->transform()->Find(kFloatTextAnchor) : nullptr;
        // Placed before the end of the rise is computed, because that end is relative to the
        // placed position. Without an anchor the text rises from where it already is.
        if (anchor && rect)
            PlaceOverWorld(*rect, anchor->position());
        else
            engine::Log::Warningf("UIGame: no grinder point \"{}\" for the praise text", kFloatTextAnchor);
        const auto pick =
            static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(floatTextDefine.size())));
        floatText->text = Localization::t(floatTextDefine[pick]);
        floatText->gameObject()->SetActive(true);
        if (rect) {
            // The tween outlives this call, so its callbacks hold handles and check them rather
            // than keep raw pointers to objects that may be destroyed.
            engine::Handle<engine::RectTransform> moving(rect);
            const engine::Vector2 end = rect->anchoredPosition() + engine::Vector2(0.0f, kFloatTextRise);
            floatTween_ = engine::Tween::To(
                [moving] { return moving ? moving->anchoredPosition() : engine::Vector2(0.0f); },
                [moving](engine::Vector2 at) {
                    if (moving) moving->SetAnchoredPosition(at);
                },
                end, kFloatTextTime);
            engine::Handle<UIGame> self(this);
            floatTween_->SetEase(engine::Ease::InQuad)->OnComplete([self] {
                if (!self) return;
                SetShown(self->floatText, false);
                self->floatTextShowing = false;
            });
        }
    }
    // A player with no stored setting counts as having vibration on. This draw is independent of
    // the praise, so either can happen without the other.
    const int vibration = engine::PlayerPrefs::GetInt(MouseSlice::kVibrationKey, 1);
    if (engine::Random::Range(0, kVibrationChance) == kLuckyDraw && vibration == 1) Vibration::Vibrate();
}

}  // namespace game
