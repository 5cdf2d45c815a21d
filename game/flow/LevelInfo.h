#pragma once
// The settings of a level, on the root of every level template: cuts, star
// thresholds (fractions of the level's total area, ascending; the first is
// the pass mark) and diamond rewards. Every level starts with 10 cuts,
// whatever the template holds; both arrays hold three entries once the
// component is awake. Content that breaks these rules (a count other than
// three, thresholds that do not ascend within (0, 1], fewer star rewards
// than thresholds) is reported as an error and fitted or replaced by the
// defaults.

#include <vector>

#include "engine/core/Component.h"

namespace game {

class LevelInfo : public engine::Component {
    ENGINE_COMPONENT(LevelInfo)
public:
    static constexpr int kStartCuts = 10;
    static constexpr int kStars = 3;
    // Name of the template's child that holds the level's sliceable shapes.
    static constexpr const char* kShapesName = "Shapes";
    static const std::vector<float> defaultRecycleRatios;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    // Cuts left in this attempt.
    int cutNum = kStartCuts;
    // The level's number of cuts.
    int cutTotalNum = kStartCuts;
    // Fraction of the total area recovered for one, two and three stars.
    std::vector<float> recycleRatioAry = defaultRecycleRatios;
    // Diamonds for the first, second and third star.
    std::vector<int> starRewardAry = std::vector<int>(kStars, 0);
    // Diamonds once the level ends with at least one star.
    int levelReward = 0;
};

}  // namespace game
