/*
 * Checks the manager that makes, shows, hides and destroys the SDK's views, and what those steps
 * do to the ad banner. A view is looked up by its scene value, placed under the root with the
 * sorting from its settings entry, and reused until it is destroyed. Listeners record each step as
 * a word, and BannerCalls() records banner calls as letters, so the tests compare whole sequences,
 * where order and repeats both count. The last tests cover the UI camera, the loading view of
 * requests and broken settings.
 */
#include "reward/core/views/SDKUIManager.h"

#include <memory>

#include <gtest/gtest.h>

#include "ViewTest.h"
#include "apps/game/GameStartup.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "platform/bridge/SDKGaming.h"
#include "reward/core/services/SDKResConfig.h"
#include "reward/core/views/AdModel.h"
#include "reward/core/views/RvCommonView.h"
#include "reward/core/views/RvSDKCommon.h"
#include "reward/core/views/RvToastView.h"
#include "reward/core/views/RvView.h"

namespace Torvik::Bramble::RvSDK::test {
namespace {

class SDKUIManagerTest : public ViewTest {};

TEST_F(SDKUIManagerTest, AViewIsMadeOnceUnderTheRootAndToldEachStep) {
    auto listener = std::make_shared<RecordingListener>();
    ui().ShowView(SceneType::Loading, listener);
    engine::GameObject* view = ui().GetView(SceneType::Loading);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->transform()->parent(), root()->transform());
    // The marker that a copied object carries in its name has to be gone.
    EXPECT_EQ(view->name().find(SDKUIManager::kCloneMarker), std::string::npos);
    EXPECT_EQ(view->GetComponent<RvView>()->sceneType, SceneType::Loading);
    const auto config = SDKResConfig::Instance()->GetConfig(SceneType::Loading);
    ASSERT_TRUE(config);
    EXPECT_EQ(view->GetComponent<engine::Canvas>()->sortingOrder, config->sortingOrder);
    EXPECT_EQ(view->GetComponent<engine::Canvas>()->sortingLayerID,
              engine::SortingLayer::NameToID(config->sortingLayer));
    EXPECT_TRUE(ui().IsShow(SceneType::Loading));

    // Showing a view that exists makes no new one: the pointer stays the same and the listener
    // hears only "open", whereas the first time it heard "show" and then "open".
    ui().ShowView(SceneType::Loading, listener);
    EXPECT_EQ(ui().GetView(SceneType::Loading), view);
    ui().HideView(SceneType::Loading);
    EXPECT_FALSE(ui().IsShow(SceneType::Loading));
    EXPECT_EQ(ui().GetView(SceneType::Loading), view);
    ui().DestroyView(SceneType::Loading);
    // The manager forgets the view at once, but the object leaves the root only with the next
    // frame, hence the step before the children are counted.
    EXPECT_EQ(ui().GetView(SceneType::Loading), nullptr);
    EXPECT_EQ(listener->told, (std::vector<std::string>{"show", "open", "open", "hide", "destroy"}));
    Frames(1);
    EXPECT_EQ(root()->transform()->childCount(), 0);
}

TEST_F(SDKUIManagerTest, AnAbsentListenerReplacesTheOldOne) {
    auto listener = std::make_shared<RecordingListener>();
    ui().ShowView(SceneType::Loading, listener);
    // Passing null clears the listener instead of keeping the earlier one, so it hears nothing of
    // this second opening, the hiding or the destroying.
    ui().ShowView(SceneType::Loading, nullptr);
    ui().HideView(SceneType::Loading);
    ui().DestroyView(SceneType::Loading);
    EXPECT_EQ(listener->told, (std::vector<std::string>{"show", "open"}));
}

TEST_F(SDKUIManagerTest, AScenelessValueFailsAndMakesNothing) {
    auto listener = std::make_shared<RecordingListener>();
    ui().ShowView(SceneType::Slot, listener);
    // A scene without a settings entry tells the listener only the failure, with no "show" before
    // it.
    EXPECT_EQ(listener->told,
              (std::vector<std::string>{std::string("fail:") + SDKUIManager::kNoConfigError}));
    EXPECT_EQ(ui().GetView(SceneType::Slot), nullptr);
    EXPECT_TRUE(log().Contains("Slot"));
    EXPECT_EQ(ui().ShowView(SceneCommonType::CreditCard, nullptr), nullptr);
    // Hiding or destroying a view that was never made has to do nothing.
    ui().HideView(SceneType::Slot);
    ui().DestroyView(SceneType::Slot);
    EXPECT_FALSE(ui().IsShow(SceneType::Slot));
    EXPECT_FALSE(ui().IsShow(ExtendsSceneType::PointsMall));
}

TEST_F(SDKUIManagerTest, ShowTimesCountPerScene) {
    // Asking is what counts: each call returns one more than the last for that scene, starting at
    // 1. A second read of the same showing would therefore give a higher number.
    EXPECT_EQ(ui().GetViewShowTimes(SceneType::PopupBox), 1);
    EXPECT_EQ(ui().GetViewShowTimes(SceneType::PopupBox), 2);
    EXPECT_EQ(ui().GetViewShowTimes(SceneType::PopupBox), 3);
    EXPECT_EQ(ui().GetViewShowTimes(SceneType::SignIn), 1);
}

TEST_F(SDKUIManagerTest, AReShownViewDoesNotHideTheBannerAgain) {
    LoginWithDailyTask(1);
    // The toast is no filtered scene, so it covers the banner.
    AdModel::ShowBanner("Settlement");
    ui().ShowView(SceneType::Toast);
    EXPECT_EQ(AdModel::showBannerCount(), 0);
    ui().HideView(SceneType::Toast);
    ui().ShowView(SceneType::Toast);
    EXPECT_EQ(AdModel::showBannerCount(), 1);
    ui().HideView(SceneType::Toast);
    // The letters in order: the banner is shown, the new toast hides it, hiding the toast shows
    // it, showing the toast again sends nothing, and hiding it once more shows the banner again.
    // That last call leaves the count at 1.
    EXPECT_EQ(BannerCalls(), "shss");
    EXPECT_EQ(AdModel::showBannerCount(), 1);
}

TEST_F(SDKUIManagerTest, TheFirstToastLowersTheBannerCount) {
    LoginWithDailyTask(1);
    RvToastView::Show("hello", false, 1);
    ASSERT_NE(RvToastView::Instance(), nullptr);
    // The second text reuses the toast, so only the first one hid the banner.
    RvToastView::Show("again", false, 1);
    EXPECT_EQ(AdModel::showBannerCount(), 0);
    EXPECT_EQ(BannerCalls(), "h");
}

TEST_F(SDKUIManagerTest, CommonPagesCoverTheBannerWhileEnabled) {
    LoginWithDailyTask(1);
    AdModel::ShowBanner("Settlement");
    auto* page = engine::GameObject::Create("Rate");
    // The object is active, so adding the page is enough to cover the banner. Switching the object
    // off uncovers it, with no call to the view manager.
    page->AddComponent<RvCommonView>();
    EXPECT_EQ(AdModel::showBannerCount(), 0);
    page->SetActive(false);
    EXPECT_EQ(AdModel::showBannerCount(), 1);
    EXPECT_EQ(BannerCalls(), "shs");
}

TEST_F(SDKUIManagerTest, AViewLostWithItsObjectIsMadeAgain) {
    ui().ShowView(SceneType::Loading);
    // The object is destroyed behind the manager's back. After the frame the manager has to treat
    // the view as absent rather than use the old pointer, and the next ShowView has to make a new
    // one.
    engine::GameObject::Destroy(ui().GetView(SceneType::Loading));
    Frames(1);
    EXPECT_FALSE(ui().IsShow(SceneType::Loading));
    ui().ShowView(SceneType::Loading);
    EXPECT_TRUE(ui().IsShow(SceneType::Loading));
}

TEST_F(SDKUIManagerTest, TheHostHandsItsCameraToTheViews) {
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    host().uiCamera = camera;
    // The host's camera is set before the hooks are installed, because installing them is what
    // hands it over here. The view is shown afterwards, so that its canvas receives the camera.
    game_app::InstallSeams();
    EXPECT_EQ(ui().UICamera(), camera);
    ui().ShowView(SceneType::Loading);
    EXPECT_EQ(ui().GetView(SceneType::Loading)->GetComponent<engine::Canvas>()->worldCamera.get(), camera);

    // A host made after the hooks hands its camera when it starts.
    auto* second = engine::GameObject::Create("Camera2")->AddComponent<engine::Camera>();
    auto* other = engine::GameObject::Create("SDKGaming2");
    // The object stays inactive until uiCamera is set, since the component hands its camera over
    // on activation. No frame is stepped in between.
    other->SetActive(false);
    other->AddComponent<Platform::SDKGaming>()->uiCamera = second;
    other->SetActive(true);
    EXPECT_EQ(ui().UICamera(), second);
}

TEST_F(SDKUIManagerTest, TheLoadingViewOfRequestsGoesThroughTheManager) {
    RvSDKCommon::ShowLoading();
    EXPECT_TRUE(ui().IsShow(SceneType::Loading));
    RvSDKCommon::HideLoading();
    EXPECT_FALSE(ui().IsShow(SceneType::Loading));
}

TEST_F(SDKUIManagerTest, MalformedSettingsEntriesAreLoggedAndSkipped) {
    const auto asset = LoadUIConfigAsset<SceneType>("tests/rvsdk/BadResConfig", true);
    ASSERT_TRUE(asset);
    // One usable entry survives the malformed ones, with the default sorting layer filled in. A
    // missing asset gives an empty result instead.
    ASSERT_EQ(asset->uiConfig.size(), 1u);
    EXPECT_EQ(asset->uiConfig[0].sortingLayer, kDefaultSortingLayer);
    EXPECT_TRUE(log().Contains("malformed entry"));
    EXPECT_FALSE(LoadUIConfigAsset<SceneType>("tests/rvsdk/Missing", false));
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
