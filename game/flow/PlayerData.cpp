/*
 * Keeps the player's values in memory and mirrors them to the preferences. Two tables tie each key
 * to its default and member, and Load and Save loop over them; the setters go through Write, which
 * handles one value at a time. Skin ownership sits outside this scheme and is read from the store
 * on each query.
 */
#include "game/flow/PlayerData.h"

#include "engine/storage/PlayerPrefs.h"

namespace game {

namespace {

// These strings name the saved data, so changing one makes existing saves fall back to the default
// for that value.
constexpr const char* kLevelNumKey = "player.LevelNum";
constexpr const char* kSkinIdKey = "player.SkinId";
constexpr const char* kSkinSceneIdKey = "player.SkinSceneId";
constexpr const char* kIsAudioKey = "player.IsAudio";
constexpr const char* kGuideKey = "player.Guide";
constexpr const char* kDiamondKey = "player.Diamond";
constexpr const char* kBonusKey = "player.Bonus";
constexpr const char* kBonusGuideKey = "player.BonusGuide";
constexpr const char* kNoviceKey = "player.Novice";
constexpr const char* kEliCountKey = "player.EliCount";
constexpr const char* kMergeCountKey = "player.MergeCount";
constexpr const char* kClickCountKey = "player.ClickCount";
constexpr const char* kModelSkinPrefix = "player.modelSkin.";
constexpr const char* kSceneSkinPrefix = "player.sceneSkin.";

}  // namespace

// One table row: the stored key, the value used when it is absent, and a pointer to the member it
// fills. Nested in the class so that the tables can point at private members.
struct PlayerData::IntValue {
    const char* key;
    int defaultValue;
    int PlayerData::*field;
};

struct PlayerData::FloatValue {
    const char* key;
    float defaultValue;
    float PlayerData::*field;
};

// A new integer value needs a row here as well as its setter; without the row it would be written
// by the setter but not loaded at the next start. The defaults here win over the member
// initialisers, because the constructor calls Load.
const PlayerData::IntValue PlayerData::intValues[] = {
    {kLevelNumKey, 1, &PlayerData::levelNum},
    {kSkinIdKey, 1, &PlayerData::skinId},
    {kSkinSceneIdKey, 1, &PlayerData::skinSceneId},
    {kIsAudioKey, 1, &PlayerData::isAudio},
    {kGuideKey, 0, &PlayerData::guide},
    {kBonusGuideKey, 0, &PlayerData::bonusGuide},
    {kNoviceKey, 0, &PlayerData::novice},
    {kEliCountKey, 0, &PlayerData::eliCount},
    {kMergeCountKey, 0, &PlayerData::mergeCount},
    {kClickCountKey, 0, &PlayerData::clickCount},
};

const PlayerData::FloatValue PlayerData::floatValues[] = {
    {kDiamondKey, 0.0f, &PlayerData::diamond},
    {kBonusKey, 0.0f, &PlayerData::bonus},
};

PlayerData::PlayerData() {
    Load();
}

// Assigns the members directly, so no change callback runs; listeners that need the loaded values
// must read them through the getters.
void PlayerData::Load() {
    for (const IntValue& v : intValues) this->*v.field = engine::PlayerPrefs::GetInt(v.key, v.defaultValue);
    for (const FloatValue& v : floatValues)
        this->*v.field = engine::PlayerPrefs::GetFloat(v.key, v.defaultValue);
}

void PlayerData::Save() {
    for (const IntValue& v : intValues) engine::PlayerPrefs::SetInt(v.key, this->*v.field);
    for (const FloatValue& v : floatValues) engine::PlayerPrefs::SetFloat(v.key, this->*v.field);
    // The setters put values in the store without this commit; only Save makes that call here.
    engine::PlayerPrefs::Save();
}

// The member and the store are both updated before the callback runs, so a callback that reads the
// getter sees the new value. Setting the same value again from inside the callback stops at the
// equality test and does not recurse. An empty callback is skipped.
void PlayerData::Write(int& field, int value, const char* key, const std::function<void(int)>& changed) {
    if (field == value) return;
    field = value;
    engine::PlayerPrefs::SetInt(key, value);
    if (changed) changed(value);
}

void PlayerData::Write(float& field, float value, const char* key,
                       const std::function<void(float)>& changed) {
    // An exact comparison, so even the smallest difference in the amount is stored and reported.
    if (field == value) return;
    field = value;
    engine::PlayerPrefs::SetFloat(key, value);
    if (changed) changed(value);
}

void PlayerData::LevelNum(int value) {
    Write(levelNum, value, kLevelNumKey, onLevelNumChanged);
}
void PlayerData::SkinId(int value) {
    Write(skinId, value, kSkinIdKey, onSkinIdChanged);
}
void PlayerData::SkinSceneId(int value) {
    Write(skinSceneId, value, kSkinSceneIdKey, onSkinSceneIdChanged);
}
void PlayerData::IsAudio(int value) {
    Write(isAudio, value, kIsAudioKey, onIsAudioChanged);
}
void PlayerData::Guide(int value) {
    Write(guide, value, kGuideKey, onGuideChanged);
}
void PlayerData::Diamond(float value) {
    Write(diamond, value, kDiamondKey, onDiamondChanged);
}
void PlayerData::Bonus(float value) {
    Write(bonus, value, kBonusKey, onBonusChanged);
}
void PlayerData::BonusGuide(int value) {
    Write(bonusGuide, value, kBonusGuideKey, onBonusGuideChanged);
}
void PlayerData::Novice(int value) {
    Write(novice, value, kNoviceKey, onNoviceChanged);
}
void PlayerData::EliCount(int value) {
    Write(eliCount, value, kEliCountKey, onEliCountChanged);
}
void PlayerData::MergeCount(int value) {
    Write(mergeCount, value, kMergeCountKey, onMergeCountChanged);
}
void PlayerData::ClickCount(int value) {
    Write(clickCount, value, kClickCountKey, onClickCountChanged);
}

// The item name is appended to the prefix, so "red" is stored under "player.modelSkin.red". Scene
// skins use their own prefix, so the same name can be used in both sets. No callback runs for
// skins.
void PlayerData::SetModelSkin(const std::string& name, const std::string& valStr) {
    engine::PlayerPrefs::SetString(kModelSkinPrefix + name, valStr);
}
std::string PlayerData::GetModelSkin(const std::string& name) const {
    return engine::PlayerPrefs::GetString(kModelSkinPrefix + name);
}
bool PlayerData::IsModelSkin(const std::string& name) const {
    // Compares the whole text, so any value other than exactly "owned" counts as not owned.
    return GetModelSkin(name) == kOwned;
}
void PlayerData::SetSceneSkin(const std::string& name, const std::string& valStr) {
    engine::PlayerPrefs::SetString(kSceneSkinPrefix + name, valStr);
}
std::string PlayerData::GetSceneSkin(const std::string& name) const {
    return engine::PlayerPrefs::GetString(kSceneSkinPrefix + name);
}
bool PlayerData::IsSceneSkin(const std::string& name) const {
    return GetSceneSkin(name) == kOwned;
}

}  // namespace game
