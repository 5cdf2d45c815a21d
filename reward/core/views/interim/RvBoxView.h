#pragma once
// The least view of the four gift boxes: the award's amount, a claim button
// that claims through the box's model and a close button.

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/core/views/RvView.h"
#include "reward/core/views/ViewModel.h"

namespace Torvik::Bramble::RvSDK {

class RvBoxView : public RvView {
    ENGINE_COMPONENT(RvBoxView)
public:
    engine::Handle<engine::Text> amountText;
    engine::Handle<engine::Button> claimButton;
    engine::Handle<engine::Button> closeButton;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;

    // Claims the box; on success opens the settlement and closes the view.
    void Claim();
    void Close();

    // The model of a box scene; null for any other scene.
    static ViewModelBase* ModelOf(SceneType scene);

private:
    void Layout();
};

}  // namespace Torvik::Bramble::RvSDK
