#pragma once
// Blends the colour of a group of sprite renderers from mStartColor to
// mEndColor over mTimer seconds of game time, then holds the end colour.
// StartPlay only sets the playing flag: a blend that has run out is not
// reloaded, so playing again just sets the end colour.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/render/SpriteRenderer.h"

namespace Corvane {

class SpriteAlphaGroup : public engine::Component {
    ENGINE_COMPONENT(SpriteAlphaGroup)
public:
    std::vector<engine::Handle<engine::SpriteRenderer>> mGroup;
    float mTimer = 0;     // seconds left
    float mLerpTime = 0;  // whole duration, taken from mTimer at the start
    bool mIsPlayerAnima = false;
    engine::Color mStartColor = engine::Color::White();
    engine::Color mEndColor = engine::Color::Red();
    engine::Color mAC = engine::Color::White();  // start colour in use
    engine::Color mEC = engine::Color::White();  // end colour in use
    bool mIsTestPlayerAnima = false;             // one-shot request to play

    void StartPlay() { mIsPlayerAnima = true; }
    // Every renderer of the group takes `color`.
    void SetColor(const engine::Color& color);

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
};

}  // namespace Corvane
