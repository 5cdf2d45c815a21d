// The system language and culture name come from the process locale.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "tests/support/LocaleEnv.h"

using engine::Application;

namespace {

TEST(ApplicationTest, CultureAndLanguageFollowTheProcessLocale) {
    struct Case {
        const char *lcAll, *lcMessages, *lang;
        std::string culture, language;
    };
    // LC_ALL goes before LC_MESSAGES, and that before LANG. The culture is cut at the encoding or
    // modifier and gets a hyphen: "de_DE.UTF-8@euro" becomes "de-DE". A language without a known
    // name keeps its culture, as "ms-MY" does, while "C" and "POSIX" give neither.
    const Case cases[] = {
        {nullptr, nullptr, "pt_BR.UTF-8", "pt-BR", "Portuguese"},
        {nullptr, nullptr, "de_DE.UTF-8@euro", "de-DE", "German"},
        {"ja_JP.UTF-8", "en_US.UTF-8", "ru_RU.UTF-8", "ja-JP", "Japanese"},
        {"", "zh_CN.UTF-8", "en_US.UTF-8", "zh-CN", "Chinese"},
        {nullptr, nullptr, "sv_SE.UTF-8", "sv-SE", "Swedish"},
        {nullptr, nullptr, "ms_MY.UTF-8", "ms-MY", "Unknown"},
        {nullptr, nullptr, "fil_PH", "fil-PH", "Unknown"},
        {nullptr, nullptr, "C.UTF-8", "", "Unknown"},
        {nullptr, nullptr, "POSIX", "", "Unknown"},
        {nullptr, nullptr, nullptr, "", "Unknown"},
    };
    for (const auto& c : cases) {
        test_support::LocaleEnv env(c.lcAll, c.lcMessages, c.lang);
        // An unset variable is a null pointer here, which a std::string cannot be built from, so
        // the message gets a word for it.
        const std::string where = std::string("LANG=") + (c.lang ? c.lang : "(unset)");
        EXPECT_EQ(Application::cultureName(), c.culture) << where;
        EXPECT_EQ(Application::systemLanguage(), c.language) << where;
    }
}

}  // namespace
