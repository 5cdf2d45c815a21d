/*
 * Follows the client configuration from its request to the chosen banner, against a real reward
 * server that returns a record set by the test and a scripted materials endpoint. A fetched record
 * hands the OKSpin placements to the native side, chooses the home banner or the ZureveVar one and
 * activates the banner widget, after loading materials when the home placement asks for them. The
 * later tests call the materials load directly to pin down its waiting callbacks, its cache and
 * its matching by placement and country. Replies are handled as frames run, while the endpoint's
 * handler runs on a server thread, so closing its gate lets a test look at a load in progress.
 */
#include "reward/core/services/ConfigManager.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "apps/reward-server/RewardServer.h"
#include "engine/core/GameObject.h"
#include "engine/net/WebRequest.h"
#include "platform/bridge/SDKGaming.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/web/ReplyEnvelope.h"
#include "platform/web/RewardApi.h"
#include "platform/web/SdkWebUtil.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/SDKConfig.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TestRewardServer.h"

namespace Torvik::Bramble::RvSDK {
namespace {

namespace api = platform::reward_api;
using nlohmann::json;
using Materials = std::vector<ConfigManager::OKSpinMaterials>;
using Platform::DesktopDevice;
using Platform::SDKGaming;
using Platform::SdkWebUtil;
using test_support::operator<<;

// Second in the home placement's "US,BR" text, so a match needs the text to be split and not
// compared whole.
constexpr const char* kCountry = "BR";

// OKSpin's materials endpoint: answers the set reply; holds every request
// while its gate is closed.
class MaterialsServer {
public:
    MaterialsServer() {
        http_.server().Get("/materials", [this](const httplib::Request& req, httplib::Response& res) {
            // Counted before the wait, so a test can tell that a request has arrived while the
            // gate still holds it.
            ++requests_;
            {
                // This lock ends before the wait; held any longer, it would block Answer() and the
                // getters on the test's thread until the gate opened.
                std::lock_guard lock(mutex_);
                appKey_ = req.get_param_value("app_key");
                sawAdHeader_ = req.has_header(std::string(api::kAdHeaderName));
            }
            // The limit lets the handler finish even if a test never opens the gate.
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!open_ && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // The reply is read after the wait, so a held request gets whatever was set last
            // before the gate opened.
            std::lock_guard lock(mutex_);
            res.status = status_;
            res.set_content(reply_, "application/json");
        });
        // Started once the route is registered and the members its handler uses are initialised.
        http_.Start();
    }
    std::string url() const { return http_.url("/materials"); }
    void Answer(const json& reply, int status = 200) {
        std::lock_guard lock(mutex_);
        reply_ = reply.dump();
        status_ = status;
    }
    void SetOpen(bool open) { open_ = open; }
    int requests() const { return requests_; }
    // Returns a copy made under the lock, because the handler writes the string on the server's
    // thread.
    std::string appKey() {
        std::lock_guard lock(mutex_);
        return appKey_;
    }
    bool sawAdHeader() {
        std::lock_guard lock(mutex_);
        return sawAdHeader_;
    }

private:
    test_support::LocalHttpServer http_;
    std::mutex mutex_;
    std::string reply_;
    int status_ = 200;
    std::string appKey_;
    bool sawAdHeader_ = false;
    // Atomic because the handler polls it without the mutex while the test's thread changes it.
    std::atomic<bool> open_ = true;
    std::atomic<int> requests_ = 0;
};

// Wraps data in a successful reply: code 0 marks success, and other codes are refusals.
json Envelope(const json& data) {
    return {{api::kCode, 0}, {api::kData, data}};
}

// Two placements; the home one serves two countries by one text.
const json kMaterials = json::array({
    {{"placement_id", "home"}, {"country_code", "US,BR"}, {"urls", {"m1", "m2"}}},
    {{"placement_id", "wall"}, {"country_code", ""}, {"urls", {"w1", "w2"}}},
});

class ConfigManagerTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        materials_.Answer(Envelope(kMaterials));
        ConfigManager::settings.okSpinMaterialsUrl = materials_.url();
        // Counts activations instead of showing a widget, so a second one would be noticed.
        ConfigManager::activateBanner = [this] { ++activations_; };
        DesktopDevice::EnsureInstalled();
        // A materials load lives on this object: destroying it ends a load in progress.
        host_ = engine::GameObject::Create("SDKGaming")->AddComponent<SDKGaming>();
    }
    void TearDown() override {
        // The gate opens first, so that no handler is still held there while the servers shut
        // down.
        materials_.SetOpen(true);
        server_.reset();
        EngineTest::TearDown();
    }

    // A reward server that answers `record`, and a login on it.
    void StartServer(const json& record) {
        reward_server::RewardServerSettings s = test_support::TestServerSettings(tempDir());
        s.configFile = tempDir() / "client-config.json";
        // The temporary stream closes at the end of this statement, so the whole record is on disk
        // before the server starts.
        std::ofstream(s.configFile) << record.dump();
        server_ = test_support::StartTestServer(s);
        ASSERT_TRUE(server_);
        auto& login = SDKConfig::Instance()->loginConfig;
        login.isDebug = false;
        login.customHost = server_->url();
        auto request = engine::WebRequest::Post(server_->url() + std::string(api::kLoginPath),
                                                json{{api::kDeviceId, "device-1"},
                                                     {api::kDeviceKey, std::string(40, 'k')},
                                                     {api::kCountryCode, kCountry}}
                                                    .dump(),
                                                {{"Content-Type", "application/json"}});
        ASSERT_TRUE(FramesUntil([&] { return request->isDone(); }));
        const Platform::ReplyEnvelope reply = Platform::ReplyEnvelope::Read(request->text());
        ASSERT_TRUE(reply.ok) << request->text();
        // The two halves of the login serve different steps: the login info supplies the country
        // for matching materials, and the ad header signs the configuration request.
        FrameConst::loginInfo(LoginInfo::FromJson(reply.data.at(std::string(api::kLoginInfo))));
        FrameConst::AdHeader(reply.data.at(std::string(api::kAdHeader)).dump());
        // A function and not a copy, so a header replaced later, as the forged one is, goes out
        // with the next request.
        SdkWebUtil::loginAdHeader = [] { return FrameConst::AdHeader(); };
    }

    // Counts and not flags, so a callback that came twice, or both callbacks for one request,
    // would show.
    struct Fetched {
        int successes = 0;
        int fails = 0;
        std::string error;
    };
    Fetched Fetch() {
        Fetched f;
        ConfigManager::Instance().GetConfig([&f](const ConfigModel&) { ++f.successes; },
                                            [&f](const std::string& e) { ++f.fails, f.error = e; });
        EXPECT_TRUE(FramesUntil([&] { return f.successes + f.fails > 0; }));
        Frames(3);  // a second callback would show here
        return f;
    }

    // Asks for the materials; `calls` collects what the callback received.
    struct Answers {
        // One entry for each call, in order; nullopt means the callback received null.
        std::vector<std::optional<Materials>> calls;
    };
    // The callback keeps a reference to `answers`, which must outlive the load, since one caller
    // can be called more than once. The list is copied, so an entry doesn't depend on the pointer
    // after the callback returns.
    static void Ask(Answers& answers) {
        ConfigManager::GetOkSpinMaterials("key", [&answers](const Materials* m) {
            answers.calls.push_back(m ? std::optional<Materials>(*m) : std::nullopt);
        });
    }

    // The placements handed to the native side, or nullopt without a call.
    static std::optional<std::vector<std::string>> InitOkSpinPlacements() {
        const DesktopDevice* device = DesktopDevice::Get();
        if (!device) return std::nullopt;
        // Takes the first InitOKSpin call and reads its third argument, the list with the home
        // placement's id first and the offer wall's second.
        for (const auto& call : device->calls())
            if (call.method == "InitOKSpin") return std::get<std::vector<std::string>>(call.args.at(2));
        return std::nullopt;
    }

    MaterialsServer materials_;
    std::unique_ptr<reward_server::RewardServer> server_;
    SDKGaming* host_ = nullptr;
    int activations_ = 0;
};

// isShow 1 lets the home placement become the banner; isApi 1 has a placement's images or address
// taken from the materials endpoint.
json Placement(const std::string& id, int isShow, int isApi, const json& images = json::array()) {
    return {{"Placement", id}, {"isShow", isShow}, {"isApi", isApi}, {"images", images}, {"time", 6}};
}

// Its image appears in no OKSpin record, so the chosen banner's images alone tell which record
// won.
const json kOwnBanner = {{"images", {"z1"}}, {"time", 3}, {"url", "https://own"}};

// A record with an OKSpin part yields two placements even if it names none: a missing one becomes
// an empty string. Only a record without that part leaves `placements` as nullopt.
struct BannerCase {
    const char* name;
    json record;
    std::optional<RvOtherItemType> type;  // nullopt: no banner
    std::vector<std::string> images;
    std::optional<std::vector<std::string>> placements;  // nullopt: OKSpin is not set up
};

class BannerChoiceTest : public ConfigManagerTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerChoiceTest, ChoosesOneBannerAndActivatesTheWidgetOnce) {
    const BannerCase& c = GetParam();
    StartServer(c.record);
    const Fetched f = Fetch();
    ASSERT_EQ(f.successes, 1) << f.error;
    const ConfigManager& manager = ConfigManager::Instance();
    // Checked before the early return below, so the cases without a banner cover the native set-up
    // too.
    EXPECT_EQ(InitOkSpinPlacements(), c.placements);
    if (!c.type) {
        EXPECT_FALSE(manager.bannerItem);
        EXPECT_EQ(activations_, 0);
        return;
    }
    ASSERT_TRUE(manager.bannerItem);
    EXPECT_EQ(manager.bannerItem->type, *c.type);
    EXPECT_EQ(manager.bannerItem->images, c.images);
    // The banner is the record itself.
    const BannerItem* record = *c.type == RvOtherItemType::OkSpin
                                   ? static_cast<const BannerItem*>(manager._configModel.OKSpin.get())
                                   : manager._configModel.ZureveVar.get();
    // Compares addresses, so a copy with equal contents would fail. The cast above brings both
    // kinds of record to one pointer type.
    EXPECT_EQ(manager.bannerItem.get(), record);
    EXPECT_EQ(activations_, 1);
    // No case here sets isApi, so the banner has to be activated without asking for materials.
    EXPECT_EQ(materials_.requests(), 0);
}

// A shown home placement wins; a hidden or missing one gives way to ZureveVar, and without that
// there is no banner. A hidden home placement is still passed to the native side. The names have
// no spaces because gtest accepts only letters, digits and underscores in them.
INSTANTIATE_TEST_SUITE_P(
    Records, BannerChoiceTest,
    ::testing::Values(
        BannerCase{"OKSpinHomeShownBeatsZureveVar",
                   {{"OKSpin",
                     {{"AppKey", "key"},
                      {"home", Placement("home", 1, 0, {"h1", "h2"})},
                      {"offerwall", Placement("wall", 1, 0)}}},
                    {"ZureveVar", kOwnBanner}},
                   RvOtherItemType::OkSpin,
                   {"h1", "h2"},
                   std::vector<std::string>{"home", "wall"}},
        BannerCase{"HomeHiddenGivesZureveVar",
                   {{"OKSpin", {{"AppKey", "key"}, {"home", Placement("home", 0, 0, {"h1"})}}},
                    {"ZureveVar", kOwnBanner}},
                   RvOtherItemType::ZureveVar,
                   {"z1"},
                   std::vector<std::string>{"home", ""}},
        BannerCase{"NoPlacementsGiveZureveVar",
                   {{"OKSpin", {{"AppKey", "key"}}}, {"ZureveVar", kOwnBanner}},
                   RvOtherItemType::ZureveVar,
                   {"z1"},
                   std::vector<std::string>{"", ""}},
        BannerCase{
            "ZureveVarOnly", {{"ZureveVar", kOwnBanner}}, RvOtherItemType::ZureveVar, {"z1"}, std::nullopt},
        BannerCase{"HomeHiddenAndNoZureveVar",
                   {{"OKSpin", {{"AppKey", "key"}, {"home", Placement("home", 0, 0)}}}},
                   std::nullopt,
                   {},
                   std::vector<std::string>{"home", ""}},
        BannerCase{"EmptyRecord", json::object(), std::nullopt, {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigManagerTest, HomeBannerTakesTheMaterialsOfItsPlacementAndCountry) {
    // The record brings its own image "h1", but isApi is 1 and the materials have a "home" entry
    // for BR, so "m1" and "m2" replace it.
    StartServer({{"OKSpin", {{"AppKey", "app-1"}, {"home", Placement("home", 1, 1, {"h1"})}}}});
    ASSERT_EQ(Fetch().successes, 1);
    ConfigManager& manager = ConfigManager::Instance();
    // Success is reported without waiting for the materials, so the activation may come some
    // frames later.
    ASSERT_TRUE(FramesUntil([&] { return activations_ > 0; }));
    EXPECT_EQ(manager.bannerItem->images, (std::vector<std::string>{"m1", "m2"}));
    EXPECT_EQ(materials_.appKey(), "app-1");
    // The signed header holds the login's token: it stays with the reward server.
    EXPECT_FALSE(materials_.sawAdHeader());
    EXPECT_EQ(activations_, 1);

    // The native side reports placements; only the home one activates the widget.
    host_->OnOkSpinReady("wall");
    // Still the one activation from the configuration itself.
    EXPECT_EQ(activations_, 1);
    host_->OnOkSpinReady("home");
    EXPECT_EQ(activations_, 2);
}

TEST_F(ConfigManagerTest, HomeBannerKeepsItsImagesWhenTheMaterialsFail) {
    // The HTTP status stays 200, so the refusal shows only in the reply's code.
    materials_.Answer({{api::kCode, 3}, {api::kMessage, "quota"}});
    StartServer({{"OKSpin", {{"AppKey", "key"}, {"home", Placement("home", 1, 1, {"h1"})}}}});
    ASSERT_EQ(Fetch().successes, 1);
    // The widget is activated even when the load fails; otherwise a refused request would leave no
    // banner on screen.
    ASSERT_TRUE(FramesUntil([&] { return activations_ > 0; }));
    EXPECT_EQ(ConfigManager::Instance().bannerItem->images, std::vector<std::string>{"h1"});
    EXPECT_TRUE(log().Contains("quota"));
}

TEST_F(ConfigManagerTest, OfferWallAddressComesFromTheMaterialsFetchedAhead) {
    // Closed before the configuration is fetched, so the offer wall's address can be checked while
    // its materials are still on their way.
    materials_.SetOpen(false);
    StartServer(
        {{"OKSpin", {{"AppKey", "key"}, {"offerwall", Placement("wall", 1, 1)}}}, {"ZureveVar", kOwnBanner}});
    ASSERT_EQ(Fetch().successes, 1);
    const ConfigManager& manager = ConfigManager::Instance();
    EXPECT_EQ(manager.bannerItem->type, RvOtherItemType::ZureveVar);
    // Nothing has asked for the address yet: the configuration alone started this load.
    ASSERT_TRUE(FramesUntil([&] { return materials_.requests() == 1; }));
    EXPECT_EQ(manager.GetOkSpinOfferWallUrl(), ConfigManager::kEmptyUrl);
    materials_.SetOpen(true);
    // Waits for the cache and not for the request count, which rises before the reply is sent.
    ASSERT_TRUE(FramesUntil([&] { return ConfigManager::GetOkSpinUrls("wall").has_value(); }));
    // The first of "w1" and "w2"; the wall entry names no country, so it fits a login from BR.
    EXPECT_EQ(manager.GetOkSpinOfferWallUrl(), "w1");
}

TEST_F(ConfigManagerTest, AFailedConfigurationReachesOnlyFailAndChoosesNothing) {
    StartServer(
        {{"OKSpin", {{"AppKey", "key"}, {"home", Placement("home", 1, 0)}}}, {"ZureveVar", kOwnBanner}});
    // Changing the time without signing again breaks the signature, so the server refuses the
    // configuration although the login itself was good.
    json forged = json::parse(*FrameConst::AdHeader());
    forged[std::string(api::kHeaderTimestamp)] = "1";
    FrameConst::AdHeader(forged.dump());
    const Fetched f = Fetch();
    EXPECT_EQ(f.successes, 0);
    EXPECT_EQ(f.fails, 1);
    // The server's own message reaches the caller as the error.
    EXPECT_EQ(f.error, "bad signature");
    EXPECT_FALSE(ConfigManager::Instance().bannerItem);
    EXPECT_FALSE(ConfigManager::Instance().homeItem);
    // With no configuration, OKSpin must not be set up either, though the record on the server has
    // a home placement that would be shown.
    EXPECT_EQ(InitOkSpinPlacements(), std::nullopt);
    EXPECT_EQ(activations_, 0);
}

TEST_F(ConfigManagerTest, TwoRequestsDuringOneLoadAnswerTheFirstCallerTwice) {
    StartServer(json::object());
    materials_.SetOpen(false);
    Answers first, second, later;
    Ask(first);
    // Makes sure the load is under way before the second request; asked earlier, the test would
    // not prove that the two overlap.
    ASSERT_TRUE(FramesUntil([&] { return materials_.requests() == 1; }));
    EXPECT_TRUE(first.calls.empty());
    Ask(second);
    // Both waiting callbacks hear null at once; only the second leaves the list.
    ASSERT_EQ(first.calls.size(), 1u);
    EXPECT_FALSE(first.calls[0]);
    ASSERT_EQ(second.calls.size(), 1u);
    EXPECT_FALSE(second.calls[0]);

    materials_.SetOpen(true);
    // The first caller stayed on the waiting list after its null, so the finished load calls it
    // again, this time with the list.
    ASSERT_TRUE(FramesUntil([&] { return first.calls.size() == 2; }));
    ASSERT_TRUE(first.calls[1]);
    EXPECT_EQ(first.calls[1]->size(), 2u);
    EXPECT_EQ(second.calls.size(), 1u);

    // Later requests answer from the cache at once, without a load.
    Ask(later);
    // No frame has run since Ask(), so the cached answer must come inside the call itself.
    ASSERT_EQ(later.calls.size(), 1u);
    ASSERT_TRUE(later.calls[0]);
    EXPECT_EQ(later.calls[0]->at(0).placement_id, "home");
    Frames(3);
    EXPECT_EQ(first.calls.size(), 2u);
    EXPECT_EQ(second.calls.size(), 1u);
    // Three requests for the materials led to a single one over HTTP.
    EXPECT_EQ(materials_.requests(), 1);
}

TEST_F(ConfigManagerTest, ALoadThatWentWithItsHostIsStartedAgain) {
    StartServer(json::object());
    materials_.SetOpen(false);
    Answers first;
    Ask(first);
    ASSERT_TRUE(FramesUntil([&] { return materials_.requests() == 1; }));
    // The load ends with its host and leaves no answer, so the next request must not take it as
    // still running and wait for it.
    engine::GameObject::Destroy(host_->gameObject());
    Frames(1);
    host_ = engine::GameObject::Create("SDKGaming")->AddComponent<SDKGaming>();
    // This also releases the first HTTP request, whose load no longer has a host to receive the
    // reply.
    materials_.SetOpen(true);
    Answers second;
    Ask(second);
    ASSERT_TRUE(FramesUntil([&] { return !second.calls.empty(); }));
    ASSERT_TRUE(second.calls[0]);
    // One request from the lost load and one from the new one.
    EXPECT_EQ(materials_.requests(), 2);
    // The first caller was still waiting and hears the new load too.
    ASSERT_EQ(first.calls.size(), 1u);
    EXPECT_TRUE(first.calls[0]);
}

TEST_F(ConfigManagerTest, AFailedLoadLeavesTheCacheEmptySoTheNextRequestLoadsAgain) {
    StartServer(json::object());
    struct Failure {
        const char* name;
        json reply;
        int status;
    };
    // Each entry fails at a different step: a refusal in the envelope, an HTTP error around a good
    // body, a body without an envelope, and an envelope whose data has the wrong shape.
    const Failure failures[] = {
        {"refused", {{api::kCode, 5}, {api::kMessage, "no such app"}}, 200},
        {"status 500", Envelope(kMaterials), 500},
        {"not an envelope", kMaterials, 200},
        {"data not a list", Envelope({{"placement_id", "home"}}), 200},
    };
    int requests = 0;
    for (const Failure& failure : failures) {
        materials_.Answer(failure.reply, failure.status);
        Answers answers;
        Ask(answers);
        ASSERT_TRUE(FramesUntil([&] { return !answers.calls.empty(); })) << failure.name;
        ASSERT_EQ(answers.calls.size(), 1u) << failure.name;
        EXPECT_FALSE(answers.calls[0]) << failure.name;
        // Each failure must cost exactly one new request, so the count runs 1, 2, 3, 4. A
        // remembered failure would leave it standing.
        EXPECT_EQ(materials_.requests(), ++requests) << failure.name;
        EXPECT_EQ(ConfigManager::GetOkSpinUrls("home"), std::nullopt) << failure.name;
    }
    EXPECT_TRUE(log().Contains("no such app"));
    materials_.Answer(Envelope(kMaterials));
    Answers answers;
    Ask(answers);
    ASSERT_TRUE(FramesUntil([&] { return !answers.calls.empty(); }));
    ASSERT_TRUE(answers.calls[0]);
    // The four failures made four requests, so the load that succeeds is the fifth.
    EXPECT_EQ(materials_.requests(), requests + 1);
}

TEST_F(ConfigManagerTest, MaterialsMatchThePlacementAndAnyCountryOfTheirText) {
    StartServer(json::object());
    EXPECT_EQ(ConfigManager::GetOkSpinUrls("home"), std::nullopt);  // nothing cached
    materials_.Answer(Envelope(json::array({
        {{"placement_id", "home"}, {"country_code", "US,br,In"}, {"urls", {"multi"}}},
        {{"placement_id", "home"}, {"country_code", ""}, {"urls", {"any"}}},
        {{"placement_id", "wall"}, {"country_code", "de"}, {"urls", {"de"}}},
    })));
    Answers answers;
    Ask(answers);
    ASSERT_TRUE(FramesUntil([&] { return !answers.calls.empty() && answers.calls[0]; }));
    struct Case {
        const char* placement;
        const char* country;
        std::optional<std::vector<std::string>> urls;
    };
    // Letter case doesn't matter: "IN" matches "In" and "DE" matches "de". An entry without a
    // country fits any login, so FR gets "any" for home, while wall lists only "de" and gives FR
    // nothing. US fits both home entries, yet gets the urls of one and not of both joined.
    const Case cases[] = {
        {"home", "US", std::vector<std::string>{"multi"}},
        {"home", "br", std::vector<std::string>{"multi"}},
        {"home", "IN", std::vector<std::string>{"multi"}},
        {"home", "FR", std::vector<std::string>{"any"}},
        {"wall", "DE", std::vector<std::string>{"de"}},
        {"wall", "FR", std::nullopt},
        {"other", "US", std::nullopt},
    };
    for (const Case& c : cases) {
        // Only the stored country changes and nothing is loaded again, so the cache must hold the
        // entries of all countries and the match be made at each lookup.
        LoginInfo info = *FrameConst::loginInfo();
        info.accountDto.countryCode = c.country;
        FrameConst::loginInfo(info);
        EXPECT_EQ(ConfigManager::GetOkSpinUrls(c.placement), c.urls) << c.placement << " " << c.country;
    }
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK
