/*
 * Picks each cut by a one-step search: Candidates proposes lines, Try scores every one of them in
 * a process of its own, and Play repeats the winner on the real level. Start has to run first,
 * because it creates the camera, knife and controller that the other methods reach through
 * handles. Try and TryIdle both go through RunCopies, where whatever a trial does to the game
 * stays in its process and one double comes back through a pipe. Settle is the one place here that
 * steps the engine, and Gesture hands it to the pointer stroke so that input and simulation
 * advance together.
 */
#include "tests/game/LevelPlayer.h"
#include "tests/support/PointerStroke.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/resources/ResourcesMa.h"
#include "game/flow/GameLayers.h"
#include "game/flow/LevelInfo.h"
#include "game/flow/LevelManager.h"
#include "game/flow/SliceItem.h"
#include "game/scene/GameLinks.h"
#include "geometry/shapes/Vector2D.h"
#include "slicing/object/Dezera2R.h"

namespace game_test {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr float kStep = 0.02f;
// The knife comes on 1 s after the level is set up.
constexpr float kKnifeWait = 1.2f;
// Lines run this far beyond the view, so that no end lies inside a shape.
constexpr float kReach = 8.0f;
// A stroke across one piece starts and ends this far outside its bounds.
constexpr float kMargin = 0.2f;
// Live pieces smaller than this are left to the grinder.
constexpr double kSmallestTarget = 0.05;
// Weight of the height of live area in a score: a tie-breaker only.
constexpr double kHeightWeight = 0.01;
// Directions are spread over half a turn only (0, 45, 90 and 135 degrees), since a line and its
// reverse cut the same way.
constexpr int kAngles = 4;
// Fractions of the piece's full width across the line. They stay under 0.5 in size, so each line
// still crosses the piece's bounds.
constexpr float kOffsets[] = {-0.3f, 0.0f, 0.3f};

struct Piece {
    double area;
    engine::Bounds bounds;
};

// The live sliceable pieces of the level, largest first.
std::vector<Piece> LivePieces(const GameObject& level) {
    std::vector<Piece> pieces;
    for (game::SliceItem* item : level.GetComponentsInChildren<game::SliceItem>()) {
        GameObject* object = item->gameObject();
        auto* collider = object->GetComponent<engine::Collider2D>();
        // The area and the bounds below are read only once a collider is known to exist.
        if (item->isDead || !collider || !object->GetComponent<slicing::Dezera2R>()) continue;
        pieces.push_back({game::GameController::AreaOf(*object), collider->bounds()});
    }
    // Candidates relies on this order: it stops at the first piece that is too small.
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.area > b.area; });
    return pieces;
}

// The first point from `through` along `direction`, `distance` or further,
// that lies in no shape (an end inside one would add a point cut).
Vector2 OutsideShapes(const Vector2& through, const Vector2& direction, float distance) {
    // Probes outward in steps of kMargin: from a distance of 0.7 it tests 0.7, 0.9, 1.1 and so on,
    // and stops short of kReach.
    for (float d = distance; d < kReach; d += kMargin) {
        const Vector2 end = through + direction * d;
        if (!slicing::Dezera2R::PointInSlicerComponent(geometry::Vector2D(end.x, end.y))) return end;
    }
    // Nothing free was found, or `distance` was already kReach or more; this end is returned
    // without a test.
    return through + direction * kReach;
}

}  // namespace

LevelPlayer::LevelPlayer(Options options) : options_(options) {}

void LevelPlayer::Start(int levelNum) {
    engine::Screen::SetSize(1080, 1920);
    // The game's sounds (the grinder's among them) load as the game loads them.
    Corvane::ResourcesMa::loadType = Corvane::ELoadType::Resource;
    GameObject* eye = GameObject::Create("Main Camera");
    eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    camera_ = engine::Handle<engine::Camera>(eye->AddComponent<engine::Camera>());
    camera_->orthographicSize = 5.0f;
    GameObject::Create(game::LevelManager::kLevelRootName);

    auto* knife = GameObject::Create("Knife")->AddComponent<game::MouseSlice>();
    knife_ = engine::Handle<game::MouseSlice>(knife);
    knife->mCamera = camera_;
    auto* controller = GameObject::Create("GameController")->AddComponent<game::GameController>();
    controller_ = engine::Handle<game::GameController>(controller);
    game::LinkKnifeAndController();
    controller->showResurgence = [this] { ++reviveOffers; };

    Settle(kStep);  // the controller joins the knife
    // Set before StartLevel, so that the guide screen stays out of the run.
    game::LevelManager::I().guideShown = true;
    game::LevelManager::I().StartLevel(levelNum);
    Settle(kKnifeWait);
}

// Null while the level manager holds no level object; Candidates, Lost and Score all check for
// that.
engine::GameObject* LevelPlayer::Level() const {
    const auto& objects = game::LevelManager::I().levelObjects;
    return objects.empty() ? nullptr : objects.front().get();
}

// The orthographic size is half the view's height, and the width follows from the screen's shape:
// 5 at 1080 x 1920 gives 2.8125 by 5.
Vector2 LevelPlayer::ViewHalfSize() const {
    const float h = camera_ ? camera_->orthographicSize : 0.0f;
    return {h * static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()),
            h};
}

double LevelPlayer::Ratio() const {
    return controller_ && controller_->allArea > 0.0 ? controller_->accumulativeArea / controller_->allArea
                                                     : 0.0;
}

// Without level info the answer is 0, which also ends the loop in Play.
int LevelPlayer::CutsLeft() const {
    const game::LevelInfo* info = game::LevelManager::I().levelInfo.get();
    return info ? info->cutNum : 0;
}

void LevelPlayer::Settle(float seconds) {
    // Rounds to the nearest whole step, so a quotient a hair under 60 for 1.2 s still gives 60
    // frames. Even a time of 0 runs one frame.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / kStep)));
    for (int i = 0; i < frames; ++i) engine::Runtime::Get().Step(kStep);
}

Vector2 LevelPlayer::ScreenOf(const Vector2& world) const {
    const Vector3 screen = camera_->WorldToScreenPoint(Vector3(world, 0.0f));
    return {screen.x, screen.y};
}

// Success is read from the cut counter, as a stroke that meets no shape costs nothing. The game is
// changed for good in whichever process calls this.
bool LevelPlayer::Gesture(const CutLine& line) {
    const int before = CutsLeft();
    test_support::MouseStroke(
        ScreenOf(line.from), ScreenOf(line.to), [this] { Settle(kStep); }, 1);
    return CutsLeft() < before;
}

// Each piece tried gives 24 lines: 4 angles, 3 offsets and 2 lengths. With the default of two
// pieces that is up to 48 copies per cut.
std::vector<CutLine> LevelPlayer::Candidates() const {
    std::vector<CutLine> lines;
    const GameObject* level = Level();
    if (!level) return lines;
    const Vector2 view = ViewHalfSize();
    int tried = 0;
    for (const Piece& piece : LivePieces(*level)) {
        // `tried` counts only pieces on the screen, so a large piece outside the view does not use
        // up a place.
        if (piece.area < kSmallestTarget || tried == options_.piecesTried) break;
        // The knife reaches only what is on the screen.
        const Vector3 lo = piece.bounds.min(), hi = piece.bounds.max();
        if (hi.x < -view.x || lo.x > view.x || hi.y < -view.y || lo.y > view.y) continue;
        ++tried;
        const Vector2 centre(piece.bounds.center);
        const Vector2 half(piece.bounds.extents);
        for (int a = 0; a < kAngles; ++a) {
            const float angle = static_cast<float>(a) * 3.14159265f / kAngles;
            const Vector2 along(std::cos(angle), std::sin(angle));
            const Vector2 normal(-along.y, along.x);
            // `reach` is the half width of the bounds across the line and `chord` the half length
            // along it plus the margin. For a half size of 0.5 by 0.5, angle 0 gives 0.5 and 0.7,
            // while 45 degrees gives about 0.71 and 0.91.
            const float reach = std::abs(normal.x) * half.x + std::abs(normal.y) * half.y;
            const float chord = std::abs(along.x) * half.x + std::abs(along.y) * half.y + kMargin;
            for (float offset : kOffsets) {
                const Vector2 through = centre + normal * (offset * 2.0f * reach);
                // A stroke across this piece alone, and a line across the view.
                lines.push_back(
                    {OutsideShapes(through, -along, chord), OutsideShapes(through, along, chord)});
                lines.push_back({through - along * kReach, through + along * kReach});
            }
        }
    }
    return lines;
}

double LevelPlayer::Recovered() const {
    return controller_ ? controller_->accumulativeArea : 0.0;
}

double LevelPlayer::Lost() const {
    const GameObject* level = Level();
    if (!level) return 0.0;
    const int trackLayer = game::GameLayers::Get(game::GameLayers::kTrack);
    double lost = 0.0;
    // The argument `true` matters: a piece that has ridden the track to its end is inactive, yet
    // its area must still count as lost. The layer test keeps out dead pieces that the grinder
    // recovered.
    for (game::SliceItem* item : level->GetComponentsInChildren<game::SliceItem>(true))
        if (item->isDead && item->gameObject()->layer() == trackLayer)
            lost += game::GameController::AreaOf(*item->gameObject());
    return lost;
}

double LevelPlayer::Score() const {
    const GameObject* level = Level();
    if (!level) return 0.0;
    // Sums area times height above the bottom of the view. A live piece of area 1 at y = 2 adds 7
    // and so costs 0.07 in the score, which means that of two otherwise equal cuts the one that
    // leaves material lower wins.
    double height = 0.0;
    for (game::SliceItem* item : level->GetComponentsInChildren<game::SliceItem>()) {
        const GameObject* object = item->gameObject();
        if (!item->isDead)
            height += game::GameController::AreaOf(*object) *
                      (object->transform()->position().y + ViewHalfSize().y);
    }
    return Recovered() - Lost() - kHeightWeight * height;
}

std::vector<std::optional<double>> LevelPlayer::Try(const std::vector<CutLine>& lines,
                                                    const Measure& measure) {
    // The lambdas may capture by reference because RunCopies returns only after collecting the
    // copies it started. `measure` runs inside the copy, so anything it stores elsewhere is gone
    // when the copy exits; only its return value comes back.
    return RunCopies(
        lines.size(),
        [&](std::size_t i) -> std::optional<double> {
            if (!Gesture(lines[i])) return std::nullopt;
            Settle(options_.settleSeconds);
            return measure ? measure(*this) : Score();
        },
        [&](std::size_t i) {
            const CutLine& l = lines[i];
            return "the copy that cut (" + std::to_string(l.from.x) + ", " + std::to_string(l.from.y) +
                   ") to (" + std::to_string(l.to.x) + ", " + std::to_string(l.to.y) + ")";
        });
}

std::optional<double> LevelPlayer::TryIdle(float seconds) {
    return RunCopies(
               1,
               [&](std::size_t) -> std::optional<double> {
                   Settle(seconds);
                   // A total for the level so far: area that had left play before the call is
                   // included.
                   return Recovered() + Lost();
               },
               [](std::size_t) { return std::string("the copy left alone"); })
        .front();
}

std::vector<std::optional<double>> LevelPlayer::RunCopies(
    std::size_t count, const Trial& trial, const std::function<std::string(std::size_t)>& describe) {
    std::vector<std::optional<double>> results(count);
    struct Copy {
        pid_t pid;
        std::size_t trial;
        int pipe;
    };
    std::vector<Copy> running;
    auto collect = [&](const Copy& copy) {
        double value = 0.0;
        // Blocks until the copy has written its value or ended. If it dies first, the read returns
        // 0 bytes, because this process closed its own write end straight after the fork and later
        // copies never inherit it.
        const bool read = ::read(copy.pipe, &value, sizeof value) == static_cast<ssize_t>(sizeof value);
        ::close(copy.pipe);
        int status = 0;
        ::waitpid(copy.pid, &status, 0);
        // A crash or a non-zero exit is a fault. A clean exit with NaN means the trial had no
        // result, so the entry stays empty and no fault is added.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            faults_.push_back(describe(copy.trial) + " failed with status " + std::to_string(status));
        else if (read && std::isfinite(value))
            results[copy.trial] = value;
    };
    for (std::size_t i = 0; i < count; ++i) {
        // At the limit, waits for the oldest copy, even if a newer one has finished already.
        // Results are stored by trial index, so the order of collection does not affect them.
        if (static_cast<int>(running.size()) >= options_.copies) {
            collect(running.front());
            running.erase(running.begin());
        }
        int fds[2];
        // Stops starting trials but does not return: copies already running are still collected
        // below, and the trials not started keep empty results.
        if (::pipe(fds) != 0) {
            faults_.push_back("no pipe for " + describe(i));
            break;
        }
        // Text still buffered would be duplicated by the fork and could be written out twice.
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        // The copy never leaves this branch. It ends in _exit, which skips exit handlers and
        // static destructors, so the rest of the test run does not happen a second time in it.
        if (pid == 0) {
            ::close(fds[0]);
            // The copy's log is not the test's; its result goes up the pipe.
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
            // A result screen in the copy would pay and store rewards.
            if (controller_) controller_->isResurgenceOpen = [] { return true; };
            // NaN stands for "no result" in the pipe, which carries nothing but one double.
            const double value = trial(i).value_or(std::nan(""));
            const bool written = ::write(fds[1], &value, sizeof value) == static_cast<ssize_t>(sizeof value);
            ::_exit(written ? 0 : 1);
        }
        ::close(fds[1]);
        if (pid < 0) {
            ::close(fds[0]);
            faults_.push_back("no copy for " + describe(i));
            break;
        }
        running.push_back({pid, i, fds[0]});
    }
    for (const Copy& copy : running) collect(copy);
    return results;
}

LevelPlayer::Outcome LevelPlayer::Play() {
    Outcome outcome;
    // Tested before each cut, so a level that already has its stars, or whose knife is off, gets
    // no further cut.
    while (controller_ && controller_->getStarNum < options_.targetStars && CutsLeft() > 0 && knife_ &&
           knife_->isOperation) {
        const std::vector<CutLine> lines = Candidates();
        const std::vector<std::optional<double>> scores = Try(lines);
        // Only a strictly higher score replaces the best, so the earliest line wins a tie.
        std::optional<std::size_t> best;
        for (std::size_t i = 0; i < scores.size(); ++i)
            if (scores[i] && (!best || *scores[i] > *scores[*best])) best = i;
        // No line cut anything, or there were no lines; further rounds are given up even with cuts
        // left.
        if (!best) break;
        if (Gesture(lines[*best])) ++outcome.cuts;
        // The same time as in the copies, so the level is now in the state that was scored.
        Settle(options_.settleSeconds);
        outcome.ratios.push_back(Ratio());
    }
    // A further wait, also when no cut was made, so that pieces still falling can count in the
    // final stars and ratio.
    Settle(options_.settleSeconds);
    outcome.stars = controller_ ? controller_->getStarNum : 0;
    outcome.ratio = Ratio();
    return outcome;
}

}  // namespace game_test
