// The in-game screen's coin and money anchors of the grinder's yield effect.

#include "game/screens/UIGame.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"
#include "game/flow/ParMove.h"
#include "game/screens/UIGameSupport.h"

namespace game {

using namespace uigame;

// Walks both name and member pairs with one body. A missing child leaves an empty handle, which
// SetShown and the placing methods below accept; a found anchor starts hidden until its Show
// method runs.
void UIGame::FindParticleAnchors() {
    for (auto [name, anchor] :
         {std::pair{kCoinParticleName, &coinParticle}, {kMoneyParticleName, &moneyParticle}}) {
        engine::Transform* found = transform()->Find(name);
        *anchor = engine::Handle<engine::GameObject>(found ? found->gameObject() : nullptr);
        if (!found) engine::Log::Warningf("UIGame: no \"{}\" anchor", name);
        SetShown(*anchor, false);
    }
}

// Takes a point in the game world, unlike the FromUI variants: it goes from world to screen
// through the main camera, then from screen to this screen's local rectangle.
void UIGame::SetCoinParticleFrom(const engine::Transform* ts) {
    auto* anchor = coinParticle ? coinParticle->GetComponent<engine::RectTransform>() : nullptr;
    if (!ts || !anchor) return;
    const engine::Vector2 screen =
        engine::RectTransformUtility::WorldToScreenPoint(engine::Camera::main(), ts->position());
    // The conversion below reads this screen's rectangle, so the layout must be current first.
    engine::Runtime::Get().GetSystem<engine::UISystem>().UpdateLayout();
    engine::Vector2 local{0.0f};
    // If the conversion fails the anchor keeps its previous place.
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(Rect(), screen, CanvasCamera(),
                                                                         local))
        anchor->SetAnchoredPosition(local + engine::Vector2(0.0f, kAboveOffset));
}

// A UI source needs no camera conversion, so the world position is copied directly and no
// kAboveOffset is added.
void UIGame::SetCoinParticleFromUI(const engine::Transform* ts) {
    if (ts && coinParticle) coinParticle->transform()->SetPosition(ts->position());
}

void UIGame::SetMoneyParticleFromUI(const engine::Transform* ts) {
    if (ts && moneyParticle) moneyParticle->transform()->SetPosition(ts->position());
}

void UIGame::ShowCoinParticle() {
    // The anchor is activated before its mover is played; ShowMoneyParticle keeps the same order.
    SetShown(coinParticle, true);
    PlayMover(coinParMove, "coin");
}

// The places are the children of the progress fill's parent, in sibling order, so reordering them
// moves the coins. With four children, indices 0 to 3 are accepted; -1 or 4 is logged and the
// anchor stays put.
void UIGame::PlaceYieldCoin(int index) {
    const engine::Transform* plan = mPlanFill ? mPlanFill->transform()->parent() : nullptr;
    if (!plan || index < 0 || index >= plan->childCount()) {
        engine::Log::Warningf("UIGame: the progress bar has no place for yield {}", index);
        return;
    }
    SetCoinParticleFromUI(plan->GetChild(index));
}

void UIGame::ShowMoneyParticle() {
    SetShown(moneyParticle, true);
    PlayMover(moneyParMove, "money");
}

// A missing mover costs only the animation: the anchor is already shown by then. The second
// argument serves the warning alone.
void UIGame::PlayMover(const engine::Handle<ParMove>& mover, const char* what) {
    if (ParMove* move = mover.get())
        move->Play();
    else
        engine::Log::Warningf("UIGame: no {} particle mover to play", what);
}

}  // namespace game
