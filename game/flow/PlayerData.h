#pragma once
// The player's progress and a few flags, kept in the stored preferences.
// Created and loaded on first use of I(); every setter writes its value
// through at once and then tells its change callback. Setting a value to
// the one it holds does nothing.

#include <functional>
#include <string>

#include "framework/core/base/Singleton.h"

namespace game {

class PlayerData : public Corvane::Singleton<PlayerData> {
    friend class Corvane::Singleton<PlayerData>;

public:
    // Level to play.
    int LevelNum() const { return levelNum; }
    void LevelNum(int value);
    // 1 while the in-game screen's guiding hand is still to be shown.
    int SkinId() const { return skinId; }
    void SkinId(int value);
    int SkinSceneId() const { return skinSceneId; }
    void SkinSceneId(int value);
    int IsAudio() const { return isAudio; }
    void IsAudio(int value);
    int Guide() const { return guide; }
    void Guide(int value);
    // Diamond balance as the game shows it.
    float Diamond() const { return diamond; }
    void Diamond(float value);
    // Bonus amount last reported by the reward layer.
    float Bonus() const { return bonus; }
    void Bonus(float value);
    int BonusGuide() const { return bonusGuide; }
    void BonusGuide(int value);
    int Novice() const { return novice; }
    void Novice(int value);
    int EliCount() const { return eliCount; }
    void EliCount(int value);
    int MergeCount() const { return mergeCount; }
    void MergeCount(int value);
    int ClickCount() const { return clickCount; }
    void ClickCount(int value);

    // Called by each setter, after storing, with the new value.
    std::function<void(int)> onLevelNumChanged;
    std::function<void(int)> onSkinIdChanged;
    std::function<void(int)> onSkinSceneIdChanged;
    std::function<void(int)> onIsAudioChanged;
    std::function<void(int)> onGuideChanged;
    std::function<void(float)> onDiamondChanged;
    std::function<void(float)> onBonusChanged;
    std::function<void(int)> onBonusGuideChanged;
    std::function<void(int)> onNoviceChanged;
    std::function<void(int)> onEliCountChanged;
    std::function<void(int)> onMergeCountChanged;
    std::function<void(int)> onClickCountChanged;

    // Reads every value from the store (absent keys give the defaults).
    void Load();
    // Writes every value to the store and commits it.
    void Save();

    // Skins by item name; an item is owned when its text is kOwned.
    static constexpr const char* kOwned = "owned";
    void SetModelSkin(const std::string& name, const std::string& valStr);
    std::string GetModelSkin(const std::string& name) const;
    bool IsModelSkin(const std::string& name) const;
    void SetSceneSkin(const std::string& name, const std::string& valStr);
    std::string GetSceneSkin(const std::string& name) const;
    bool IsSceneSkin(const std::string& name) const;

private:
    PlayerData();

    struct IntValue;
    struct FloatValue;
    static const IntValue intValues[];
    static const FloatValue floatValues[];

    void Write(int& field, int value, const char* key, const std::function<void(int)>& changed);
    void Write(float& field, float value, const char* key, const std::function<void(float)>& changed);

    int levelNum = 1;
    int skinId = 1;
    int skinSceneId = 1;
    int isAudio = 1;
    int guide = 0;
    float diamond = 0.0f;
    float bonus = 0.0f;
    int bonusGuide = 0;
    int novice = 0;
    int eliCount = 0;
    int mergeCount = 0;
    int clickCount = 0;
};

}  // namespace game
