#pragma once
// A scripted player of the game's levels, headless on the real engine: the
// game scene's parts (a portrait camera, the knife, the level controller
// with its seams set, the level root) around a level started by the level
// manager. Each cut is chosen by trying candidate lines on copies of the
// running process (one forked copy per line, so every copy starts from the
// exact state of the real level), simulating a few seconds there and
// scoring what was recovered; the best line is then cut on the real level
// through the knife, which reproduces the copy's outcome.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "game/flow/GameController.h"
#include "game/flow/MouseSlice.h"

namespace engine {
class Camera;
}

namespace game_test {

struct CutLine {
    engine::Vector2 from;
    engine::Vector2 to;
};

class LevelPlayer {
public:
    struct Options {
        // Simulated time after each cut, in the copies and on the real level.
        float settleSeconds = 2.5f;
        // Copies run at once.
        int copies = 4;
        // The largest live pieces that candidate lines are laid through.
        int piecesTried = 2;
        // The player stops once this many stars are lit.
        int targetStars = 1;
    };
    struct Outcome {
        int cuts = 0;
        int stars = 0;
        double ratio = 0.0;          // recovered area over the level's area
        std::vector<double> ratios;  // the ratio after each cut
    };

    explicit LevelPlayer(Options options);

    // Builds the scene and starts level `levelNum`; the knife is on when it
    // returns.
    void Start(int levelNum);
    // Cuts until the target stars are lit, the cuts run out or the knife is
    // switched off.
    Outcome Play();

    // Candidate lines for the next cut through the largest live pieces on
    // the screen: for each, a stroke across that piece alone and a line
    // across the whole view.
    std::vector<CutLine> Candidates() const;
    // What a copy reports after its cut has settled.
    using Measure = std::function<double(const LevelPlayer&)>;
    // The measure (the score unless given) of each line, from a copy that
    // cut it; empty for a copy that cut nothing or failed (the failure is
    // added to `faults`).
    std::vector<std::optional<double>> Try(const std::vector<CutLine>& lines, const Measure& measure = {});
    // The area that leaves play in a copy left alone for `seconds`; empty
    // when the copy failed.
    std::optional<double> TryIdle(float seconds);
    // A press at `from`, a drag to `to` and a release, through the knife.
    // Answers whether it cost a cut.
    bool Gesture(const CutLine& line);
    // Recovered area less the area lost to the track or the floor, with a
    // small reward for live area that has come down toward the grinder.
    double Score() const;
    // Area recovered and area lost to the track or the floor.
    double Recovered() const;
    double Lost() const;
    void Settle(float seconds);

    // The view of the camera, in world units.
    engine::Vector2 ViewHalfSize() const;
    engine::GameObject* Level() const;
    game::GameController& Controller() const { return *controller_; }
    // Copies that failed, in order.
    const std::vector<std::string>& faults() const { return faults_; }
    // Revive offers the level controller made on the real level.
    int reviveOffers = 0;

private:
    using Trial = std::function<std::optional<double>(std::size_t)>;
    // Runs trial i for i in [0, count) each in a forked copy of the process,
    // a few at a time; `describe` names a trial in a fault.
    std::vector<std::optional<double>> RunCopies(std::size_t count, const Trial& trial,
                                                 const std::function<std::string(std::size_t)>& describe);
    engine::Vector2 ScreenOf(const engine::Vector2& world) const;
    int CutsLeft() const;
    double Ratio() const;

    Options options_;
    engine::Handle<engine::Camera> camera_;
    engine::Handle<game::MouseSlice> knife_;
    engine::Handle<game::GameController> controller_;
    std::vector<std::string> faults_;
};

}  // namespace game_test
