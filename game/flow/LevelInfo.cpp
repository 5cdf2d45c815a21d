#include "game/flow/LevelInfo.h"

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
// one is cut.
template <class T>
void FitToStars(std::vector<T>& list, T pad, const char* field, const std::string& owner) {
    if (list.size() == LevelInfo::kStars) return;
    engine::Log::Warningf("LevelInfo on \"{}\": {} has {} entries, {} are used", owner, field, list.size(),
                          LevelInfo::kStars);
    list.resize(LevelInfo::kStars, pad);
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
    if (starRewardAry.empty()) starRewardAry.assign(kStars, 0);
    // A missing threshold repeats the last one, so the list stays ascending.
    FitToStars(recycleRatioAry, recycleRatioAry.back(), "recycleRatioAry", name());
    FitToStars(starRewardAry, 0, "starRewardAry", name());
}

}  // namespace game
