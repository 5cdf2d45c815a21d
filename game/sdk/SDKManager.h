#pragma once
// The game scene's link to the reward SDK: forwards the level events to the
// game SDK facade, counts the coin display up to each new coin balance and
// guides the player to the bonus and newcomer entrances.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

namespace game {

// The start value of one count-up, handed to its tween as the getter.
struct TweenValueClosure {
    float start = 0;
    float operator()() const { return start; }
};

class SDKManager : public engine::Component {
    ENGINE_COMPONENT(SDKManager)
public:
    // The child of the in-game screen that OnInitGame hides.
    static constexpr const char* kHiddenChildName = "SdkHidden";
    static constexpr const char* kBonusGuideName = "guide_bonus";
    static constexpr const char* kNewcomerGuideName = "guide_newcomer";
    static constexpr float kCountUpTime = 1.5f;

    // The live manager, set when it starts; null before.
    static SDKManager* Instance() { return instance_.get(); }

    float shownCoin = 0;                          // the value the coin display was last moved to
    engine::Handle<engine::GameObject> mDiamond;  // its text shows the coin value
    engine::Handle<engine::GameObject> mBonus;
    engine::Handle<engine::GameObject> mNewcomer;
    engine::Handle<engine::GameObject> mBonusIcon;
    engine::Handle<engine::GameObject> invitationAdEntrance;
    engine::Handle<engine::GameObject> luckyDrawEntrance;
    engine::Handle<engine::GameObject> integralWallEntrance;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void OnInitGame(engine::Transform* ts);
    void OnStartGame();
    // After each shown result, won or lost: one pass of the day.
    void OnWin();
    void OnHit(bool finish);
    void GuideBonus();
    void GuideNewcomer();

private:
    static inline engine::Handle<SDKManager> instance_;
};

}  // namespace game
