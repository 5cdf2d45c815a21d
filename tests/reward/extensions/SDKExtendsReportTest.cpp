/*
 * Checks how events are reported and how the extension's resource configuration is loaded. Reports
 * pass through SDKExtendsReport or SDKExtendsAFReport to separate native calls, which the fixture
 * records and Tracked returns by call name; the first channel also writes a log line. The
 * configuration test goes through one sequence: a failed load, a file written in its place, a
 * cleared resource cache and a load that is then kept. Its file mixes good and malformed entries
 * to show that a bad entry costs only itself.
 */
#include "reward/extensions/cashout/base/SDKExtendsReport.h"

#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "ExtendsTest.h"
#include "reward/core/services/SDKResConfig.h"
#include "reward/extensions/cashout/base/SDKExtendsReportEvent.h"

namespace Torvik::Bramble::RvSDKExtends::test {
namespace {

using nlohmann::json;
using RvSDK::test::TrackedEvent;

class SDKExtendsReportTest : public ExtendsTest {};

TEST_F(SDKExtendsReportTest, AReportLogsItsValuesAndSendsThem) {
    SDKExtendsReport::Report(SDKExtendsReportEvent::Points_Mall_GO_click);
    // An event without values is logged, and sent, with an empty object and not with null.
    EXPECT_TRUE(log().Contains("SDKExtendsReport: [Points_Mall_GO_click | {}]"));
    SDKExtendsReport::Report(SDKExtendsReportEvent::email_send, Platform::TextMap{{"to", "a@b.example"}});
    EXPECT_TRUE(log().Contains(R"(SDKExtendsReport: [email_send | {"to":"a@b.example"}])"));
    // Comparing whole vectors also fixes the number of events and their order.
    EXPECT_EQ(Tracked("ReportEvent"), (std::vector<TrackedEvent>{{"Points_Mall_GO_click", json::object()},
                                                                 {"email_send", {{"to", "a@b.example"}}}}));

    // The attribution channel sends without a log line.
    log().Clear();
    SDKExtendsAFReport::Report(SDKExtendsReportAFEvent::novice_task_withdraw_success);
    // This channel reaches the native side under a call name of its own, so its events don't mix
    // with those of ReportEvent.
    EXPECT_EQ(Tracked("ReportAFEvent"),
              (std::vector<TrackedEvent>{{"novice_task_withdraw_success", json::object()}}));
    // Depends on the log having been cleared above; the lines of the first two reports would match
    // otherwise.
    EXPECT_FALSE(log().Contains("SDKExtendsReport"));
}

TEST_F(SDKExtendsReportTest, TheInviteTrackersSendTheirEventsWithoutValues) {
    // The order here is the order in which the events are expected below.
    const std::function<void()> trackers[] = {
        &SDKExtendsReport::TrackInviteEntranceShow, &SDKExtendsReport::TrackInvitePageShow,
        &SDKExtendsReport::TrackInviteClick, &SDKExtendsReport::TrackInviteEntranceClick};
    for (const auto& track : trackers) track();
    EXPECT_EQ(Tracked("ReportEvent"), (std::vector<TrackedEvent>{{"invite_entrance_show", json::object()},
                                                                 {"invite_page_show", json::object()},
                                                                 {"invite_click", json::object()},
                                                                 {"invite_entrance_click", json::object()}}));
}

TEST(SDKExtendsReportEventTest, TheNamesAreDistinctAndKeepTheirCase) {
    // A set, so a name listed twice in kAll would bring the count below 63.
    const std::set<std::string_view> names(SDKExtendsReportEvent::kAll.begin(),
                                           SDKExtendsReportEvent::kAll.end());
    EXPECT_EQ(names.size(), 63u);
    // Names are sent as written, mixed case included; changing the case of one would make it a
    // different event.
    EXPECT_EQ(std::string(SDKExtendsReportEvent::Integral_Wall_Other_show), "Integral_Wall_Other_show");
    EXPECT_EQ(std::string(SDKExtendsReportEvent::bonus_pool_entrance_click), "bonus_pool_entrance_click");
}

using RvSDK::SDKExtendsResConfig;

TEST_F(SDKExtendsReportTest, TheConfigurationIsLoadedAgainAfterAFailure) {
    // Takes the asset away so that the first load has to fail.
    std::filesystem::remove(std::filesystem::path(engine::Paths::AssetsRoot()) / kConfigFile);
    // The failure must not be remembered: the same call has to succeed further down, once the file
    // exists.
    EXPECT_EQ(SDKExtendsResConfig::Instance(), nullptr);
    EXPECT_TRUE(log().Contains("no asset at 'settings/SDKExtendsResConfig'"));

    // The types are scene numbers: 20 is BonusPool, 21 BonusPoolRecord and 22 BonusPoolRule. The
    // second row repeats scene 20, and the third has a number where the view's name belongs.
    const json rows = json::array({{{"type", 20}, {"view", "first"}, {"sortingOrder", 3}},
                                   {{"type", 20}, {"view", "second"}},
                                   {{"type", 21}, {"view", 7}},
                                   {{"type", 22}, {"view", "rule"}, {"sortingLayer", "Top"}}});
    const json share = {
        {"OneLinkId_Android", "and-1"}, {"OneLinkId", "ios-1"}, {"ShareContentDefault", "come"}};
    // Country codes are numbers in this file, so the middle entry, which has a text, is malformed.
    const json texts = json::array({{{"CountryCode", 5}, {"content", "venha"}},
                                    {{"CountryCode", "Thai"}, {"content", "bad"}},
                                    {{"CountryCode", 11}, {"content", "ayo"}}});
    Write(kConfigFile, json{{"uiConfig", rows}, {"shareConfig", share}, {"ShareContents", texts}}.dump());
    // Cleared between writing the file and asking again, so that nothing the engine cached earlier
    // can answer in place of the new file.
    engine::Resources::ClearCache();
    const auto config = SDKExtendsResConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(SDKExtendsResConfig::Instance(), config) << "held once loaded";

    // The first entry of a scene wins; a malformed one is left out.
    const auto bonus = config->GetConfig(RvSDK::ExtendsSceneType::BonusPool);
    ASSERT_TRUE(bonus);
    EXPECT_EQ(bonus->view, "first");
    // The order 3 comes from the first row for scene 20; the second row gives none, so its values
    // are not merged in.
    EXPECT_EQ(bonus->sortingOrder, 3);
    // The row names no layer, so the default is filled in, while the row for scene 22 keeps its
    // own "Top".
    EXPECT_EQ(bonus->sortingLayer, RvSDK::kDefaultSortingLayer);
    // Left out because its view is the number 7. A caller sees the same empty result as for
    // PointsMall, which has no row at all.
    EXPECT_FALSE(config->GetConfig(RvSDK::ExtendsSceneType::BonusPoolRecord));
    EXPECT_EQ(config->GetConfig(RvSDK::ExtendsSceneType::BonusPoolRule)->sortingLayer, "Top");
    EXPECT_FALSE(config->GetConfig(RvSDK::ExtendsSceneType::PointsMall));

    EXPECT_EQ(config->shareConfig.OneLinkId_Android, "and-1");
    EXPECT_EQ(config->shareConfig.OneLinkId, "ios-1");
    EXPECT_EQ(config->shareConfig.ShareContentDefault, "come");
    // Three entries less the malformed one. The later ones move up, so "ayo", third in the file,
    // is found at index 1.
    ASSERT_EQ(config->ShareContents.size(), 2u);
    EXPECT_EQ(config->ShareContents[0].CountryCode, Halvard::ECountryCode::Portuguese);
    EXPECT_EQ(config->ShareContents[1].content, "ayo");
    // The index in the message counts positions in the file: [1] is the dropped "Thai" entry, not
    // the one now at ShareContents[1].
    EXPECT_TRUE(log().Contains("SDKExtendsResConfig.ShareContents[1].CountryCode: has the wrong shape"));
    EXPECT_TRUE(log().Contains("malformed entry"));
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDKExtends::test
