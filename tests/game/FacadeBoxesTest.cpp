/*
 * Opens and removes the reward boxes through the facade and checks on the UI which of them are
 * showing. SetUp switches on the four box scenes in a login record and hands it to FrameConst
 * before any box is asked for. The test is one long sequence: the models keep their state between
 * calls, so the order of the steps matters.
 */
#include "game/sdk/GameSdkFacade.h"

#include <gtest/gtest.h>

#include "SdkSceneTest.h"
#include "game/sdk/GameSdkFacade.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/views/BubbleModel.h"
#include "reward/core/views/FloatModel.h"
#include "reward/core/views/OfflineBoxModel.h"
#include "reward/core/views/PopupBoxModel.h"

namespace game::test {
namespace {

namespace RvSDK = Torvik::Bramble::RvSDK;
using RvSDK::SceneType;

class FacadeBoxesTest : public SdkSceneTest {
protected:
    void SetUp() override {
        SdkSceneTest::SetUp();
        RvSDK::LoginInfo login;
        auto& scenes = login.configDto.gameScenesMap;
        scenes.Openbox__bubble = scenes.Openbox__popup = scenes.Openbox__float = scenes.Openbox__offline = 1;
        RvSDK::FrameConst::loginInfo(login);
    }
    GameSdkFacade& facade() { return GameSdkFacade::Instance(); }
};

TEST_F(FacadeBoxesTest, TheFacadeOpensAndRemovesTheBoxes) {
    // The bubble and the popup box skip their first request; the floating box opens at once.
    facade().OpenBubbleBox();
    // The skipped first request still leaves its position in the model.
    EXPECT_TRUE(RvSDK::BubbleModel::Instance().showPos == engine::Vector3(0, 300, 0));
    facade().OpenBubbleBox();
    EXPECT_TRUE(ui().IsShow(SceneType::BubbleBox));
    facade().OpenFloatBox();
    EXPECT_TRUE(ui().IsShow(SceneType::FloatBox));

    facade().OpenPopupBox();
    EXPECT_FALSE(RvSDK::PopupBoxModel::Instance().isLoading) << "opened without the loading toast";
    facade().OpenPopupBox();
    EXPECT_TRUE(ui().IsShow(SceneType::PopupBox));

    facade().OpenOfflineBox();
    // The request did reach the model, which took the scene type and then showed nothing.
    EXPECT_EQ(RvSDK::OfflineBoxModel::Instance().sceneType, SceneType::OfflineBox);
    EXPECT_FALSE(ui().IsShow(SceneType::OfflineBox)) << "no time away from the game";

    facade().RemoveBubbleBox();
    facade().RemoveFloatBox();
    EXPECT_FALSE(ui().IsShow(SceneType::BubbleBox));
    EXPECT_FALSE(ui().IsShow(SceneType::FloatBox));
    // The popup box was not removed, so its presence shows that the two removals touch only their
    // own boxes.
    EXPECT_TRUE(ui().IsShow(SceneType::PopupBox));
}

}  // namespace
}  // namespace game::test
