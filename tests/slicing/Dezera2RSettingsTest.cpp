/*
 * Checks what the project-wide slicing settings answer without a profile, with a new one, with
 * overrides and with text that cannot be used. Tests write a profile as JSON and then ask the
 * static getters, which load it on demand and keep it once loaded. A profile therefore has to be
 * written before the first successful read, and tests that need several go through ReplaceProfile.
 * The log is part of the result, as missing profiles give warnings and wrong fields give errors.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "geometry/settings/Dezera2RSettings.h"
#include "geometry/settings/Dezera2RSettingsProfile.h"
#include "tests/slicing/SettingsFixture.h"

namespace {

using slicing::Dezera2RSettings;
using slicing_tests::SettingsTest;

// An object-side enumeration as the sliceable object declares it.
enum class ObjectChoice : std::int32_t { First = 0, Second = 1 };

// The getters that take an argument hand it back, and the others give fixed values. "Once" means
// once per call, not once per run.
TEST_F(SettingsTest, WithoutProfileEveryGetterFallsBackAndWarnsOnce) {
    EXPECT_EQ(Dezera2RSettings::GetProfile(), nullptr);
    EXPECT_EQ(MissingProfileWarnings(), 0);  // GetProfile itself does not warn

    // Each check calls its getter exactly once, because the loop below expects one more warning
    // per case.
    struct Case {
        const char* name;
        std::function<bool()> answersFallback;
    };
    const std::vector<Case> cases = {
        {"triangulation",
         [] { return Dezera2RSettings::GetTriangulation(ObjectChoice::Second) == ObjectChoice::Second; }},
        {"componentsCopy",
         [] { return Dezera2RSettings::GetComponentsCopy(ObjectChoice::First) == ObjectChoice::First; }},
        {"center",
         [] {
             return Dezera2RSettings::GetCenterOfSliceTransform(ObjectChoice::Second) == ObjectChoice::Second;
         }},
        {"batching on", [] { return Dezera2RSettings::GetBatching(true); }},
        {"batching off", [] { return !Dezera2RSettings::GetBatching(false); }},
        {"garbage collector", [] { return Dezera2RSettings::GetGarbageCollector() == -1.0f; }},
        {"explosion slices", [] { return Dezera2RSettings::GetExplosionSlices() == 2; }},
        {"pipeline",
         [] {
             return Dezera2RSettings::GetRenderingPipeline() == Dezera2RSettings::RenderingPipeline::BuiltIn;
         }},
    };
    int calls = 0;
    for (const Case& c : cases) {
        EXPECT_TRUE(c.answersFallback()) << c.name;
        // The running total shows that no getter stays silent and none warns twice.
        EXPECT_EQ(MissingProfileWarnings(), ++calls) << c.name;
    }
    // A missing profile is a normal state for a project, so it is logged as a warning and not as
    // an error.
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST_F(SettingsTest, MissingProfileIsLookedForAgainAtEveryCall) {
    EXPECT_EQ(Dezera2RSettings::GetExplosionSlices(), 2);
    WriteProfile(R"({"explosionSlices": 7})");
    // The failed lookup was not remembered, so the file written in between is found. The single
    // warning belongs to the first call.
    EXPECT_EQ(Dezera2RSettings::GetExplosionSlices(), 7);
    EXPECT_EQ(MissingProfileWarnings(), 1);
}

TEST_F(SettingsTest, NewProfileGivesItsDefaults) {
    // An empty object is a valid profile whose fields all keep their defaults. That differs from
    // having none: 15 explosion slices here against 2 without a profile.
    WriteProfile("{}");
    EXPECT_EQ(Dezera2RSettings::GetExplosionSlices(), 15);
    EXPECT_FLOAT_EQ(Dezera2RSettings::GetGarbageCollector(), 0.005f);
    EXPECT_EQ(Dezera2RSettings::GetTriangulation(ObjectChoice::Second), ObjectChoice::Second);
    EXPECT_TRUE(Dezera2RSettings::GetBatching(true));
    EXPECT_FALSE(Dezera2RSettings::GetBatching(false));
    EXPECT_EQ(Dezera2RSettings::GetRenderingPipeline(), Dezera2RSettings::RenderingPipeline::BuiltIn);
    EXPECT_EQ(MissingProfileWarnings(), 0);
}

TEST_F(SettingsTest, GarbageCollectorSwitchedOffAnswersMinusOne) {
    // The size is set to 0.5 to show that the switch wins over it. The answer -1 is the same as
    // without a profile.
    WriteProfile(R"({"garbageCollector": false, "garbageCollectorSize": 0.5})");
    EXPECT_EQ(Dezera2RSettings::GetGarbageCollector(), -1.0f);
}

// Value 0 keeps the object's own value, value k stands for the object's k - 1.
TEST_F(SettingsTest, EnumerationOverridesMapValueKToObjectValueKMinusOne) {
    struct Case {
        const char* profile;
        ObjectChoice own;
        ObjectChoice expected;
        std::function<ObjectChoice(ObjectChoice)> get;
    };
    // The getters take the caller's own enumeration, so each one is wrapped for ObjectChoice to
    // give the table one function type.
    const auto tri = [](ObjectChoice o) { return Dezera2RSettings::GetTriangulation(o); };
    const auto copy = [](ObjectChoice o) { return Dezera2RSettings::GetComponentsCopy(o); };
    const auto center = [](ObjectChoice o) { return Dezera2RSettings::GetCenterOfSliceTransform(o); };
    // "Legacy" has value 2 and so stands for object value 1, which is Second. A field may hold the
    // name or the number. In each row that overrides, the object's own value differs from the
    // expected one, so an ignored override cannot pass.
    const std::vector<Case> cases = {
        {R"({"triangulation": "Default"})", ObjectChoice::Second, ObjectChoice::Second, tri},
        {R"({"triangulation": "Advanced"})", ObjectChoice::Second, ObjectChoice::First, tri},
        {R"({"triangulation": "Legacy"})", ObjectChoice::First, ObjectChoice::Second, tri},
        {R"({"triangulation": 2})", ObjectChoice::First, ObjectChoice::Second, tri},
        {R"({"componentsCopy": "Default"})", ObjectChoice::First, ObjectChoice::First, copy},
        {R"({"componentsCopy": "Quality"})", ObjectChoice::Second, ObjectChoice::First, copy},
        {R"({"componentsCopy": "Performance"})", ObjectChoice::First, ObjectChoice::Second, copy},
        {R"({"centerOfSliceTransform": "Default"})", ObjectChoice::Second, ObjectChoice::Second, center},
        {R"({"centerOfSliceTransform": "KeepTransform"})", ObjectChoice::Second, ObjectChoice::First, center},
        {R"({"centerOfSliceTransform": "PieceCenter"})", ObjectChoice::First, ObjectChoice::Second, center},
    };
    for (const Case& c : cases) {
        // A loaded profile is kept, so writing a new file alone would leave the first row's
        // settings in force.
        ReplaceProfile(c.profile);
        EXPECT_EQ(c.get(c.own), c.expected) << c.profile;
    }
}

TEST_F(SettingsTest, BatchingOverride) {
    struct Case {
        const char* setting;
        bool own;
        bool expected;
    };
    // "Default" is tried with both own values, while "On" and "Off" are tried against the opposite
    // one, where the override makes a difference.
    for (const Case& c : std::vector<Case>{
             {"Default", true, true}, {"Default", false, false}, {"On", false, true}, {"Off", true, false}}) {
        // Puts the setting between quotes, for example {"batching": "On"}.
        ReplaceProfile(std::string(R"({"batching": ")") + c.setting + "\"}");
        EXPECT_EQ(Dezera2RSettings::GetBatching(c.own), c.expected) << c.setting << " " << c.own;
    }
}

TEST_F(SettingsTest, ProfileIsKeptOnceLoaded) {
    WriteProfile(R"({"explosionSlices": 4})");
    EXPECT_EQ(Dezera2RSettings::GetExplosionSlices(), 4);
    // The second file is not read, because only a missing profile is looked for again.
    WriteProfile(R"({"explosionSlices": 9})");
    EXPECT_EQ(Dezera2RSettings::GetExplosionSlices(), 4);
}

TEST_F(SettingsTest, TextThatIsNoProfileLeavesItAbsent) {
    // The first text does not parse at all. The other two are valid JSON, an array and a string,
    // but not objects, and are refused in the same way.
    for (const char* text : {"not json", "[1, 2]", "\"Legacy\""}) {
        ReplaceProfile(text);
        // Cleared for each text so that the count of one warning below applies to this text alone.
        log().Clear();
        EXPECT_EQ(Dezera2RSettings::GetExplosionSlices(), 2) << text;
        EXPECT_TRUE(log().Contains("is not a JSON object")) << text;
        EXPECT_EQ(MissingProfileWarnings(), 1) << text;
    }
}

TEST_F(SettingsTest, WrongFieldValuesAreLoggedAndKeepTheNewProfilesValue) {
    WriteProfile(R"({"triangulation": "Fancy", "batching": 7, "explosionSlices": "many",
                     "garbageCollector": 1, "garbageCollectorSize": 1e300, "renderingPipeline": -1})");
    // This call loads the profile and logs its errors, so it must come before the count. One wrong
    // field does not cost the whole profile.
    ASSERT_NE(Dezera2RSettings::GetProfile(), nullptr);
    // One error for each of the six fields: an unknown name, a number past the choices, text for a
    // number, a number for a switch, a size too large for a float and a negative choice.
    EXPECT_EQ(log().Count(engine::LogType::Error), 6);
    EXPECT_EQ(Dezera2RSettings::GetTriangulation(ObjectChoice::Second), ObjectChoice::Second);
    EXPECT_TRUE(Dezera2RSettings::GetBatching(true));
    // 15 is the default of a loaded profile. The fallback without one would be 2.
    EXPECT_EQ(Dezera2RSettings::GetExplosionSlices(), 15);
    EXPECT_FLOAT_EQ(Dezera2RSettings::GetGarbageCollector(), 0.005f);
    EXPECT_EQ(Dezera2RSettings::GetRenderingPipeline(), Dezera2RSettings::RenderingPipeline::BuiltIn);
}

TEST_F(SettingsTest, ShippedProfileIsANewProfile) {
    engine::Paths::SetAssetsRoot({});
    // No profile text is written in this test, so the one found here is the shipped file. Its
    // values must agree with those of an empty object.
    ASSERT_NE(Dezera2RSettings::GetProfile(), nullptr);
    EXPECT_EQ(Dezera2RSettings::GetExplosionSlices(), 15);
    EXPECT_FLOAT_EQ(Dezera2RSettings::GetGarbageCollector(), 0.005f);
    EXPECT_EQ(Dezera2RSettings::GetTriangulation(ObjectChoice::Second), ObjectChoice::Second);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

}  // namespace
