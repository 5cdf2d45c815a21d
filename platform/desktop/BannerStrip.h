#pragma once
// The desktop's banner ad: a strip across the bottom of the screen, drawn
// over the game (under an ad panel) while the banner is shown. It takes no
// pointer events, so the game's controls under it still work. Its label is
// in the device's language as it is when the strip shows.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace Torvik::Bramble::Platform {

class BannerStrip : public engine::Component {
    ENGINE_COMPONENT(BannerStrip)
public:
    static constexpr const char* kObjectName = "BannerStrip";
    static constexpr float kHeight = 50.0f;
    static constexpr int kSortingOrder = 31000;

    // Builds the strip, hidden.
    static BannerStrip* Create();

    void Show();
    void Hide();
    bool shown() const;

private:
    engine::Handle<engine::GameObject> strip_;
    engine::Handle<engine::Text> label_;
};

}  // namespace Torvik::Bramble::Platform
