/*
 * Drives page models against the fixture's reward server and checks what becomes of each reply. A
 * model sends its request, reads the reply into `commonData` and opens the page, and the tests
 * watch this through the tracked reports, a recording listener and the UI manager. Replies arrive
 * while frames run, so a test has to pump frames before it looks at the outcome. Other tests leave
 * the request out and work on the views, their opening animation and the banner directly.
 */
#include "reward/extensions/cashout/base/ViewModel.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ExtendsTest.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "platform/web/ConfigModel.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardServerAddress.h"
#include "reward/core/views/AdModel.h"
#include "reward/core/views/RvToastView.h"
#include "reward/extensions/cashout/base/ExtendsPageReport.h"
#include "reward/extensions/cashout/base/RvExtendsView.h"
#include "reward/extensions/cashout/base/RvViewAni.h"

namespace Torvik::Bramble::RvSDKExtends::test {
namespace {

using RvExtends::RvExtendsView;
using RvExtends::RvViewAni;
using RvSDK::ExtendsSceneType;
using RvSDK::test::RecordingListener;

// The one scene that SetUp configures. Its reports carry the page name `bonus_pool_rule_page`, and
// its log lines begin with `BonusPoolRule`.
constexpr ExtendsSceneType kScene = ExtendsSceneType::BonusPoolRule;

// A page model on the request-and-open sequence; its path is the server's
// remote configuration, which answers code 0 with data.
class PageModel : public ViewModel<PageModel> {
public:
    // A member and not a constant, so that a test can point the model at a path the server
    // refuses.
    std::string path = std::string(platform::reward_api::kConfigPath);
    void Show(ListenerPtr l) override { ShowScene(kScene, std::move(l)); }
    // Tests that call this without a Show first set `listener` and `sceneType` themselves, because
    // ShowScene, which is given both, has not run.
    void ReqStar(Action success, Action fail) override { RequestAndOpen(path, "{}", success, fail); }
};

// Records of the configuration's reply: one whose `config` reads, one that
// takes it for a text.
struct ConfigRecord {
    std::optional<RvSDK::ConfigModel> config;
    void Fields(engine::FieldVisitor& v) { v.Field("config", config); }
};
struct WrongRecord {
    std::string config;
    void Fields(engine::FieldVisitor& v) { v.Field("config", config); }
};

// The same request as PageModel, but with the reply read into `Data`. Each `Data` makes a class of
// its own, so Instance() gives a separate model for each record type.
template <class Data>
class RecordModel : public ViewModel<RecordModel<Data>, Data> {
public:
    using typename ViewModelBase::Action;
    // `this->` is required: the base class depends on `Data`, and an unqualified name would not be
    // looked up in it.
    void Show(ViewModelBase::ListenerPtr l) override { this->ShowScene(kScene, std::move(l)); }
    void ReqStar(Action success, Action fail) override {
        this->RequestAndOpen(std::string(platform::reward_api::kConfigPath), "{}", success, fail);
    }
};

class ExtendsViewModelTest : public ExtendsTest {
protected:
    // The order matters. The base SetUp creates the assets folder that Configure writes into, and
    // the configuration is in place before the server starts and the login runs.
    void SetUp() override {
        ExtendsTest::SetUp();
        Configure({kScene});
        StartServerAndLogIn();
    }

    // Counts the page-show reports and checks the page name of each one on the way. Waiting loops
    // call it repeatedly, so a wrong name can be reported many times.
    int PageShows() const {
        int n = 0;
        for (const auto& e : Tracked("ReportEvent"))
            if (e.name == ExtendsPageReport::kPageShowEvent) {
                EXPECT_EQ(e.values, (nlohmann::json{{ExtendsPageReport::kPageKey, "bonus_pool_rule_page"}}));
                ++n;
            }
        return n;
    }
    // The base views' reports, in order.
    std::vector<RvSDK::test::TrackedEvent> PageEvents() const {
        std::vector<RvSDK::test::TrackedEvent> out;
        // Searching backwards from position 0 can match only at the start of the name, which makes
        // this a prefix test.
        for (auto& e : Tracked("ReportEvent"))
            if (e.name.rfind("extends_", 0) == 0) out.push_back(e);
        return out;
    }
    engine::GameObject* Page() { return ui().GetExtendsView(kScene); }
    // Needs an existing page, as Page() is null until the view has been created.
    float Scale() { return Page()->transform()->localScale().x; }
};

// Both Show calls come before the first reply, so two replies arrive for one page. The second must
// reuse the view: the listener hears "show" once but "open" twice, and the page show is reported
// twice.
TEST_F(ExtendsViewModelTest, TwoShowsBeforeTheReplyOpenTheOneViewTwice) {
    PageModel& model = PageModel::Instance();
    EXPECT_FALSE(model.commonData);
    auto listener = std::make_shared<RecordingListener>();
    model.Show(listener);
    model.Show(listener);
    EXPECT_TRUE(ui().IsShow(RvSDK::SceneType::Loading));
    // Waiting for the second report ensures that both replies have been handled before anything is
    // counted.
    ASSERT_TRUE(FramesUntil([&] { return PageShows() == 2; }));
    EXPECT_EQ(listener->told, (std::vector<std::string>{"show", "open", "open"}));
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(root()->GetComponentsInChildren<RvExtendsView>(true).size(), 1u);
    EXPECT_FALSE(ui().IsShow(RvSDK::SceneType::Loading));
    ASSERT_TRUE(model.commonData);
    EXPECT_TRUE(model.commonData->is_object());
    EXPECT_EQ(Page()->GetComponent<RvExtendsView>()->sceneType, kScene);

    // While it is shown a Show sends nothing.
    model.Show(listener);
    EXPECT_FALSE(ui().IsShow(RvSDK::SceneType::Loading));
    // Leaves some frames for a reply that should not come; one that opened the page again would
    // raise the count to 3.
    Frames(5);
    EXPECT_EQ(PageShows(), 2);
}

// Covers a callback that holds a raw pointer to its view. WhileAlive must drop it once the view is
// gone, or the late reply would write `isLockView` into a destroyed object. The request itself
// still completes and opens a new page.
TEST_F(ExtendsViewModelTest, AReplyAfterItsViewIsGoneDoesNotReachIt) {
    PageModel& model = PageModel::Instance();
    model.Show(nullptr);
    ASSERT_TRUE(FramesUntil([&] { return Page() != nullptr; }));
    auto* view = Page()->GetComponent<RvExtendsView>();
    int refreshed = 0;
    // The page asks again, then closes before the reply.
    model.ReqStar(view->WhileAlive([view, &refreshed] {
        view->isLockView = false;
        ++refreshed;
    }),
                  nullptr);
    // The UI manager stops returning the page as soon as Destroy is called, so the wait below can
    // end only with a new page and not with the old one.
    view->Destroy();
    ASSERT_TRUE(FramesUntil([&] { return Page() != nullptr; })) << "the reply opens the page anew";
    EXPECT_EQ(refreshed, 0);
    EXPECT_NE(Page()->GetComponent<RvExtendsView>(), nullptr);
}

TEST_F(ExtendsViewModelTest, TheReplyIsReadIntoTheModelsRecord) {
    auto& good = RecordModel<ConfigRecord>::Instance();
    good.Show(nullptr);
    ASSERT_TRUE(FramesUntil([&] { return Page() != nullptr; }));
    ASSERT_TRUE(good.commonData);
    ASSERT_TRUE(good.commonData->config);
    ASSERT_TRUE(good.commonData->config->ZureveVar);
    EXPECT_FALSE(good.commonData->config->ZureveVar->url.empty());
    // Removes the page that the good reply opened, so that the last check of this test speaks for
    // the wrong record alone.
    ui().DestroyView(kScene);

    auto& wrong = RecordModel<WrongRecord>::Instance();
    auto listener = std::make_shared<RecordingListener>();
    bool failed = false;
    wrong.listener = listener;
    wrong.sceneType = kScene;
    // The same reply as above, but `config` is an object there and a string here, so reading
    // fails. The failure has to reach both the listener and the callback, with no record kept and
    // no page opened.
    wrong.ReqStar(nullptr, [&] { failed = true; });
    ASSERT_TRUE(FramesUntil([&] { return failed; }));
    EXPECT_FALSE(wrong.commonData);
    EXPECT_EQ(listener->told,
              (std::vector<std::string>{std::string("fail:") + ViewModelBase::kBadDataError}));
    EXPECT_TRUE(log().Contains("BonusPoolRule.config: has the wrong shape"));
    EXPECT_EQ(Page(), nullptr);
}

TEST_F(ExtendsViewModelTest, AFailureTellsTheListenerAndTheCallerAndShowsNoToast) {
    struct Case {
        std::string name;
        std::function<void(PageModel&)> arrange;
    };
    // The first case reaches the server but asks for a page it does not have. The second turns the
    // address to a loopback port where nothing is expected to listen, so no reply comes at all.
    const Case cases[] = {
        {"refused", [](PageModel& m) { m.path = "/no/such/page"; }},
        {"unreachable", [](PageModel&) { Platform::RewardServerAddress::Set("http://127.0.0.1:1/"); }},
    };
    for (const Case& c : cases) {
        PageModel& model = PageModel::Instance();
        c.arrange(model);
        auto listener = std::make_shared<RecordingListener>();
        model.listener = listener;
        model.sceneType = kScene;
        int succeeded = 0, failed = 0;
        model.ReqStar([&] { ++succeeded; }, [&] { ++failed; });
        // Waits for either outcome, so an unexpected success shows up at once in the next check
        // instead of as a timeout.
        ASSERT_TRUE(FramesUntil([&] { return failed + succeeded > 0; })) << c.name;
        EXPECT_EQ(failed, 1) << c.name;
        ASSERT_EQ(listener->told.size(), 1u) << c.name;
        // Only the prefix is compared, because the error text after it may differ between the
        // cases. The size check above makes reading the first entry valid.
        EXPECT_EQ(listener->told[0].rfind("fail:", 0), 0u) << c.name;
        EXPECT_FALSE(model.commonData) << c.name;
        EXPECT_EQ(Page(), nullptr) << c.name;
        EXPECT_EQ(PageShows(), 0) << c.name;
        EXPECT_FALSE(ui().IsShow(RvSDK::SceneType::Loading)) << c.name;
        EXPECT_EQ(RvSDK::RvToastView::Instance(), nullptr) << c.name;
    }
}

// Calls ShowView directly, so no request is sent and no frames are needed. The page show is
// reported even though the page cannot open, and the listener is then told that the configuration
// is missing.
TEST_F(ExtendsViewModelTest, APageWithoutSettingsIsReportedAndFails) {
    PageModel& model = PageModel::Instance();
    auto listener = std::make_shared<RecordingListener>();
    model.listener = listener;
    model.sceneType = ExtendsSceneType::BonusPoolRecord;  // not in the configuration
    model.ShowView();
    EXPECT_EQ(
        PageEvents(),
        (std::vector<RvSDK::test::TrackedEvent>{
            {ExtendsPageReport::kPageShowEvent, {{ExtendsPageReport::kPageKey, "bonus_pool_record_page"}}}}));
    EXPECT_EQ(listener->told,
              (std::vector<std::string>{std::string("fail:") + RvSDK::SDKUIManager::kNoConfigError}));
    EXPECT_EQ(ui().GetExtendsView(ExtendsSceneType::BonusPoolRecord), nullptr);
}

TEST_F(ExtendsViewModelTest, ThePageGrowsWithTheOutBackEaseEachTimeItOpens) {
    PageModel& model = PageModel::Instance();
    model.Show(nullptr);
    // Frames of zero length let the reply arrive without moving the animation on, so the start
    // scale can still be seen.
    ASSERT_TRUE(FramesUntil([&] { return Page() != nullptr; }, 0.0f));
    Frames(1, 0.0f);
    EXPECT_FLOAT_EQ(Scale(), RvViewAni::kStartScale);
    // 15 frames of 0.02 s make 0.3 s. An out-back ease runs beyond its target before it returns,
    // hence a scale above 1; ten more frames reach 0.5 s, where it rests at exactly 1.
    Frames(15, 0.02f);  // 0.3 s: past the end, before it settles
    EXPECT_GT(Scale(), 1.0f);
    Frames(10, 0.02f);  // 0.5 s
    EXPECT_FLOAT_EQ(Scale(), 1.0f);

    // Hidden and shown again, it plays again.
    ui().HideView(kScene);
    model.Show(nullptr);
    // Waits for the page to be shown and not merely to exist, since a hidden page may still be
    // returned by Page().
    ASSERT_TRUE(FramesUntil([&] { return ui().IsShow(kScene); }, 0.0f));
    Frames(1, 0.0f);
    EXPECT_FLOAT_EQ(Scale(), RvViewAni::kStartScale);
}

TEST_F(ExtendsViewModelTest, NoAnimationKeepsTheScaleAndAGoneViewEndsItsTween) {
    engine::GameObject* still = engine::GameObject::Create("Still");
    // A scale other than 1 would give away an animation that ran to full size. A newly added
    // RvViewAni has no opening type set, so it must leave 0.7 alone and start no tween.
    still->transform()->SetLocalScale(engine::Vector3(0.7f));
    still->AddComponent<RvViewAni>();
    Frames(30);
    EXPECT_FLOAT_EQ(still->transform()->localScale().x, 0.7f);
    EXPECT_EQ(engine::Tween::PlayingCount(), 0);

    // A view destroyed while it grows takes its tween with it.
    engine::GameObject* page = engine::GameObject::Create("Page");
    auto* ani = page->AddComponent<RvViewAni>();
    // The object is switched off while the type is set, so that the animation finds the type in
    // place when the object becomes active again.
    page->SetActive(false);
    ani->viewType = RvExtends::ViewAniType::Scale_Outback;
    page->SetActive(true);
    Frames(5);
    EXPECT_EQ(engine::Tween::PlayingCount(), 1);
    engine::GameObject::Destroy(page);
    Frames(30);
    EXPECT_EQ(engine::Tween::PlayingCount(), 0);
}

// Follows the banner through the life of a view: hidden when the view opens, shown again when it
// is hidden or destroyed. The view is opened through the UI manager, without a model or a request.
TEST_F(ExtendsViewModelTest, TheViewCoversTheBannerAndClosesEvenWhenLocked) {
    LoginWithDailyTask(1);
    RvSDK::AdModel::ShowBanner("Settlement");
    // Remembers how many banner calls came before the view, so that `banner` returns only those
    // made since.
    const std::size_t before = BannerCalls().size();
    const auto banner = [&] { return BannerCalls().substr(before); };
    auto listener = std::make_shared<RecordingListener>();
    ui().ShowView(kScene, listener);
    ASSERT_NE(Page(), nullptr);
    auto* view = Page()->GetComponent<RvExtendsView>();
    EXPECT_EQ(banner(), "h");

    view->ReportEvent_pageQuitClick();
    view->ReportEvent_buttomClickCancel();
    const nlohmann::json page = {{ExtendsPageReport::kPageKey, "bonus_pool_rule_page"}};
    EXPECT_EQ(PageEvents(),
              (std::vector<RvSDK::test::TrackedEvent>{{ExtendsPageReport::kPageQuitEvent, page},
                                                      {ExtendsPageReport::kCancelClickEvent, page}}));

    view->Hide();
    EXPECT_FALSE(ui().IsShow(kScene));
    EXPECT_EQ(banner(), "hs");
    // Opens the hidden view again, so `view` stays valid and the listener hears a second "open"
    // but no second "show".
    ui().ShowView(kScene, listener);
    view->isLockView = true;
    // The lock does not hold back a direct Destroy, and the listener hears "destroy" with no
    // "hide" before it.
    view->Destroy();
    EXPECT_EQ(ui().GetExtendsView(kScene), nullptr);
    EXPECT_EQ(listener->told, (std::vector<std::string>{"show", "open", "hide", "open", "destroy"}));
    // The banner's return after Destroy is checked one frame later, unlike after Hide, where it is
    // checked at once.
    Frames(1);
    EXPECT_EQ(banner(), "hshs");
}

TEST_F(ExtendsViewModelTest, ATemplateWithoutAPageViewGetsTheBaseView) {
    nlohmann::json bare = PageTemplate(0);
    // Position 3 counts from 0 in PageTemplate's component list, so reordering that list means
    // changing this index.
    bare["components"].erase(3);  // the RvExtendsView
    Write("testviews/BarePage.json", bare.dump());
    Write(kConfigFile, nlohmann::json{{"uiConfig", {{{"type", 20}, {"view", "testviews/BarePage"}}}}}.dump());
    // Drops whatever was loaded from the configuration that SetUp wrote to the same path, so the
    // new entry is read. Its type 20 has to be the value of `ExtendsSceneType::BonusPool`.
    engine::Resources::ClearCache();
    ui().ShowView(ExtendsSceneType::BonusPool);
    engine::GameObject* page = ui().GetExtendsView(ExtendsSceneType::BonusPool);
    ASSERT_NE(page, nullptr);
    auto* view = page->GetComponent<RvExtendsView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->sceneType, ExtendsSceneType::BonusPool);
    EXPECT_TRUE(ui().IsShow(ExtendsSceneType::BonusPool));
}

// A view added by hand was never given a scene, so its `sceneType` has no page name to report. The
// call must send no event and leave a log line instead.
TEST_F(ExtendsViewModelTest, AScenelessViewReportsNothing) {
    engine::GameObject* page = engine::GameObject::Create("Page");
    auto* view = page->AddComponent<RvExtendsView>();
    view->ReportEvent_pageQuitClick();
    EXPECT_TRUE(PageEvents().empty());
    EXPECT_TRUE(log().Contains("None has no page name"));
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDKExtends::test
