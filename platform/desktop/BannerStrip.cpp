/*
 * Draws one coloured strip with a label on a canvas of its own. Show and Hide switch the strip's
 * object and not the component's, so the canvas and both handles stay ready for the next Show.
 */
#include "platform/desktop/BannerStrip.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/desktop/DesktopUi.h"

namespace Torvik::Bramble::Platform {
namespace {

constexpr engine::Color kStrip{0.98f, 0.8f, 0.2f, 1.0f};

}  // namespace

BannerStrip* BannerStrip::Create() {
    engine::Canvas* canvas = DesktopUi::MakeCanvas(kObjectName, kSortingOrder);
    auto* banner = canvas->gameObject()->AddComponent<BannerStrip>();
    // Anchored from the left to the right end of the bottom edge with no extra width, so the strip
    // follows the screen's width and rises kHeight from the edge.
    const DesktopUi::Place bottom{{0, 0}, {1, 0}, {0.5f, 0}, {0, kHeight}, {0, 0}};
    engine::Image* strip = DesktopUi::MakeImage(canvas->transform(), "BannerStrip Strip", bottom, kStrip);
    strip->raycastTarget = false;
    banner->label_ = engine::Handle<engine::Text>(DesktopUi::MakeText(
        strip->transform(), "BannerStrip Label", DesktopUi::kFill, "", 24, engine::Color::Black()));
    banner->strip_ = engine::Handle<engine::GameObject>(strip->gameObject());
    // Needs strip_ to be set, since Hide does nothing with an empty handle.
    banner->Hide();
    return banner;
}

void BannerStrip::Show() {
    if (label_) label_->text = DesktopUi::DeviceText("rv_ad_banner", "Banner ad");
    if (strip_) strip_->SetActive(true);
}

void BannerStrip::Hide() {
    if (strip_) strip_->SetActive(false);
}

bool BannerStrip::shown() const {
    return strip_ && strip_->activeSelf();
}

}  // namespace Torvik::Bramble::Platform
