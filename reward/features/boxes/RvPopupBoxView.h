#pragma once
// The popup gift box: one box in a dialog. Taking it plays a short scale
// sequence on the box (the view is locked meanwhile), then hands over to
// the reward flow; taken or declined, closing restarts the popup's interval.

#include "engine/anim/Animation.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "reward/core/views/RvView.h"

namespace Torvik::Bramble::RvSDK {

class RvPopupBoxView : public RvView {
    ENGINE_COMPONENT(RvPopupBoxView)
public:
    // The idle clip of boxAni that the scale sequence stops.
    static constexpr const char* kIdleClip = "giftBoxIdle";
    static constexpr const char* kEnsureSound = "GameEnsure";

    engine::Handle<engine::Button> boxBtn;
    engine::Handle<engine::Button> boxTextBtn;
    engine::Handle<engine::Button> noThanksBtn;
    engine::Handle<engine::Animation> boxAni;
    engine::Handle<engine::Transform> openBox;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    void OpenBox();
    void CloseView(bool isClickQuit);

private:
    void PlayScaleAni();
};

}  // namespace Torvik::Bramble::RvSDK
