/*
 * Takes the rate prompt through its life against the test server: opened, put off, opened again
 * and rated, after which the stored mark keeps a further open from bringing it up.
 */
#include "reward/core/views/interim/RvRateView.h"

#include <gtest/gtest.h>

#include "RewardServerTest.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "reward/core/views/RateGuideModel.h"

namespace Torvik::Bramble::RvSDK::test {
namespace {

class RvRateViewTest : public RewardServerTest {
protected:
    // Searches afresh on each call and skips a view that is being destroyed, so a prompt counts as
    // gone while its object still hangs under the root.
    RvRateView* Prompt() {
        for (auto* view : root()->GetComponentsInChildren<RvRateView>(true))
            if (!view->gameObject()->IsDestroying()) return view;
        return nullptr;
    }
};

TEST_F(RvRateViewTest, ThePromptShowsUntilThePlayerRates) {
    StartServerAndLogIn();
    RateGuideModel::OpenRateGuide();
    ASSERT_TRUE(FramesUntil([&] { return Prompt() != nullptr; }));
    EXPECT_FALSE(ui().IsShow(SceneType::Loading));

    // Later closes it; the next open asks again.
    ASSERT_TRUE(Prompt()->laterButton);
    Prompt()->laterButton->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(Prompt(), nullptr);
    EXPECT_FALSE(RvRateView::IsRated());
    RateGuideModel::OpenRateGuide();
    ASSERT_TRUE(FramesUntil([&] { return Prompt() != nullptr; }));

    Prompt()->rateButton->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(Prompt(), nullptr);
    // The default of -1 tells a key that was never written apart from a stored value.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(RvRateView::kRatedKey, -1), 1);

    // Rated: no loading view, no request, no prompt.
    RateGuideModel::OpenRateGuide();
    EXPECT_FALSE(ui().IsShow(SceneType::Loading));
    // A prompt may take some frames to appear, so its absence is checked only after 20 of them.
    Frames(20);
    EXPECT_EQ(Prompt(), nullptr);
    EXPECT_TRUE(log().Contains("has rated"));
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
