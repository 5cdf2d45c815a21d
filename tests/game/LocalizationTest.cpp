// The game's text table and current language: reading the table, choosing
// the language, filling parameters, and the localized components.

#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/CsvTable.h"
#include "game/localization/Localization.h"
#include "game/localization/langSelect.h"
#include "game/localization/langs.h"
#include "game/localization/localize.h"
#include "game/localization/localizeSprite.h"
#include "platform/bridge/CountryLanguageManager.h"
#include "platform/bridge/LanguageText.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocaleEnv.h"

using game::CsvTable;
using game::langs;
using game::Localization;
using Halvard::CountryLanguageManager;
using Halvard::ECountryCode;

namespace {

// Key, description and three languages, with a display-names row.
constexpr const char* kSmallTable =
    "key,description,english,chinese,pt_br\n"
    "language_name,,English,中文,Português (Brasil)\n"
    "hello,Greeting,Hello,你好,Olá\n"
    "level,Title,Level {1},第{1}关,Nível {1}\n";

// Cases share static state (langs::table, CsvTable::header, Localization::curLang), so a case that
// needs texts calls WriteTable before it touches Localization. Only the last case reads the
// shipped table instead.
class LocalizationTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A culture with no fall-back of its own unless a case sets one.
        locale_.emplace("de_DE.UTF-8");
        // The manager loads its own tables and fonts from the shipped assets.
        CountryLanguageManager::Ins().ChangeLanguages(ECountryCode::English);
        // The root moves to the temporary folder only after the manager has been called. The other
        // way round, the manager would look for its tables and fonts in a folder that does not
        // hold them.
        engine::Paths::SetAssetsRoot(tempDir() / "assets");
        // Cases count log entries exactly, so whatever the set-up logged must not be among them.
        log().Clear();
    }
    void TearDown() override {
        // The environment override goes first, while the rest of the fixture still stands, in the
        // reverse order of SetUp.
        locale_.reset();
        engine::Paths::SetAssetsRoot({});
        EngineTest::TearDown();
    }
    // Writes the game's text table into the temporary assets folder and
    // reads it afresh.
    void WriteTable(const std::string& text) {
        const auto file = tempDir() / "assets" / langs::kTablePath;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Reload opens the file. Binary mode keeps "\n" and "\r\n" exactly as the case
        // spells them.
        std::ofstream(file, std::ios::binary) << text;
        // Several cases write more than one table to the same path. The cache is emptied before
        // the reload so that the text of an earlier table cannot be served again.
        engine::Resources::ClearCache();
        langs::Reload();
    }
    // Optional, so that it can be made after the base set-up and dropped before the base
    // tear-down. A case may put its own LocaleEnv on top for a shorter time.
    std::optional<test_support::LocaleEnv> locale_;
};

// The header is the first line whose first field is "key" in any case, so "exported sheet" is
// passed over. The rows are then KEY, quoted, missing, two_lines, short and language_name: six,
// with the blank line dropped.
TEST_F(LocalizationTest, ReadStartsAtTheHeaderAndCleansEveryField) {
    WriteTable(
        "exported sheet,,\r\n"
        "KEY,Description,English\r\n"
        "\"quoted\",\"text, with a comma\",\"a \"\"b\"\"\"\r\n"
        "missing,,#N/A\r\n"
        "two_lines,,first\\nsecond\r\n"
        "short\r\n"
        "\r\n"
        "language_name,,English\r\n");
    const auto rows = CsvTable::Read(langs::kTablePath);
    // The column names are put in lower case for lookups, while the header's own row keeps its
    // cells as written, hence "KEY" in row 0.
    EXPECT_EQ(CsvTable::header, (std::vector<std::string>{"key", "description", "english"}));
    ASSERT_EQ(rows.size(), 6u) << "the header line is a row; the line above it and the empty line are not";
    EXPECT_EQ(rows[0].at("key"), "KEY");
    EXPECT_EQ(rows[1].at("key"), "quoted");
    EXPECT_EQ(rows[1].at("description"), "text, with a comma");
    // The raw field is "a ""b""" with its outer quotes. All three quotes at the end are stripped,
    // but the doubled pair in the middle stays doubled, unlike the usual CSV unescaping.
    EXPECT_EQ(rows[1].at("english"), "a \"\"b") << "quotes go only at both ends";
    EXPECT_EQ(rows[2].at("english"), Localization::kUnset);
    // The table holds a backslash followed by the letter n, which reading turns into a real line
    // break.
    EXPECT_EQ(rows[3].at("english"), "first\nsecond");
    EXPECT_EQ(rows[4].size(), 1u) << "a short line fills only its own fields";
    // The names keep the key and description cells, so position i here belongs to column i of the
    // header.
    EXPECT_EQ(CsvTable::displayNames, (std::vector<std::string>{"language_name", "", "English"}));
}

// The splitters against the separators' own patterns, on seeded texts of
// commas, quotes, line ends and letters.
TEST(CsvTableSplitTest, SplitsAsTheSeparatorPatternsDo) {
    // The reference splitter: it collects the text between matches and then the rest. A text that
    // ends in a separator therefore gives a last, empty part.
    const auto byPattern = [](const std::string& text, const char* pattern) {
        std::vector<std::string> parts;
        // Without this an empty text would give one empty part from the final emplace_back, where
        // the splitters are expected to give none.
        if (text.empty()) return parts;
        // A named object, because the regex iterator keeps a pointer to it for the whole loop.
        const std::regex separator(pattern);
        auto start = text.begin();
        for (std::sregex_iterator it(text.begin(), text.end(), separator), end; it != end; ++it) {
            parts.emplace_back(start, (*it)[0].first);
            start = (*it)[0].second;
        }
        parts.emplace_back(start, text.end());
        return parts;
    };
    // A fixed seed gives the same texts on each run. The engine's sequence is set by the standard,
    // and plain modulo is used below because the library's distributions may differ between
    // implementations.
    std::mt19937 random(32);
    const auto text = [&](std::string_view alphabet) {
        // Lengths run from 0 to 15, so empty texts are covered too.
        std::string s(random() % 16, ' ');
        for (char& c : s) c = alphabet[random() % alphabet.size()];
        return s;
    };
    // The alphabets are tiny so that separators, quotes and "\r\n" pairs meet often. The field
    // texts have no line ends, since SplitFields is given a single line.
    for (int i = 0; i < 2000; ++i) {
        const std::string lines = text("a,\"\r\n");
        ASSERT_EQ(CsvTable::SplitLines(lines), byPattern(lines, CsvTable::kLineSeparator)) << lines;
        const std::string line = text("a,\"");
        ASSERT_EQ(CsvTable::SplitFields(line), byPattern(line, CsvTable::kFieldSeparator)) << line;
    }
}

TEST_F(LocalizationTest, ATableWithoutAHeaderYieldsNoRowsAndEveryKeyShowsItself) {
    // In turn: no line that starts with "key", a header line with nothing after it, and an empty
    // file.
    const char* tables[] = {
        "name,english\nhello,Hello\n",
        "key,english",
        "",
    };
    for (const char* table : tables) {
        WriteTable(table);
        EXPECT_TRUE(CsvTable::Read(langs::kTablePath).empty()) << table;
        EXPECT_TRUE(CsvTable::header.empty()) << table;
        EXPECT_EQ(Localization::t("hello"), "hello") << table;
    }
}

TEST_F(LocalizationTest, DuplicateKeysAreLoggedAndTheLastRowWins) {
    // "Hello" and "hello" collide because the table keeps its keys in lower case. The size of 3 is
    // key (the header's own row), hello and other.
    WriteTable("key,english\nHello,First\nhello,Second\nother,x\n");
    ASSERT_TRUE(langs::table);
    EXPECT_EQ(langs::table->size(), 3u);
    EXPECT_EQ(langs::GetDict("hello")->at("english"), "Second");
    EXPECT_EQ(log().Count("duplicate key \"hello\""), 1);
    EXPECT_EQ(log().Count(engine::LogType::Error), 1);
}

TEST_F(LocalizationTest, LanguagesResolveToTheirColumnAndTellTheManager) {
    WriteTable(kSmallTable);
    struct Case {
        const char* given;
        const char* culture;
        std::string current;
        ECountryCode manager;
    };
    // Names are matched without regard to case, and "-" counts as "_", so "pt-BR" finds pt_br. The
    // manager's code follows the column's position, not its name: pt_br has index 2, which is
    // Indonesian in the shipped order. An unknown name falls back to the culture, giving malay or
    // filipino even though this table has no such column, and otherwise to english.
    const Case cases[] = {
        // The third language column: language index 2.
        {"pt-BR", "de_DE", "pt_br", ECountryCode::Indonesian},
        {"CHINESE", "de_DE", "chinese", ECountryCode::Chinese},
        {"english", "de_DE", "english", ECountryCode::EnglishB},
        {"klingon", "de_DE", "english", ECountryCode::EnglishB},
        {"none", "de_DE", "english", ECountryCode::EnglishB},
        {"klingon", "ms_MY.UTF-8", "malay", ECountryCode::Malay},
        {"klingon", "ms", "malay", ECountryCode::Malay},
        {"klingon", "fil_PH", "filipino", ECountryCode::Filipino},
        {"klingon", "tl_PH", "filipino", ECountryCode::Filipino},
    };
    for (const auto& c : cases) {
        test_support::LocaleEnv env(c.culture);
        // No case expects Korean, so a resolve that failed to tell the manager would show up.
        CountryLanguageManager::Ins().ChangeLanguages(ECountryCode::Korean);
        EXPECT_EQ(Localization::ResolveLanguage(c.given), c.current) << c.given << " in " << c.culture;
        EXPECT_EQ(Localization::curLang, c.current) << c.given;
        EXPECT_EQ(CountryLanguageManager::Ins().GetCountryCode(), c.manager)
            << c.given << " in " << c.culture;
    }
}

TEST_F(LocalizationTest, ALanguageInColumnOneOfATableWithoutDescriptionsLeavesTheManager) {
    // The index counts languages, not columns. Here english is in column 2 with index 1, whereas
    // in a table with descriptions column 2 has index 0.
    WriteTable("key,thai,english\nhello,สวัสดี,Hello\n");
    CountryLanguageManager::Ins().ChangeLanguages(ECountryCode::Japanese);
    EXPECT_EQ(Localization::ResolveLanguage("thai"), "thai");
    EXPECT_EQ(Localization::t("hello"), "สวัสดี");
    EXPECT_EQ(CountryLanguageManager::Ins().GetCountryCode(), ECountryCode::Japanese);
    EXPECT_EQ(Localization::getLanguageIdx(), 0);
    Localization::ResolveLanguage("english");
    EXPECT_EQ(Localization::getLanguageIdx(), 1);
}

TEST_F(LocalizationTest, ParametersFillPlaceholders) {
    struct Case {
        std::string text, p1, p2, p3, expected;
    };
    const std::string unset = Localization::kUnset;
    // With a single parameter every {1} and every %s is filled. With two or more, each parameter
    // fills only the first of its own {n} and then the next free %s, so the second case leaves
    // {1}, {2} and one %s standing. "$1" and "$&" must come out literally, not as regex
    // replacement codes.
    const Case cases[] = {
        {"{1} and {1}, %s and %s", "A", unset, unset, "A and A, A and A"},
        {"{1} {1} {2} {2} | %s %s %s", "A", "B", unset, "A {1} B {2} | A B %s"},
        {"{3}{2}{1} %s %s %s %s", "A", "B", "C", "CBA A B C %s"},
        {"{1} %s", unset, unset, unset, "{1} %s"},
        {"cost: {1}", "$1 & $&", unset, unset, "cost: $1 & $&"},
        {"cost: {1} {2}", "$1", "$&", unset, "cost: $1 $&"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Localization::FillParams(c.text, "key", c.p1, c.p2, c.p3), c.expected) << c.text;
    // An unset text gives the key itself, and the parameters are ignored.
    EXPECT_EQ(Localization::FillParams(unset, "the_key", "A", "B", "C"), "the_key");
}

TEST_F(LocalizationTest, AMissingKeyOrLanguageColumnShowsTheKey) {
    WriteTable("key,description,english,chinese\nhello,,Hello,#N/A\n");
    Localization::initLocale("english");
    EXPECT_EQ(Localization::t("hello"), "Hello");
    EXPECT_EQ(Localization::t("nothing_here"), "nothing_here");
    EXPECT_EQ(Localization::test("thai", "hello"), "hello");
    EXPECT_EQ(Localization::test("chinese", "hello"), "hello") << "an unset cell";
    // Lower-casing happens when the table is read, not when it is searched, so an upper-case key
    // finds nothing.
    EXPECT_EQ(Localization::t("HELLO"), "HELLO") << "keys are looked up as given";
}

TEST_F(LocalizationTest, TheStartingLanguageComesFromTheStoreTheCallerOrTheSystem) {
    WriteTable(kSmallTable);
    struct Case {
        const char* stored;  // null: nothing stored
        const char* config;
        const char* locale;
        std::string expected;
    };
    // A stored language beats the caller's, and the caller's beats the system's unless it is
    // "none". Russian has no column in this table, and the C locale names no language, so both end
    // at english.
    const Case cases[] = {
        {"chinese", "pt-BR", "en_US.UTF-8", "chinese"},
        {nullptr, "pt-BR", "zh_CN.UTF-8", "pt_br"},
        {nullptr, "none", "zh_CN.UTF-8", "chinese"},
        {nullptr, "none", "ru_RU.UTF-8", "english"},
        {nullptr, "none", "C", "english"},
    };
    for (const auto& c : cases) {
        // A reset starts a new run, in which initLocale acts again. Stored preferences outlive it,
        // so they are deleted separately.
        engine::Runtime::Reset();
        engine::PlayerPrefs::DeleteAll();
        WriteTable(kSmallTable);
        // The locale must be in place before initLocale, which may ask the system for its
        // language.
        test_support::LocaleEnv env(c.locale);
        if (c.stored) engine::PlayerPrefs::SetString(Localization::kLanguagePrefKey, c.stored);
        Localization::initLocale(c.config);
        EXPECT_EQ(Localization::getLanguage(), c.expected) << c.config << " " << c.locale;
        Localization::initLocale("chinese");
        EXPECT_EQ(Localization::getLanguage(), c.expected) << "once per run";
        EXPECT_EQ(engine::PlayerPrefs::HasKey(Localization::kLanguagePrefKey), c.stored != nullptr)
            << "the starting language is not stored";
    }
}

TEST_F(LocalizationTest, AChosenLanguageSurvivesARestart) {
    WriteTable(kSmallTable);
    Localization::initLocale("english");
    Localization::setLanguage("PT-br");
    // The store holds the column's name, not the spelling that was passed in.
    EXPECT_EQ(engine::PlayerPrefs::GetString(Localization::kLanguagePrefKey), "pt_br");

    // Only the run's state is lost here. The stored choice remains and wins over the "english"
    // passed to initLocale below.
    engine::Runtime::Reset();
    EXPECT_EQ(Localization::curLang, Localization::kUnset);
    Localization::initLocale("english");
    EXPECT_EQ(Localization::getLanguage(), "pt_br");
    EXPECT_EQ(Localization::t("level", "3"), "Nível 3");
}

TEST_F(LocalizationTest, TextsRefreshOnALanguageChangeAndDestroyedOnesAreSkipped) {
    WriteTable(kSmallTable);
    Localization::initLocale("english");
    // Settings are in place before the component wakes, as a prefab has them.
    auto makeText = [](const std::string& name) {
        engine::GameObject* g = engine::GameObject::Create(name);
        g->SetActive(false);
        auto* text = g->AddComponent<engine::Text>();
        g->AddComponent<game::localize>()->key = "hello";
        g->SetActive(true);
        return text;
    };
    engine::Text* kept = makeText("kept");
    engine::Text* gone = makeText("gone");
    EXPECT_EQ(kept->text, "Hello");
    // Registering twice refreshes twice; that is allowed.
    Localization::regUpdate(kept->GetComponent<game::localize>());

    engine::GameObject::Destroy(gone->gameObject());
    Frames(1);
    Localization::setLanguage("chinese");
    EXPECT_EQ(kept->text, "你好");
    // The three entries are kept, gone and kept again. The language change has to step over the
    // destroyed one.
    EXPECT_EQ(Localization::registered.size(), 3u) << "destroyed components stay listed";

    Localization::unregAll();
    Localization::setLanguage("english");
    EXPECT_EQ(kept->text, "你好") << "no longer registered";
    // This call works on the component directly, so it needs no registration, and it shows pt_br
    // while the current language is english.
    kept->GetComponent<game::localize>()->testLocalize("pt_br");
    EXPECT_EQ(kept->text, "Olá");
}

TEST_F(LocalizationTest, ASpriteListShorterThanTheLanguagesShowsTheFirstSprite) {
    WriteTable(kSmallTable);
    Localization::initLocale("english");
    // Both sprites have the same texture and size. They differ only as objects, and the
    // comparisons below are by pointer.
    auto sprite = [] {
        return engine::Sprite::Create(engine::Texture::White(), {0, 0, 1, 1}, {0.5f, 0.5f}, 100);
    };
    const auto first = sprite();
    const auto second = sprite();
    engine::GameObject* g = engine::GameObject::Create("flag");
    g->SetActive(false);
    auto* image = g->AddComponent<engine::Image>();
    auto* ls = g->AddComponent<game::localizeSprite>();
    // The list is indexed by language: english is 0 and chinese is 1. For pt_br, index 2 is past
    // the end, so entry 0 is used.
    ls->key = {first, second};
    g->SetActive(true);
    EXPECT_EQ(image->sprite, first);

    struct Case {
        const char* language;
        std::shared_ptr<engine::Sprite> shown;
    };
    // Chinese comes first so that the fall-back for pt_br is a visible change back from the second
    // sprite.
    const Case cases[] = {{"chinese", second}, {"pt_br", first}, {"english", first}};
    for (const auto& c : cases) {
        Localization::setLanguage(c.language);
        EXPECT_EQ(image->sprite, c.shown) << c.language;
    }
}

TEST_F(LocalizationTest, TheDropDownListsTheLanguagesAndAPickIsStored) {
    WriteTable(kSmallTable);
    engine::PlayerPrefs::SetString(Localization::kLanguagePrefKey, "chinese");
    engine::GameObject* g = engine::GameObject::Create("languages");
    auto* dropdown = g->AddComponent<engine::Dropdown>();
    // The object is active, so the list is filled as soon as this component is added. The
    // drop-down must already be on the object by then.
    g->AddComponent<game::langSelect>();
    EXPECT_EQ(dropdown->options, (std::vector<std::string>{"English", "中文", "Português (Brasil)"}));
    EXPECT_EQ(dropdown->value(), 1);

    // Picking an entry is enough to switch the language, store it and log its display name.
    dropdown->SetValue(2);
    EXPECT_EQ(Localization::getLanguage(), "pt_br");
    EXPECT_EQ(engine::PlayerPrefs::GetString(Localization::kLanguagePrefKey), "pt_br");
    EXPECT_TRUE(log().Contains("Português (Brasil)"));
}

TEST_F(LocalizationTest, ALanguageWithoutADisplayNameIsLeftOutOfTheDropDown) {
    WriteTable("key,english,chinese,thai\nlanguage_name,English,,ไทย\nhello,Hello,你好,สวัสดี\n");
    engine::GameObject* g = engine::GameObject::Create("languages");
    auto* dropdown = g->AddComponent<engine::Dropdown>();
    g->AddComponent<game::langSelect>();
    EXPECT_EQ(dropdown->options, (std::vector<std::string>{"English", "ไทย"}));
    // Thai is entry 1 of the list but language 2 of the table, since chinese was left out. A pick
    // must therefore be mapped back to its language and not used as a language index.
    dropdown->SetValue(1);
    EXPECT_EQ(Localization::getLanguage(), "thai");
    EXPECT_EQ(Localization::t("hello"), "สวัสดี");
}

TEST_F(LocalizationTest, WithoutDisplayNamesTheDropDownStaysEmpty) {
    WriteTable("key,english,chinese\nhello,Hello,你好\n");
    engine::GameObject* g = engine::GameObject::Create("languages");
    auto* dropdown = g->AddComponent<engine::Dropdown>();
    // An old entry shows that the list is cleared even when there is nothing to put in it.
    dropdown->options = {"stale"};
    g->AddComponent<game::langSelect>();
    EXPECT_TRUE(dropdown->options.empty());
    EXPECT_TRUE(log().Contains("no language names"));

    engine::GameObject* bare = engine::GameObject::Create("bare");
    bare->AddComponent<game::langSelect>();
    EXPECT_TRUE(log().Contains("has no drop-down"));
}

TEST_F(LocalizationTest, LanguageTextShowsTheManagersTextOfItsKey) {
    engine::GameObject* g = engine::GameObject::Create("label");
    auto* text = g->AddComponent<engine::Text>();
    text->text = "placeholder";
    g->SetActive(false);
    auto* lt = g->AddComponent<Halvard::LanguageText>();
    lt->LanguageKey = "no_such_key";
    g->SetActive(true);
    // The expected text is asked of the manager itself, so the case pins only that the placeholder
    // gives way to the manager's answer, whatever that is for an unknown key.
    EXPECT_EQ(text->text, CountryLanguageManager::Ins().GetTextByKey("no_such_key"));
}

TEST_F(LocalizationTest, TheShippedTableHasEveryTextInEveryLanguage) {
    engine::Paths::SetAssetsRoot(std::filesystem::path(SLICE_SOURCE_DIR) / "assets");
    langs::Reload();
    // The order matters: it is the column order of the shipped table and also the order of
    // languageCountryCodes, which the loop below matches by position.
    const std::vector<std::string> languages = {"english", "chinese",    "indonesian", "portuguese",
                                                "russian", "filipino",   "malay",      "spanish",
                                                "thai",    "vietnamese", "japanese"};
    std::vector<std::string> expectedHeader = {"key", "description"};
    expectedHeader.insert(expectedHeader.end(), languages.begin(), languages.end());
    EXPECT_EQ(CsvTable::header, expectedHeader);
    // Duplicate keys are logged as errors, so this also shows that the shipped table has none.
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);

    for (const char* key : {"no_network", "level", "cuts", "retry", "next", "settings", "sound", "vibration",
                            "revive", "victory", "defeat", "language_name"}) {
        const auto* row = langs::GetDict(key);
        ASSERT_NE(row, nullptr) << key;
        for (const auto& l : languages) {
            // A row that ends early has no entry for its last columns, so presence is asserted
            // before at(), which would throw.
            ASSERT_TRUE(row->contains(l)) << key << " " << l;
            EXPECT_FALSE(row->at(l).empty()) << key << " " << l;
            EXPECT_NE(row->at(l), Localization::kUnset) << key << " " << l;
        }
    }
    // Each column's index selects the manager's code of that language.
    for (std::size_t i = 0; i < languages.size(); ++i) {
        Localization::ResolveLanguage(languages[i]);
        EXPECT_EQ(Localization::getLanguageIdx(), static_cast<int>(i));
        EXPECT_EQ(CountryLanguageManager::Ins().GetCountryCode(), Localization::languageCountryCodes[i]);
    }
    Localization::ResolveLanguage("english");
    EXPECT_EQ(Localization::t("level", "12"), "Level 12");
    Localization::ResolveLanguage("spanish");
    EXPECT_EQ(Localization::t("cuts", "3"), "Cortes: 3");
}

}  // namespace
