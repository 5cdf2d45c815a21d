#pragma once
// The text node that animates one popup message: a plain message rises 100
// units from the centre for popTime seconds; a bullet crosses the UI root
// from its right edge to the left one in bulletTime seconds. Either goes
// back to the popup screen's idle stack when done.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "framework/core/text/FloatTimeCounter.h"
#include "framework/tools/popups/PopText.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Corvane {

class UIPopText : public engine::Component {
    ENGINE_COMPONENT(UIPopText)
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    // Shows the message from its start position.
    void SetInfo(const PopText& pop);

    static constexpr float kDefaultPopTime = 1.0f;
    static constexpr float kDefaultBulletTime = 8.0f;
    static inline float popTime = kDefaultPopTime;        // seconds a plain message lives
    static inline float bulletTime = kDefaultBulletTime;  // seconds a bullet takes to cross

    engine::Handle<engine::Text> mText;
    engine::Handle<engine::RectTransform> mTransform;
    bool mIsWorking = false;
    FloatTimeCounter mTime;
    engine::Vector2 mStartPos{0.0f};
    engine::Vector2 mEndPos{0.0f};
    PopText mPop;

private:
    void Place(const engine::Vector2& p);
    void Finish();
};

}  // namespace Corvane
