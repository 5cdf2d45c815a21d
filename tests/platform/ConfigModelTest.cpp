/*
 * Parses JSON text and hands it to ConfigModel::FromJson, then checks the tree it returns and what
 * was logged. Absent or null members leave their part of the tree null without failing, whereas a
 * value of the wrong type makes the whole call return nothing and logs the path to the member. Log
 * counts are therefore part of the expected result.
 */
#include "platform/web/ConfigModel.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace Torvik::Bramble::RvSDK {
namespace {

class ConfigModelTest : public test_support::EngineTest {};

TEST_F(ConfigModelTest, ReadsBothBannersAndThePlacements) {
    // The offerwall placement is left out although its sibling home is given, so the test also
    // covers a half-filled OKSpin object.
    const auto model = ConfigModel::FromJson(nlohmann::json::parse(R"({
        "ZureveVar": {"type": 1, "images": ["a.png", "b.png"], "time": 4, "url": "https://own"},
        "OKSpin": {"AppKey": "key", "images": ["c.png"],
                   "home": {"Placement": "home", "isShow": 1, "isApi": 1, "images": ["h.png"], "time": 7,
                            "image": "i.png", "index": 2}}})"));
    ASSERT_TRUE(model);
    ASSERT_TRUE(model->ZureveVar);
    EXPECT_EQ(model->ZureveVar->type, RvOtherItemType::ZureveVar);
    EXPECT_EQ(model->ZureveVar->images, (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_EQ(model->ZureveVar->time, 4);
    EXPECT_EQ(model->ZureveVar->url, "https://own");
    ASSERT_TRUE(model->OKSpin);
    EXPECT_EQ(model->OKSpin->AppKey, "key");
    EXPECT_EQ(model->OKSpin->images, std::vector<std::string>{"c.png"});
    ASSERT_TRUE(model->OKSpin->home);
    const OKSpinPlacement& home = *model->OKSpin->home;
    EXPECT_EQ(home.Placement, "home");
    EXPECT_EQ(home.isShow, 1);
    EXPECT_EQ(home.isApi, 1);
    EXPECT_EQ(home.images, std::vector<std::string>{"h.png"});
    EXPECT_EQ(home.time, 7);
    EXPECT_EQ(home.image, "i.png");
    EXPECT_EQ(home.index, 2);
    EXPECT_FALSE(model->OKSpin->offerwall);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST_F(ConfigModelTest, MissingPartsStayNull) {
    // A document that is itself null counts as an empty object and still gives a model.
    for (const char* text : {"null", "{}", R"({"ZureveVar": null, "OKSpin": null})"}) {
        const auto model = ConfigModel::FromJson(nlohmann::json::parse(text));
        ASSERT_TRUE(model) << text;
        EXPECT_FALSE(model->ZureveVar) << text;
        EXPECT_FALSE(model->OKSpin) << text;
    }
}

TEST_F(ConfigModelTest, AWrongTypeFailsAndNamesTheMember) {
    struct Case {
        const char* json;
        const char* member;
    };
    // The expected text is the path from the root followed by the reason; a bad root has no path.
    // Values are not converted: the string "1" is refused for a number, and 1.5 is refused for
    // time instead of being cut to 1.
    const Case cases[] = {
        {"[]", "not a JSON object"},
        {R"({"OKSpin": []})", "ConfigModel.OKSpin: is not a JSON object"},
        {R"({"OKSpin": {"home": "home"}})", "ConfigModel.OKSpin.home: is not a JSON object"},
        {R"({"OKSpin": {"offerwall": {"isShow": "1"}}})",
         "ConfigModel.OKSpin.offerwall.isShow: has the wrong shape"},
        {R"({"OKSpin": {"AppKey": 5}})", "ConfigModel.OKSpin.AppKey: has the wrong shape"},
        {R"({"ZureveVar": {"images": "a.png"}})", "ConfigModel.ZureveVar.images: is not a list"},
        {R"({"ZureveVar": {"time": 1.5}})", "ConfigModel.ZureveVar.time: has the wrong shape"},
    };
    for (const Case& c : cases) {
        // Cleared for each case so that a message left by an earlier one cannot satisfy the search
        // below.
        log().Clear();
        EXPECT_FALSE(ConfigModel::FromJson(nlohmann::json::parse(c.json))) << c.json;
        EXPECT_TRUE(log().Contains(c.member)) << c.json;
    }
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK
