/*
 * Checks the language and country tables in three ways: which column a country code reads, what
 * the shipped tables hold, and how broken or empty JSON is taken. Rows come from a hand-made
 * record, from the shipped resources or from JSON text in the test. The fixture's log is part of
 * the result, since a bad field is dropped with an error and does not stop the load.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/bridge/KpCountry.h"
#include "platform/bridge/KpLanguages.h"
#include "tests/support/EngineFixture.h"

namespace Halvard {
namespace {

class KpTablesTest : public test_support::EngineTest {};

// Gives each column its own text, so that reading a wrong column shows up as a wrong value.
KpLanguagesData DistinctRow() {
    KpLanguagesData row;
    row.key = "k";
    row.chinese = "zh";
    row.english = "en";
    row.russian = "ru";
    row.filipino = "fil";
    row.korean = "ko";
    row.malay = "ms";
    row.portuguese = "pt";
    row.japanese = "ja";
    row.thai = "th";
    row.spanish = "es";
    row.indonesian = "id";
    row.vietnamese = "vi";
    return row;
}

TEST(KpLanguagesDataTest, CountryCodesReadTheirColumn) {
    const auto row = DistinctRow();
    // Codes 8, 9 and 10 share the Spanish column. Codes 14, 15 and -1 have no column of their own
    // and fall back to English.
    const std::pair<int, const char*> cases[] = {
        {0, "en"},  {1, "ru"},  {2, "fil"}, {3, "ko"},  {4, "ms"},  {5, "pt"},
        {6, "ja"},  {7, "th"},  {8, "es"},  {9, "es"},  {10, "es"}, {11, "id"},
        {12, "vi"}, {13, "zh"}, {14, "en"}, {15, "en"}, {-1, "en"},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(row.TextForCountryCode(static_cast<ECountryCode>(code)), text) << code;
}

TEST_F(KpTablesTest, ShippedTablesLoadWithUniqueKeysAndEveryCountryCode) {
    const auto languages = KpLanguages::Load("localization/KpLanguages", "KpLanguages");
    ASSERT_TRUE(languages);
    EXPECT_FALSE(languages->dataArray.empty());
    std::set<std::string> keys;
    for (const auto& row : languages->dataArray) {
        // The insert reports false for a key already in the set, which is how a duplicate is
        // found.
        EXPECT_TRUE(keys.insert(row.Key()).second) << row.Key();
        for (int code = 0; code < kCountryCodeCount; ++code)
            EXPECT_FALSE(row.TextForCountryCode(static_cast<ECountryCode>(code)).empty()) << row.Key();
    }
    const auto countries = KpCountry::Load("localization/KpCountry", "KpCountry");
    ASSERT_TRUE(countries);
    EXPECT_EQ(CountryLanguages(*countries, "Thai", "en"), "th");
    // An unknown country yields the caller's fallback, and no error is logged for it.
    EXPECT_EQ(CountryLanguages(*countries, "Atlantis", "fallback"), "fallback");
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST_F(KpTablesTest, TablesWithoutRowsLoadWithAnEmptyArray) {
    for (const char* text : {R"({"SheetName":"S"})", R"({"dataArray":null})", "{}"}) {
        const auto table = KpLanguages::FromJson(nlohmann::json::parse(text), "KpLanguages");
        ASSERT_TRUE(table) << text;
        EXPECT_TRUE(table->dataArray.empty());
        EXPECT_EQ(table->WorksheetName, kUnsetMarker);
    }
    EXPECT_EQ(KpCountry{}.SheetName, kUnsetMarker);
}

TEST_F(KpTablesTest, BadRowsAndFieldsAreLoggedAndTheRestKept) {
    const auto table = KpCountry::FromJson(nlohmann::json::parse(R"({
        "SheetName": 3,
        "dataArray": [
            {"countrycode": "Thai", "languages": 7, "country": "Thailand"},
            "not a row",
            {"countrycode": "Malay", "languages": "ms"}]})"),
                                           "KpCountry");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->dataArray.size(), 2u);
    EXPECT_EQ(table->SheetName, kUnsetMarker);
    EXPECT_EQ(table->dataArray[0].Country(), "Thailand");
    EXPECT_TRUE(table->dataArray[0].Languages().empty());
    EXPECT_EQ(CountryLanguages(*table, "Malay", "x"), "ms");
    // One error each for the numeric SheetName, the numeric `languages` and the text in place of a
    // row. The row with the bad `languages` stays, with that field empty, so two rows remain.
    EXPECT_EQ(log().Count(engine::LogType::Error), 3);

    EXPECT_FALSE(KpCountry::FromJson(nlohmann::json::array(), "KpCountry"));
    EXPECT_FALSE(KpLanguages::Load("localization/missing", "KpLanguages"));
    // Two more than before: one for a root that is an array, one for the missing resource.
    EXPECT_EQ(log().Count(engine::LogType::Error), 5);
}

}  // namespace
}  // namespace Halvard
