// The four gift box views drawn headless over the sandbox at the game's
// window, the reference and a tall phone: each one's box and buttons lie on
// screen, large enough to read and tap, and change the pixels where they are.
// With SLICE_TEST_SHOTS set, the screenshots are copied into that folder.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/UISystem.h"
#include "reward/features/boxes/RvBubbleBoxView.h"
#include "reward/features/boxes/RvFloatBoxView.h"
#include "reward/features/boxes/RvOfflineBoxView.h"
#include "reward/features/boxes/RvPopupBoxView.h"
#include "tests/reward/core/ViewScreen.h"

namespace Torvik::Bramble::RvSDK::test {
namespace {

struct Size {
    int width, height;
};
const Size kSizes[] = {{540, 960}, {1080, 1920}, {1080, 2340}};

// What to look for in one view once it is shown.
struct Part {
    std::string name;
    // May be null when the view lacks the component; Check then fails under the part's name.
    engine::RectTransform* rect;
    // At a width of 540, a share of 0.2 asks for more than 108 pixels.
    float minShare;  // of the screen's width
};

class GiftBoxScreenTest : public SandboxViewTest {
protected:
    // Opens the view through the UI manager and not through its model, so no skipped requests or
    // intervals apply. The time is then stepped so the opening animation can get to a state worth
    // shooting.
    template <class View>
    View* Show(SceneType scene, float seconds) {
        ui().ShowView(scene);
        engine::Runtime::Get().StepSeconds(seconds, kFrame);
        engine::GameObject* view = ui().GetView(scene);
        EXPECT_NE(view, nullptr);
        return view ? view->GetComponent<View>() : nullptr;
    }

    // Passes null on, so that a missing button is reported by Check and doesn't crash while the
    // list of parts is built.
    static engine::RectTransform* Rect(engine::Component* c) {
        return c ? c->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    }

    // Shoots the view, checks each part and removes the view.
    void Check(SceneType scene, const Size& size, const std::vector<Part>& parts) {
        const std::string file = std::string(SceneTypeName(scene)) + "-" + std::to_string(size.width) + "x" +
                                 std::to_string(size.height) + ".png";
        // Two shots are taken, one with the view and one after the callback has hidden it. What
        // differs between them was drawn by the view.
        const Shots shots = Shoot(file, [scene] { SDKUIManager::Instance().HideView(scene); });
        ASSERT_TRUE(shots.with && shots.without);
        if (const char* keep = std::getenv("SLICE_TEST_SHOTS"))
            std::filesystem::copy_file(tempDir() / file, std::filesystem::path(keep) / file,
                                       std::filesystem::copy_options::overwrite_existing);
        for (const Part& part : parts) {
            SCOPED_TRACE(part.name);
            ASSERT_NE(part.rect, nullptr);
            const PixelRect r = OnScreen(*part.rect);
            // One pixel of tolerance on each side for rounding: at a width of 540 a part may reach
            // from -1 to 541.
            EXPECT_GE(r.x0, -1.0f);
            EXPECT_GE(r.y0, -1.0f);
            EXPECT_LE(r.x1, static_cast<float>(size.width) + 1);
            EXPECT_LE(r.y1, static_cast<float>(size.height) + 1);
            EXPECT_GT(r.x1 - r.x0, static_cast<float>(size.width) * part.minShare) << "large enough to read";
            const Change change = Compare(*shots.with, *shots.without, r, 0.0f);
            // More than a third of the part's pixels must change. Not all have to, so a picture
            // that fills only some of its rectangle still passes, while one drawn elsewhere
            // doesn't.
            EXPECT_GT(change.inside, change.insideTotal / 3) << "drawn where it lies";
        }
        // Shoot only hid the view. Destroying it makes the next size build a new one instead of
        // showing this one again.
        SDKUIManager::Instance().DestroyView(scene);
        Frames(1, kFrame);
    }
};

TEST_F(GiftBoxScreenTest, EachBoxViewIsOnScreenAndLegibleAtEverySize) {
    for (const Size& size : kSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        // The frame after the resize lets the layout take the new size before a view is opened.
        Resize(size.width, size.height);
        Frames(1, kFrame);

        RvOfflineBoxView* offline = Show<RvOfflineBoxView>(SceneType::OfflineBox, 0.5f);
        ASSERT_NE(offline, nullptr);
        std::vector<Part> parts;
        // One part for each gift, measured on the button of its closed box, since none has been
        // chosen yet.
        for (size_t i = 0; i < offline->items.size(); ++i)
            parts.push_back({"gift " + std::to_string(i), Rect(offline->items[i]->close.get()), 0.15f});
        parts.push_back({"no thanks", Rect(offline->noThankBtn.get()), 0.2f});
        Check(SceneType::OfflineBox, size, parts);

        RvPopupBoxView* popup = Show<RvPopupBoxView>(SceneType::PopupBox, 0.5f);
        ASSERT_NE(popup, nullptr);
        Check(SceneType::PopupBox, size,
              {{"box", Rect(popup->boxBtn.get()), 0.25f},
               {"open", Rect(popup->boxTextBtn.get()), 0.3f},
               {"no thanks", Rect(popup->noThanksBtn.get()), 0.2f}});

        // Longer than the others, because the bubble takes about a second to appear.
        RvBubbleBoxView* bubble = Show<RvBubbleBoxView>(SceneType::BubbleBox, 1.5f);
        ASSERT_NE(bubble, nullptr);
        Check(SceneType::BubbleBox, size,
              {{"bubble", Rect(bubble->bubbleBtn.get()), 0.2f}, {"box", Rect(bubble->box.get()), 0.12f}});

        // The float box flies along a path, so it gets time to come well into the screen before it
        // is shot.
        RvFloatBoxView* floating = Show<RvFloatBoxView>(SceneType::FloatBox, 4.0f);
        ASSERT_NE(floating, nullptr);
        Check(SceneType::FloatBox, size, {{"box", Rect(floating->boxBtn.get()), 0.15f}});
    }
    // Counted once for all sizes, as the log isn't cleared in between.
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
