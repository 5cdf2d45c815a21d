/*
 * Checks how the manager settles on a country code and how labels then get their text and font. A
 * stored code comes first, then the device's system language, and for a language that settles
 * nothing the locale reported through the bridge. The tests set these sources up before they ask
 * the manager, and call Restart when it has to decide again. Labels are filled by their
 * LocationController, so a test creates them, runs a frame and then reads the text.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlatformTest.h"
#include "engine/core/Paths.h"
#include "engine/core/SystemLanguage.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "platform/bridge/CountryLanguageManager.h"
#include "platform/bridge/LocationController.h"
#include "platform/desktop/DesktopDevice.h"

namespace Torvik::Bramble::Platform::test {
namespace {

using Halvard::CountryLanguageManager;
using Halvard::ECountryCode;
using Halvard::LocationController;

// The shipped tables hold "rv_get" in every language.
constexpr const char* kKey = "rv_get";

class CountryLanguageManagerTest : public PlatformTest {
protected:
    void TearDown() override {
        // The assets root is process-wide. One test points it at its temporary directory, and
        // later tests would look for the tables there if it were not put back.
        engine::Paths::SetAssetsRoot({});
        PlatformTest::TearDown();
    }
    static CountryLanguageManager& Manager() { return CountryLanguageManager::Ins(); }
    // Writes the preference behind the manager's back, so tests call it before they first ask for
    // a code.
    static void StoreCode(int code) {
        engine::PlayerPrefs::SetInt(CountryLanguageManager::kCountryCodeKey, code);
    }
    // A new run: the instance starts afresh and the preferences are read
    // back from their file.
    static void Restart() {
        engine::PlayerPrefs::Close();
        CountryLanguageManager::ResetForTests();
    }
    // The controller's text pointer is left unset, so it works on the Text of its own object. The
    // placeholder lets a test tell a label that was filled from one that was left alone.
    static engine::Text* Label(const std::string& id, const std::string& shown = "placeholder") {
        auto* object = engine::GameObject::Create("label");
        auto* label = object->AddComponent<engine::Text>();
        label->text = shown;
        object->AddComponent<LocationController>()->id = id;
        return label;
    }
};

TEST_F(CountryLanguageManagerTest, StoredThaiShowsTheThaiTextInTheThaiFont) {
    StoreCode(7);
    engine::Text* label = Label(kKey);
    // An id of blanks looks nothing up and keeps the text, yet the label still receives the Thai
    // font.
    engine::Text* blank = Label("  ", "kept");
    Frames(1);
    EXPECT_TRUE(Manager().IsThai());
    EXPECT_EQ(Manager().CountryCodeName(), "Thai");
    EXPECT_EQ(label->text, "รับ");
    ASSERT_TRUE(Manager().ThaiFont());
    EXPECT_EQ(label->font, Manager().ThaiFont());
    EXPECT_TRUE(label->font->HasCharacter(U'ร'));
    EXPECT_EQ(blank->text, "kept");
    EXPECT_EQ(blank->font, Manager().ThaiFont());
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST_F(CountryLanguageManagerTest, OtherCodesKeepTheElementsFontAndItsOwnTextElementIsOptional) {
    StoreCode(8);
    const auto own = engine::Font::Create("own", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
    engine::Text* label = Label(kKey);
    label->font = own;
    auto* other = engine::GameObject::Create("other")->AddComponent<engine::Text>();
    auto* pointing = engine::GameObject::Create("controller")->AddComponent<LocationController>();
    pointing->id = kKey;
    // Here the controller's own object has no Text, and the translation goes to the element it
    // points at.
    pointing->text = other;
    // With neither a pointer nor a Text of its own, the controller must get through the frame
    // without doing anything.
    engine::GameObject::Create("no text")->AddComponent<LocationController>()->id = kKey;
    Frames(1);
    EXPECT_EQ(label->text, "Obtener");
    EXPECT_EQ(label->font, own);
    EXPECT_EQ(other->text, "Obtener");
    ASSERT_TRUE(Manager().DefaultFont());  // its own, not the element's
    EXPECT_NE(Manager().DefaultFont(), own);
}

TEST_F(CountryLanguageManagerTest, EachCodeReadsItsColumnAndItsCountrysLanguages) {
    struct Case {
        int code;
        const char* text;
        const char* languages;
    };
    // Several codes share a column, such as 8, 9 and 10 with "Obtener". The last row is a number
    // without a country of its own: it reads the English text and reports the default languages.
    const Case cases[] = {
        {0, "Get", "en"},     {4, "Dapatkan", "ms"}, {7, "รับ", "th"},
        {8, "Obtener", "es"}, {9, "Obtener", "es"},  {10, "Obtener", "es"},
        {13, "领取", "zh"},   {14, "Get", "en"},     {42, "Get", CountryLanguageManager::kDefaultLanguages},
    };
    for (const auto& c : cases) {
        Manager().ChangeLanguages(static_cast<ECountryCode>(c.code));
        EXPECT_EQ(Manager().GetTextByKey(kKey), c.text) << c.code;
        EXPECT_EQ(Manager().GetCountryLanguages(), c.languages) << c.code;
        // An unknown key gives an empty string, not the key itself.
        EXPECT_EQ(Manager().GetTextByKey("no such key"), "") << c.code;
    }
}

TEST_F(CountryLanguageManagerTest, AChosenCodeOutlivesARestartAndWinsOverTheDevice) {
    // Thai on the device would win if the choice had been lost, so Malay after the restart can
    // only come from the stored preference.
    engine::SetSystemLanguage(engine::SystemLanguage::Thai);
    Manager().ChangeLanguages(ECountryCode::Malay);
    Restart();
    EXPECT_EQ(Manager().GetCountryCode(), ECountryCode::Malay);
    EXPECT_EQ(Manager().CountryCodeName(), "Malay");
    EXPECT_EQ(Manager().GetTextByKey(kKey), "Dapatkan");
}

TEST_F(CountryLanguageManagerTest, WithoutAStoredCodeTheDevicesLanguagePicksOneUnsaved) {
    using L = engine::SystemLanguage;
    const std::pair<L, ECountryCode> cases[] = {
        {L::Thai, ECountryCode::Thai},
        {L::ChineseTraditional, ECountryCode::Chinese},
        {L::Spanish, ECountryCode::Spanish},
        {L::Portuguese, ECountryCode::Portuguese},
    };
    for (const auto& [language, code] : cases) {
        engine::SetSystemLanguage(language);
        // Makes the manager decide anew from the language just set; without it, the result of the
        // previous case could still be in use.
        Restart();
        EXPECT_EQ(Manager().GetCountryCode(), code) << static_cast<int>(language);
        EXPECT_EQ(Manager().CountryCodeName(), Halvard::CountryCodeName(code));
        // A guess must not be stored, or it would count as the user's choice and outrank a later
        // change of the device language.
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(CountryLanguageManager::kCountryCodeKey));
    }
    // The device is still set to Portuguese from the last case, so getting Russian back after the
    // restart shows that this call stored it.
    Manager().ChangeLanguages(L::Russian, true);
    Restart();
    EXPECT_EQ(Manager().GetCountryCode(), ECountryCode::Russian);
}

TEST_F(CountryLanguageManagerTest, AnotherDeviceLanguageWaitsForTheBridgesLocale) {
    CreateHost();
    PlatformUtil::GetInstance();
    // The reply is scripted before the manager is first asked, so it is ready whenever the request
    // goes out.
    DesktopDevice::Get()->ScriptReply("GetLanguagesAndCountry", std::vector<std::string>{"ms-PH"});
    engine::SetSystemLanguage(engine::SystemLanguage::German);
    // German settles nothing, so English stands in until the reply arrives some frames later and
    // changes the code to Malay.
    EXPECT_EQ(Manager().GetCountryCode(), ECountryCode::English);
    ASSERT_TRUE(FramesUntil([] { return Manager().GetCountryCode() == ECountryCode::Malay; }));
    // The answer is decided afresh on every run.
    EXPECT_EQ(Manager().CountryCodeName(), "English");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(CountryLanguageManager::kCountryCodeKey));
    EXPECT_TRUE(Logged("device locale ms-PH"));
}

TEST_F(CountryLanguageManagerTest, TheDevicesLocalePicksMalayThenFilipinoThenEnglish) {
    // The language ms is looked at before the region, so ms-PH is Malay and not Filipino. PH is
    // found after a script part, as in en-Latn-PH, and on its own. Other locales give English,
    // even th-TH, because Thai is not picked from the locale.
    const std::pair<const char*, ECountryCode> cases[] = {
        {"ms-PH", ECountryCode::Malay},     {"ms", ECountryCode::Malay},
        {"fil-PH", ECountryCode::Filipino}, {"en-Latn-PH", ECountryCode::Filipino},
        {"PH", ECountryCode::Filipino},     {"en-US", ECountryCode::English},
        {"th-TH", ECountryCode::English},   {"", ECountryCode::English},
    };
    StoreCode(7);
    for (const auto& [locale, code] : cases) {
        Manager().OnLanguagesAndCountry(locale);
        EXPECT_EQ(Manager().GetCountryCode(), code) << locale;
    }
    // The locale changes the code but not the name: after the last case the code is English while
    // the name still follows the stored 7.
    EXPECT_EQ(Manager().CountryCodeName(), "Thai");
}

TEST_F(CountryLanguageManagerTest, WithoutTheTablesEveryTextIsEmpty) {
    // Set before the manager is used, so that its attempt to load the tables goes to a directory
    // that does not hold them.
    engine::Paths::SetAssetsRoot(tempDir() / "assets");
    StoreCode(7);
    engine::Text* label = Label(kKey);
    Frames(1);
    EXPECT_EQ(Manager().LanguageTable(), nullptr);
    EXPECT_EQ(Manager().GetTextByKey(kKey), "");
    EXPECT_EQ(Manager().GetCountryLanguages(), CountryLanguageManager::kDefaultLanguages);
    // The label is emptied, not left at its placeholder, when the lookup finds no text.
    EXPECT_EQ(label->text, "");
    EXPECT_FALSE(Manager().ThaiFont());
    EXPECT_TRUE(Logged("KpLanguages: cannot load"));
}

TEST_F(CountryLanguageManagerTest, AStoredValueThatIsNoCodeFallsBackToTheDevice) {
    // Such a number is logged and passed over, and the choice goes on to the device language as if
    // nothing had been stored.
    StoreCode(15);
    engine::SetSystemLanguage(engine::SystemLanguage::Vietnamese);
    EXPECT_EQ(Manager().GetCountryCode(), ECountryCode::Vietnamese);
    EXPECT_TRUE(Logged("stored code 15 is not a country code"));
}

}  // namespace
}  // namespace Torvik::Bramble::Platform::test
