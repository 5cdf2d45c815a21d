#include "reward/core/services/Configs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Torvik::Bramble::RvSDK {
namespace {

TEST(ConfigsTest, EveryStartRecordIsABoxRecord) {
    const auto& configs = Configs::AdGameCodeConfigs();
    for (SceneType scene : {SceneType::FloatBox, SceneType::OfflineBox, SceneType::BubbleBox,
                            SceneType::PopupBox, SceneType::Slot, SceneType::ScratchCard}) {
        ASSERT_TRUE(configs.contains(scene)) << SceneTypeName(scene);
        const nlohmann::json record = nlohmann::json::parse(configs.at(scene), nullptr, false);
        ASSERT_TRUE(record.is_object()) << SceneTypeName(scene);
        for (const char* part : {"award", "userCoin", "ads", "config"})
            EXPECT_TRUE(record.at(part).is_object()) << SceneTypeName(scene) << " " << part;
        EXPECT_TRUE(record.at("config").at("firstTimes").is_number_integer()) << SceneTypeName(scene);
        EXPECT_TRUE(record.at("award").at("amount").is_number()) << SceneTypeName(scene);
    }
    EXPECT_EQ(configs.size(), 6u);
    EXPECT_EQ(configs.at(SceneType::BubbleBox), configs.at(SceneType::PopupBox));
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK
