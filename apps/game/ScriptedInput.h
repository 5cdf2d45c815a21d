#pragma once
// Plays the game from a script (`--input-script FILE`), as a player would:
// steps run in order, each either waiting on what is on screen or in the
// log, or acting through the engine's input (pointer presses, moves and
// releases at a named object or at world or screen points), taking a
// screenshot or logging what a named object shows. A wait that runs out
// fails the run with a log line naming the step; while the script runs,
// each sound that starts or stops is logged. A development aid.
//
// One step a line; `#` starts a comment; a word with spaces goes in double
// quotes. PATH is an active object's name, then a child path ("UIResult/
// Panel/BtnPlay"). Times are seconds; a time-out (30 s unless given) has
// run out once that long has passed in game time and in real time.
//   wait active PATH [TIMEOUT]       the object is active
//   wait gone PATH [TIMEOUT]         no such active object
//   wait text PATH TEXT [TIMEOUT]    the object's text is TEXT
//   wait log TEXT [TIMEOUT]          a log line holds TEXT (after the line
//                                    the last such wait matched)
//   wait seconds N                   N seconds of game time
//   maybe wait ...                   a wait that may run out: the script
//                                    logs a warning and goes on
//   click TARGET                     move there, press, release
//   press TARGET | move TARGET | release
//   drag world|screen X1 Y1 X2 Y2    press at the first point, move to the
//                                    second, release
//   screenshot FILE                  the frame on screen as PNG
//   show PATH                        logs the object's text or sprite and
//                                    its rectangle on the screen
//   panel OPERATION                  the SDK test panel's button of that
//                                    operation (--sdk-test-panel; its window
//                                    reads the device's own mouse, not the
//                                    script's pointer)
// TARGET is PATH, `world X Y` or `screen X Y` (pixels, y up).

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game_app {

class ScriptedInput : public engine::Component {
    ENGINE_COMPONENT(ScriptedInput)
public:
    static constexpr const char* kFlag = "--input-script";
    // The exit code of a run whose script failed or did not end.
    static constexpr int kFailedExit = 4;
    static constexpr float kDefaultTimeout = 30.0f;
    // Pointer moves between the ends of a drag.
    static constexpr int kDragMoves = 8;

    enum class Kind {
        WaitActive,
        WaitGone,
        WaitText,
        WaitLog,
        WaitSeconds,
        Click,
        Press,
        Move,
        Release,
        Drag,
        Screenshot,
        Show,
        Panel
    };
    enum class Space { Object, World, Screen };
    struct Step {
        int line = 0;
        Kind kind = Kind::WaitSeconds;
        std::string path;  // the object of a wait, a pointer target or `show`
        std::string text;  // the text waited for, or the screenshot's file
        Space space = Space::Object;
        engine::Vector2 from{};  // a point target, or a drag's start
        engine::Vector2 to{};    // a drag's end
        float seconds = kDefaultTimeout;
        bool optional = false;  // a wait that may run out
    };
    struct Request {
        bool wanted = false;
        std::vector<Step> steps;
        std::string error;  // set when the flag or its file cannot be read
    };

    // Reads the script of `--input-script FILE`.
    static Request Read(const std::string& file);
    // The steps of a script; empty and `error` ("line N: ...") when a line
    // cannot be read.
    static std::vector<Step> Parse(std::string_view script, std::string& error);
    // Adds the player to a persistent object; `onEnd` hears whether the
    // script ran to its end.
    static ScriptedInput* Install(std::vector<Step> steps, std::function<void(bool ok)> onEnd);
    // Logs where a run stopped that ended before the script did.
    void ReportUnfinished() const;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    // A pointer event for one frame.
    struct PointerOp {
        enum class What { Move, Down, Up } what;
        engine::Vector2 at{};
    };

    void Begin();
    // Answers whether the wait is over; a wait that runs out fails.
    bool Waited();
    bool Done();
    void Finish(bool ok);
    void Fail(const std::string& why);
    std::optional<engine::Vector2> TargetPoint(const Step& step, const engine::Vector2& point);
    void Screenshot();
    void Show() const;
    // Presses the test panel's button of the step's operation; false once
    // it has failed the run (no panel, or no such operation).
    bool PressPanelButton();
    void TraceSounds();

    std::vector<Step> steps_;
    std::function<void(bool)> onEnd_;
    std::size_t current_ = 0;
    bool begun_ = false;
    bool ended_ = false;
    float stepGameTime_ = 0.0f;
    std::chrono::steady_clock::time_point stepStart_{};
    std::vector<PointerOp> ops_;
    std::size_t nextOp_ = 0;
    // Lines logged since the last line a wait matched.
    std::vector<std::string> logLines_;
    int logListener_ = 0;
    struct Heard {
        std::string clip;
        float time = 0.0f;
        bool playing = false;
    };
    std::map<const engine::AudioSource*, Heard> sounds_;
};

// The object at PATH: an active object's name, then a child path; null when
// there is none or it is inactive.
engine::GameObject* FindByPath(const std::string& path);

}  // namespace game_app
