#include "game/flow/LevelInfo.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LevelInfo);

const std::vector<float> LevelInfo::defaultRecycleRatios = {0.5f, 0.7f, 0.99f};

namespace {

// Readers index 0..2: a short list is completed with `pad`, an over-long
// one is cut; either is a fault of the level's content.
template <class T>
void FitToStars(std::vector<T>& list, T pad, const char* field, const std::string& owner) {
    if (list.size() == LevelInfo::kStars) return;
    engine::Log::Errorf("LevelInfo on \"{}\": {} has {} entries where {} are expected; {} are used", owner,
                        field, list.size(), LevelInfo::kStars, LevelInfo::kStars);
    list.resize(LevelInfo::kStars, pad);
}

bool ValidThresholds(const std::vector<float>& ratios) {
    return std::is_sorted(ratios.begin(), ratios.end()) &&
           std::all_of(ratios.begin(), ratios.end(), [](float r) { return r > 0.0f && r <= 1.0f; });
}

}  // namespace

void LevelInfo::Fields(engine::FieldVisitor& v) {
    v.Field("cutNum", cutNum);
    v.Field("cutTotalNum", cutTotalNum);
    v.Field("recycleRatioAry", recycleRatioAry);
    v.Field("starRewardAry", starRewardAry);
    v.Field("levelReward", levelReward);
}

void LevelInfo::Awake() {
    cutNum = kStartCuts;
    cutTotalNum = kStartCuts;
    if (recycleRatioAry.empty()) recycleRatioAry = defaultRecycleRatios;
    // A star reward per threshold, and one per star.
    if (starRewardAry.size() < recycleRatioAry.size())
        engine::Log::Errorf("LevelInfo on \"{}\": {} star rewards for {} thresholds", name(),
                            starRewardAry.size(), recycleRatioAry.size());
    // A missing threshold repeats the last one, so the list stays ascending.
    FitToStars(recycleRatioAry, recycleRatioAry.back(), "recycleRatioAry", name());
    FitToStars(starRewardAry, 0, "starRewardAry", name());
    if (!ValidThresholds(recycleRatioAry)) {
        engine::Log::Errorf(
            "LevelInfo on \"{}\": the thresholds must ascend within (0, 1]; the defaults "
            "are used",
            name());
        recycleRatioAry = defaultRecycleRatios;
    }
}

}  // namespace game
