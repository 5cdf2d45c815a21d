/*
 * Checks how a locale string is turned into a SystemLanguage, and that a language set by hand
 * replaces the detected one until Runtime::Reset. The first test is a plain table and needs no
 * engine; the second runs on the engine fixture because it changes and resets engine state.
 */
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SystemLanguage.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::SystemLanguage;

TEST(SystemLanguageTest, LocalesNameTheirLanguage) {
    // Encoding, "@" modifier, further ":" entries and letter case do not affect the result. For
    // Chinese the region or script picks the variant, and a bare "zh" stays general.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"th_TH", SystemLanguage::Thai},
        {"en_US:en", SystemLanguage::English},
        {"ms_MY", SystemLanguage::Unknown},
        {"zh", SystemLanguage::Chinese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"ES_es", SystemLanguage::Spanish},
        {"C", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"de_DE@euro", SystemLanguage::German},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(engine::SystemLanguageFromLocale(locale), language) << locale;
}

class SystemLanguageOverrideTest : public test_support::EngineTest {};

TEST_F(SystemLanguageOverrideTest, ASetLanguageHoldsUntilTheEngineResets) {
    const SystemLanguage device = engine::GetSystemLanguage();
    // Picks a language that differs from the device's on any machine, as otherwise the override
    // could not be told from the detected value.
    const SystemLanguage other =
        device == SystemLanguage::Thai ? SystemLanguage::Korean : SystemLanguage::Thai;
    engine::SetSystemLanguage(other);
    EXPECT_EQ(engine::GetSystemLanguage(), other);
    engine::Runtime::Reset();
    EXPECT_EQ(engine::GetSystemLanguage(), device);
}

}  // namespace
