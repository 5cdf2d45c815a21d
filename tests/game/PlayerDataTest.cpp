// The saved player values: defaults on a fresh installation, write-through
// setters that survive a restart, change callbacks, Save and the skins.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/flow/PlayerData.h"
#include "tests/support/EngineFixture.h"

using game::PlayerData;

namespace {

// One saved value, read and written as a double.
struct Value {
    const char* name;
    double fresh;  // value on a fresh installation
    // Has to differ from `fresh`, because setting an equal value is ignored. SkinId and IsAudio
    // start at 1, so they use 0 here.
    double other;  // a value different from it
    // Getter and setter look up PlayerData::I() on every call and hold no instance, so a Value
    // made before a restart still works after it.
    std::function<double()> get;
    std::function<void(double)> set;
    // Adds a listener to the value's change callback.
    std::function<void(std::function<void(double)>)> listen;
};

// Getter and setter share one name in PlayerData, so callers spell out T: with Make<int> the
// parameter types pick the right overload of &P::LevelNum for each.
template <class T>
Value Make(const char* name, double fresh, double other, T (PlayerData::*get)() const,
           void (PlayerData::*set)(T), std::function<void(T)> PlayerData::*callback) {
    return {name,
            fresh,
            other,
            [get] { return static_cast<double>((PlayerData::I().*get)()); },
            [set](double v) { (PlayerData::I().*set)(static_cast<T>(v)); },
            [callback](std::function<void(double)> heard) {
                // A plain assignment, so a later `listen` on the same value replaces the earlier
                // listener.
                PlayerData::I().*callback = [heard](T v) { heard(static_cast<double>(v)); };
            }};
}

// The tests loop over this table, so a new saved value is covered once it has a row here. The
// fractions 12.5 and 0.25 are exact in float, which lets the tests compare with EXPECT_EQ after
// the trip through double.
std::vector<Value> Values() {
    using P = PlayerData;
    return {
        Make<int>("LevelNum", 1, 7, &P::LevelNum, &P::LevelNum, &P::onLevelNumChanged),
        Make<int>("SkinId", 1, 0, &P::SkinId, &P::SkinId, &P::onSkinIdChanged),
        Make<int>("SkinSceneId", 1, 3, &P::SkinSceneId, &P::SkinSceneId, &P::onSkinSceneIdChanged),
        Make<int>("IsAudio", 1, 0, &P::IsAudio, &P::IsAudio, &P::onIsAudioChanged),
        Make<int>("Guide", 0, 2, &P::Guide, &P::Guide, &P::onGuideChanged),
        Make<float>("Diamond", 0, 12.5, &P::Diamond, &P::Diamond, &P::onDiamondChanged),
        Make<float>("Bonus", 0, 0.25, &P::Bonus, &P::Bonus, &P::onBonusChanged),
        Make<int>("BonusGuide", 0, 1, &P::BonusGuide, &P::BonusGuide, &P::onBonusGuideChanged),
        Make<int>("Novice", 0, 4, &P::Novice, &P::Novice, &P::onNoviceChanged),
        Make<int>("EliCount", 0, 5, &P::EliCount, &P::EliCount, &P::onEliCountChanged),
        Make<int>("MergeCount", 0, 6, &P::MergeCount, &P::MergeCount, &P::onMergeCountChanged),
        Make<int>("ClickCount", 0, 8, &P::ClickCount, &P::ClickCount, &P::onClickCountChanged),
    };
}

class PlayerDataTest : public test_support::EngineTest {
protected:
    // The application restarts: the instance goes, the stored preferences stay.
    static void Restart() {
        engine::Runtime::Reset();
        // Makes sure that the next read builds a new instance from the store, not from values left
        // in memory.
        ASSERT_FALSE(PlayerData::HasInstance());
    }
};

TEST_F(PlayerDataTest, FreshInstallationReadsTheDefaults) {
    for (const Value& v : Values()) EXPECT_EQ(v.get(), v.fresh) << v.name;
}

TEST_F(PlayerDataTest, EverySetterWritesThroughAndTellsItsOwnCallback) {
    const std::vector<Value> values = Values();
    std::vector<std::vector<double>> heard(values.size());
    // All listeners are in place before the first setter runs, so a setter that fires a
    // neighbour's callback leaves an extra entry in that neighbour's list.
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i].listen([&heard, i](double v) { heard[i].push_back(v); });

    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i].set(values[i].other);
        EXPECT_EQ(values[i].get(), values[i].other) << values[i].name;
    }
    // Checked only after all the setters have run: each list must hold exactly one entry, its own
    // new value.
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(heard[i], std::vector<double>{values[i].other}) << values[i].name;

    // Save is not called before this, so the values can only survive if the setters stored them.
    Restart();
    for (const Value& v : Values()) EXPECT_EQ(v.get(), v.other) << v.name << " after a restart";
}

TEST_F(PlayerDataTest, SettingTheCurrentValueWritesNothingAndCallsNothing) {
    for (const Value& v : Values()) {
        SCOPED_TRACE(v.name);
        v.set(v.other);
        int calls = 0;
        // Installed after the first set, so that change is not counted. The listener refers to a
        // local of this round, which is fine as long as the value is not changed again later.
        v.listen([&calls](double) { ++calls; });
        engine::PlayerPrefs::DeleteAll();  // a write would put the value back
        // The value in memory still equals `other` although the store is now empty, so this set
        // must be ignored.
        v.set(v.other);
        EXPECT_EQ(calls, 0);
    }
    Restart();
    // With the store wiped in every round, a value other than the default here means that the
    // repeated set wrote it.
    for (const Value& v : Values()) EXPECT_EQ(v.get(), v.fresh) << v.name << " was written again";
}

TEST_F(PlayerDataTest, SaveWritesEveryValueAndLoadReadsThemBack) {
    for (const Value& v : Values()) v.set(v.other);
    engine::PlayerPrefs::DeleteAll();
    // Load must replace the values in memory with the defaults when the store has none, not keep
    // the old ones.
    PlayerData::I().Load();
    for (const Value& v : Values()) EXPECT_EQ(v.get(), v.fresh) << v.name << " after loading an empty store";

    for (const Value& v : Values()) v.set(v.other);
    // Wipes what the setters just wrote, so whatever is found after the restart must come from
    // Save.
    engine::PlayerPrefs::DeleteAll();
    PlayerData::I().Save();
    Restart();
    for (const Value& v : Values()) EXPECT_EQ(v.get(), v.other) << v.name << " after Save and a restart";
}

TEST_F(PlayerDataTest, SkinsAreOwnedByTheMarkerAndKeptPerFamily) {
    PlayerData& data = PlayerData::I();
    // A skin that was never set reads as an empty string and does not count as owned.
    EXPECT_EQ(data.GetModelSkin("axe"), "");
    EXPECT_FALSE(data.IsModelSkin("axe"));

    data.SetModelSkin("axe", PlayerData::kOwned);
    data.SetSceneSkin("forest", "seen");
    EXPECT_TRUE(data.IsModelSkin("axe"));
    // "axe" was set as a model skin only, so a shared key for both families would show up here.
    EXPECT_FALSE(data.IsSceneSkin("axe")) << "scene skins are a family of their own";
    EXPECT_EQ(data.GetSceneSkin("forest"), "seen");
    EXPECT_FALSE(data.IsSceneSkin("forest")) << "only the marker counts as owned";

    Restart();
    // Asks for the instance again, because `data` refers to the one that the restart destroyed.
    EXPECT_TRUE(PlayerData::I().IsModelSkin("axe"));
    EXPECT_EQ(PlayerData::I().GetSceneSkin("forest"), "seen");
}

}  // namespace
