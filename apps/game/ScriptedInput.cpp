/*
 * Reads a text script of waits, pointer actions and checks, and plays it against the running game.
 * Read and Parse turn the text into steps, and Install hands them to a component that outlives
 * scene loads. Each Update prepares the current step once through Begin, then asks Done whether it
 * is over, so at most one step ends in a frame. Pointer steps become a queue of single events;
 * waits poll the scene or the log lines gathered by the listener. Finish marks the end and tells
 * the callback, and Fail reaches it after an error line.
 */
#include "apps/game/ScriptedInput.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/debug/ADController.h"

namespace game_app {
namespace {

// The format strings below add "line " to this for messages about a step. Those messages must go
// on starting with kStepPrefix, or the listener in Awake would start to collect them.
constexpr const char* kPrefix = "input script: ";
// Its lines about its own steps, which no wait looks for.
constexpr const char* kStepPrefix = "input script: line ";

using Words = std::vector<std::string>;

// The words of a line: split at blanks, double quotes around a word with
// blanks, `#` outside quotes ending the line. False on an open quote.
bool SplitWords(std::string_view line, Words& words) {
    std::string word;
    bool inWord = false, quoted = false;
    for (const char c : line) {
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == '"') {
            // Setting inWord here makes "" an empty word instead of nothing. Quotes may also open
            // inside a word: a"b c"d is the one word ab cd.
            quoted = inWord = true;
        } else if (c == '#') {
            break;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            if (inWord) words.push_back(std::move(word));
            // A moved-from string has no promised content, so it is cleared before the next word
            // is built.
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(std::move(word));
    return !quoted;
}

bool ReadNumber(const std::string& word, float& value) {
    const char* end = word.data() + word.size();
    const auto [at, ec] = std::from_chars(word.data(), end, value);
    // The whole word has to be a finite number: "1.5" passes, while "1.5s" leaves characters over
    // and "inf" parses but is not finite.
    return ec == std::errc() && at == end && std::isfinite(value);
}

// Reads the words from `at` on against one step's grammar.
class LineReader {
public:
    // Holds a reference to the words, so the list must outlive the reader.
    LineReader(const Words& words, std::size_t at) : words_(words), at_(at) {}
    bool More() const { return at_ < words_.size(); }
    bool Word(std::string& out) {
        if (!More()) return false;
        out = words_[at_++];
        return true;
    }
    // The word is used up even when it is not a number; the callers give up on the whole line
    // then, so nothing reads on from there.
    bool Number(float& out) { return More() && ReadNumber(words_[at_++], out); }
    // `world X Y` or `screen X Y`.
    bool Point(ScriptedInput::Space& space, engine::Vector2& point) {
        std::string kind;
        if (!Word(kind)) return false;
        if (kind == "world") {
            space = ScriptedInput::Space::World;
        } else if (kind == "screen") {
            space = ScriptedInput::Space::Screen;
        } else {
            return false;
        }
        return Number(point.x) && Number(point.y);
    }
    // A point, or else an object's path.
    bool Target(ScriptedInput::Step& step) {
        if (!More()) return false;
        // Looked at without moving on, since Point reads the same word again. An object whose path
        // is exactly "world" or "screen" is therefore taken as a point.
        const std::string& first = words_[at_];
        if (first == "world" || first == "screen") return Point(step.space, step.from);
        step.space = ScriptedInput::Space::Object;
        return Word(step.path);
    }
    // An optional last number: the step's time-out.
    bool Timeout(float& seconds) {
        // Without a number, seconds keeps the value it had. A number has to be above zero and the
        // last word of the line.
        if (!More()) return true;
        return Number(seconds) && seconds > 0.0f && !More();
    }

private:
    const Words& words_;
    std::size_t at_;
};

// One line's step; false when its words do not make one.
bool ReadStep(const Words& words, ScriptedInput::Step& step) {
    using Kind = ScriptedInput::Kind;
    // Needs at least one word; Parse skips lines that have none.
    step.optional = words[0] == "maybe";
    const std::size_t first = step.optional ? 1 : 0;
    if (first >= words.size()) return false;
    const std::string& verb = words[first];
    LineReader read(words, first + 1);
    // "maybe" lets a step go on after its time-out, so it is accepted only before waits that can
    // time out. "wait seconds" has no time-out and is refused with it.
    if (step.optional && (verb != "wait" || words.size() < first + 2 || words[first + 1] == "seconds"))
        return false;
    if (verb == "wait") {
        std::string what;
        if (!read.Word(what)) return false;
        if (what == "active" || what == "gone") {
            step.kind = what == "active" ? Kind::WaitActive : Kind::WaitGone;
            return read.Word(step.path) && read.Timeout(step.seconds);
        }
        if (what == "text") {
            step.kind = Kind::WaitText;
            return read.Word(step.path) && read.Word(step.text) && read.Timeout(step.seconds);
        }
        if (what == "log") {
            step.kind = Kind::WaitLog;
            // An empty text would be found in any log line and end the wait at the first one, so
            // it is refused. "wait text" does allow an empty text, because it compares for
            // equality and can wait for a label to become blank.
            return read.Word(step.text) && !step.text.empty() && read.Timeout(step.seconds);
        }
        if (what == "seconds") {
            step.kind = Kind::WaitSeconds;
            return read.Number(step.seconds) && step.seconds >= 0.0f && !read.More();
        }
        return false;
    }
    if (verb == "click" || verb == "press" || verb == "move") {
        // The three verbs share one grammar and differ in the events that Begin queues for them.
        step.kind = verb == "click" ? Kind::Click : verb == "press" ? Kind::Press : Kind::Move;
        return read.Target(step) && !read.More();
    }
    if (verb == "release") {
        step.kind = Kind::Release;
        return !read.More();
    }
    if (verb == "drag") {
        step.kind = Kind::Drag;
        return read.Point(step.space, step.from) && read.Number(step.to.x) && read.Number(step.to.y) &&
               !read.More();
    }
    if (verb == "panel") {
        step.kind = Kind::Panel;
        return read.Word(step.text) && !step.text.empty() && !read.More();
    }
    if (verb == "screenshot" || verb == "show") {
        step.kind = verb == "screenshot" ? Kind::Screenshot : Kind::Show;
        std::string& word = verb == "screenshot" ? step.text : step.path;
        return read.Word(word) && !word.empty() && !read.More();
    }
    return false;
}

std::string Describe(const ScriptedInput::Step& step) {
    using Kind = ScriptedInput::Kind;
    // Only the waits with a time-out are described, as Waited is the one caller and leaves "wait
    // seconds" out of its messages.
    switch (step.kind) {
        case Kind::WaitActive:
            return "waiting for \"" + step.path + "\" to be active";
        case Kind::WaitGone:
            return "waiting for \"" + step.path + "\" to go";
        case Kind::WaitText:
            return "waiting for the text \"" + step.text + "\" on \"" + step.path + "\"";
        case Kind::WaitLog:
            return "waiting for the log line \"" + step.text + "\"";
        default:
            return "";
    }
}

// What an object covers on the screen (pixels, y up): a UI element's
// rectangle, or the bounds of the renderers at and below a world object.
std::optional<engine::Rect> ScreenRect(const engine::GameObject& object) {
    engine::Vector3 lo{}, hi{};
    auto* rect = object.GetComponent<engine::RectTransform>();
    auto* canvas = rect ? object.GetComponentInParent<engine::Canvas>() : nullptr;
    // A RectTransform without a canvas above it takes the other branch and is measured by its
    // renderers.
    if (engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr) {
        // The layout is brought up to date first, so that the corners include changes made since
        // it was last worked out.
        engine::Runtime::Get().GetSystem<engine::UISystem>().UpdateLayout();
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        const engine::Vector2 a = root->WorldToScreen(corners[0]), b = root->WorldToScreen(corners[2]);
        // Min and max put the two corners in order on each axis, whichever way round the
        // conversion returns them.
        lo = {glm::min(a, b), 0.0f};
        hi = {glm::max(a, b), 0.0f};
    } else {
        const engine::Camera* camera = engine::Camera::main();
        const auto renderers = object.GetComponentsInChildren<engine::Renderer>();
        if (!camera || renderers.empty()) return std::nullopt;
        // Starts from the first renderer's bounds; an empty box at the origin would stretch the
        // result to include the origin.
        engine::Bounds all = renderers.front()->bounds();
        for (const engine::Renderer* renderer : renderers) {
            all.Encapsulate(renderer->bounds().min());
            all.Encapsulate(renderer->bounds().max());
        }
        const engine::Vector3 a = camera->WorldToScreenPoint(all.min());
        const engine::Vector3 b = camera->WorldToScreenPoint(all.max());
        lo = glm::min(a, b);
        hi = glm::max(a, b);
    }
    return engine::Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

// The centre of an object on the screen (pixels, y up); a world object
// without renderers is its position.
std::optional<engine::Vector2> ScreenCentre(const engine::GameObject& object) {
    // The middle of the covered area comes first, as that is where a click should land: a
    // rectangle from (10, 20) to (30, 60) gives (20, 40). The object's own position is the
    // fallback.
    if (const std::optional<engine::Rect> rect = ScreenRect(object)) return rect->center();
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::Vector3 at = camera->WorldToScreenPoint(object.transform()->position());
    return engine::Vector2(at.x, at.y);
}

}  // namespace

engine::GameObject* FindByPath(const std::string& path) {
    const std::size_t slash = path.find('/');
    // Only the part before the first slash is looked up among all objects; the rest is searched
    // below it. "A/B/C" finds "A" and then "B/C" under its transform. Without a slash, substr
    // takes the whole path.
    engine::GameObject* top = engine::GameObject::Find(path.substr(0, slash));
    if (!top || slash == std::string::npos) return top;
    engine::Transform* child = top->transform()->Find(path.substr(slash + 1));
    engine::GameObject* object = child ? child->gameObject() : nullptr;
    // An inactive child, or one being destroyed, counts as not found. "wait gone" relies on this:
    // hiding an object is enough to end it.
    return object && object->activeInHierarchy() && !object->IsDestroying() ? object : nullptr;
}

ScriptedInput::Request ScriptedInput::Read(const std::string& file) {
    Request request;
    std::ifstream in(file);
    if (!in) {
        request.error = "cannot read the input script " + file;
        return request;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    request.steps = Parse(text.str(), error);
    // A script with any error is refused as a whole; wanted stays false and the caller gets the
    // file name with the reason.
    if (!error.empty()) {
        request.error = "input script " + file + ": " + error;
        return request;
    }
    request.wanted = true;
    return request;
}

std::vector<ScriptedInput::Step> ScriptedInput::Parse(std::string_view script, std::string& error) {
    std::vector<Step> steps;
    int lineNumber = 0;
    std::istringstream lines{std::string(script)};
    for (std::string line; std::getline(lines, line);) {
        // Counted before blank and comment lines are skipped, so the number in an error or a log
        // line matches the line in the file.
        ++lineNumber;
        Words words;
        Step step;
        step.line = lineNumber;
        if (!SplitWords(line, words)) {
            error = "line " + std::to_string(lineNumber) + ": an open quote";
            return {};
        }
        if (words.empty()) continue;
        if (!ReadStep(words, step)) {
            error = "line " + std::to_string(lineNumber) + ": cannot read \"" + line + "\"";
            return {};
        }
        steps.push_back(std::move(step));
    }
    // A script of blanks and comments is an error too. Begin indexes the first step without a
    // check, so an empty list must not reach Install.
    if (steps.empty()) error = "no steps";
    return error.empty() ? steps : std::vector<Step>{};
}

ScriptedInput* ScriptedInput::Install(std::vector<Step> steps, std::function<void(bool ok)> onEnd) {
    engine::GameObject* holder = engine::GameObject::Create("ScriptedInput");
    engine::GameObject::DontDestroyOnLoad(holder);
    auto* player = holder->AddComponent<ScriptedInput>();
    // The steps must be in place before the first Update, and there has to be at least one.
    player->steps_ = std::move(steps);
    player->onEnd_ = std::move(onEnd);
    engine::Log::Infof("{}{} steps", kPrefix, player->steps_.size());
    return player;
}

void ScriptedInput::Awake() {
    logListener_ = engine::Log::AddListener([this](engine::LogType, const std::string& line) {
        // The script's own step lines are left out because they quote the awaited text: "done
        // waiting for the log line ..." would satisfy a later wait for the same text. The lines
        // from TraceSounds lack "line " after the prefix, so a script can wait for a sound.
        if (!ended_ && line.rfind(kStepPrefix, 0) != 0) logLines_.push_back(line);
    });
}

void ScriptedInput::OnDestroy() {
    // The listener holds this object's address and must not be called once the object is gone.
    engine::Log::RemoveListener(logListener_);
}

void ScriptedInput::ReportUnfinished() const {
    // Reports nothing for a script that has finished or failed, since that end has already been
    // logged.
    if (ended_) return;
    if (current_ < steps_.size())
        engine::Log::Errorf("{}line {}: the run ended before the script did", kPrefix, steps_[current_].line);
}

void ScriptedInput::Update() {
    if (ended_) return;
    // Runs before the step is checked, so a wait can match a sound line logged in the same frame.
    TraceSounds();
    if (!begun_) Begin();
    // Begin itself can fail, for example when a click finds no object, so ended_ is tested again
    // before Done is asked.
    if (ended_ || !Done()) return;
    ++current_;
    // The next step begins in the next frame, when it sees the effects of this one.
    begun_ = false;
    if (current_ == steps_.size()) Finish(true);
}

void ScriptedInput::Begin() {
    // The target is worked out once, here. An object that moves during the step is still clicked
    // where it was when the step began.
    begun_ = true;
    stepGameTime_ = 0.0f;
    stepStart_ = std::chrono::steady_clock::now();
    ops_.clear();
    nextOp_ = 0;
    const Step& step = steps_[current_];
    using What = PointerOp::What;
    switch (step.kind) {
        case Kind::Click:
        case Kind::Press:
        case Kind::Move: {
            const std::optional<engine::Vector2> at = TargetPoint(step, step.from);
            if (!at) return;
            ops_.push_back({What::Move, *at});
            // A press queues no release, so the button stays down over later steps until a
            // "release" or the end of a "click" or "drag" lets it go.
            if (step.kind != Kind::Move) ops_.push_back({What::Down, *at});
            if (step.kind == Kind::Click) ops_.push_back({What::Up, *at});
            return;
        }
        case Kind::Release:
            // Done uses the point of Move events alone, so the release needs none.
            ops_.push_back({What::Up, {}});
            return;
        case Kind::Drag: {
            const std::optional<engine::Vector2> from = TargetPoint(step, step.from);
            const std::optional<engine::Vector2> to = TargetPoint(step, step.to);
            if (!from || !to) return;
            ops_.push_back({What::Move, *from});
            ops_.push_back({What::Down, *from});
            // Counts from 1 so that the last move has factor 1 and lands on the end point before
            // the button goes up. With kDragMoves at 4, a drag from 0 to 100 would pass 25, 50, 75
            // and 100.
            for (int i = 1; i <= kDragMoves; ++i)
                ops_.push_back({What::Move, *from + (*to - *from) * (static_cast<float>(i) /
                                                                     static_cast<float>(kDragMoves))});
            ops_.push_back({What::Up, *to});
            return;
        }
        default:
            return;
    }
}

bool ScriptedInput::Done() {
    const Step& step = steps_[current_];
    switch (step.kind) {
        case Kind::WaitActive:
        case Kind::WaitGone:
        case Kind::WaitText:
        case Kind::WaitLog:
        case Kind::WaitSeconds:
            return Waited();
        case Kind::Screenshot:
            Screenshot();
            return true;
        case Kind::Show:
            Show();
            return true;
        case Kind::Panel:
            return PressPanelButton();
        default:
            break;
    }
    // One pointer event a frame: each takes effect at the next frame's start.
    if (nextOp_ == ops_.size()) return true;
    const PointerOp& op = ops_[nextOp_++];
    if (op.what == PointerOp::What::Move) {
        engine::InputSystem::InjectMousePosition(op.at);
    } else {
        engine::InputSystem::InjectMouseButton(0, op.what == PointerOp::What::Down);
    }
    return false;
}

bool ScriptedInput::Waited() {
    const Step& step = steps_[current_];
    bool over = false;
    switch (step.kind) {
        case Kind::WaitActive:
            over = FindByPath(step.path) != nullptr;
            break;
        case Kind::WaitGone:
            over = FindByPath(step.path) == nullptr;
            break;
        case Kind::WaitText: {
            const engine::GameObject* object = FindByPath(step.path);
            const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
            // The text has to match exactly; a part of it is not enough, unlike with "wait log".
            over = text && text->text == step.text;
            break;
        }
        case Kind::WaitLog: {
            // The lines up to the match are no longer looked at.
            const auto match = std::find_if(logLines_.begin(), logLines_.end(), [&](const std::string& line) {
                return line.find(step.text) != std::string::npos;
            });
            over = match != logLines_.end();
            // With "a", "b" and "c" gathered, a wait for "b" leaves "c", so two waits for the same
            // text need two log lines. Lines logged before the wait began count as well.
            if (over) logLines_.erase(logLines_.begin(), match + 1);
            break;
        }
        case Kind::WaitSeconds:
            over = stepGameTime_ >= step.seconds;
            break;
        default:
            break;
    }
    // Checked before the clocks, so a condition that comes true in the very frame of the time-out
    // still counts as met.
    if (over) {
        if (step.kind != Kind::WaitSeconds)
            engine::Log::Infof("{}line {}: done {}", kPrefix, step.line, Describe(step));
        return true;
    }
    // Added after the check: with frames of 0.4 s, "wait seconds 1" sees 0, 0.4, 0.8 and 1.2 and
    // ends at the fourth call. The unscaled time keeps waits running while the game is paused by
    // its time scale.
    stepGameTime_ += engine::Time::unscaledDeltaTime();
    if (step.kind == Kind::WaitSeconds) return false;
    const std::chrono::duration<float> real = std::chrono::steady_clock::now() - stepStart_;
    // Both clocks have to reach the limit. Game time that runs faster than real time cannot cut a
    // wait short, and neither can one long stall in real time.
    if (stepGameTime_ < step.seconds || real.count() < step.seconds) return false;
    const std::string why = "timed out after " + fmt::format("{:g}", step.seconds) + " s " + Describe(step);
    if (!step.optional) {
        Fail(why);
        return false;
    }
    engine::Log::Warningf("{}line {}: {}; going on", kPrefix, step.line, why);
    return true;
}

std::optional<engine::Vector2> ScriptedInput::TargetPoint(const Step& step, const engine::Vector2& point) {
    switch (step.space) {
        case Space::Screen:
            return point;
        case Space::World: {
            const engine::Camera* camera = engine::Camera::main();
            if (!camera) {
                Fail("no main camera to place a world point");
                return std::nullopt;
            }
            // World points in a script have no depth; they are placed on the plane z = 0.
            const engine::Vector3 at = camera->WorldToScreenPoint({point.x, point.y, 0.0f});
            return engine::Vector2(at.x, at.y);
        }
        case Space::Object:
            break;
    }
    const engine::GameObject* object = FindByPath(step.path);
    std::optional<engine::Vector2> at = object ? ScreenCentre(*object) : std::nullopt;
    // Covers a path that finds no active object as well as an object that cannot be placed because
    // there is no camera.
    if (!at) Fail("no active object \"" + step.path + "\" on the screen");
    return at;
}

void ScriptedInput::Screenshot() {
    const Step& step = steps_[current_];
    engine::RenderDevice* device = engine::Runtime::Get().GetSystem<engine::RenderSystem>().device();
    // The path is taken from the script as it stands; a missing render device is reported in the
    // same way as a failed write.
    if (!device || !device->SaveScreenshot(step.text)) {
        Fail("cannot write the screenshot " + step.text);
        return;
    }
    engine::Log::Infof("{}line {}: screenshot written to {}", kPrefix, step.line, step.text);
}

void ScriptedInput::Show() const {
    const Step& step = steps_[current_];
    const engine::GameObject* object = FindByPath(step.path);
    // An object that is not active is logged and the script goes on; "show" only reports.
    if (!object) {
        engine::Log::Infof("{}line {}: \"{}\" is not active", kPrefix, step.line, step.path);
        return;
    }
    std::string shows = "nothing";
    // A text wins over an image when the object has both.
    if (const auto* text = object->GetComponent<engine::Text>()) {
        shows = "\"" + text->text + "\"";
    } else if (const auto* image = object->GetComponent<engine::Image>()) {
        shows = "the sprite \"" + (image->sprite ? image->sprite->name() : "") + "\"";
    }
    std::string where = "off the screen";
    if (const std::optional<engine::Rect> rect = ScreenRect(*object))
        where = fmt::format("at {:.0f} {:.0f} {:.0f} {:.0f}", rect->xMin(), rect->yMin(), rect->xMax(),
                            rect->yMax());
    engine::Log::Infof("{}line {}: \"{}\" shows {}, {}", kPrefix, step.line, step.path, shows, where);
}

void ScriptedInput::TraceSounds() {
    // A fresh snapshot is built and compared with the last one. The old pointers serve only as
    // keys, and replacing the map drops sources that are gone; one that vanishes while playing
    // gets no "stopped" line.
    std::map<const engine::AudioSource*, Heard> now;
    for (engine::Scene* scene : engine::Runtime::Get().scenes().loadedScenes())
        for (const auto& object : scene->objects())
            for (engine::AudioSource* source : object->GetComponents<engine::AudioSource>()) {
                Heard heard{source->clip() ? source->clip()->name() : "", source->time(),
                            source->isPlaying()};
                const auto before = sounds_.find(source);
                const bool was = before != sounds_.end() && before->second.playing;
                // A clip played again on its source starts over; a loop does so
                // by itself.
                const bool again = was && (before->second.clip != heard.clip ||
                                           (!source->loop() && heard.time < before->second.time));
                if (heard.playing && (!was || again))
                    engine::Log::Infof("{}sound \"{}\" started", kPrefix, heard.clip);
                else if (was && !heard.playing)
                    engine::Log::Infof("{}sound \"{}\" stopped", kPrefix, before->second.clip);
                now.emplace(source, std::move(heard));
            }
    sounds_ = std::move(now);
}

void ScriptedInput::Finish(bool ok) {
    // Set before the log line and the callback, so that the listener stops gathering and a
    // ReportUnfinished called from the callback stays silent.
    ended_ = true;
    if (ok) engine::Log::Infof("{}done", kPrefix);
    if (onEnd_) onEnd_(ok);
}

bool ScriptedInput::PressPanelButton() {
    const std::string& operation = steps_[current_].text;
    engine::GameObject* object = engine::GameObject::Find("ADController");
    game::ADController* panel = object ? object->GetComponent<game::ADController>() : nullptr;
    if (!panel) {
        Fail("no SDK test panel (--sdk-test-panel) for \"" + operation + "\"");
        return false;
    }
    // Invoke's result tells whether the panel knows the name. The button runs within this call, so
    // the step is over in the same frame.
    if (!panel->Invoke(operation)) {
        Fail("the SDK test panel has no button \"" + operation + "\"");
        return false;
    }
    engine::Log::Infof("{}line {}: pressed the SDK test panel's \"{}\"", kPrefix, steps_[current_].line,
                       operation);
    return true;
}

void ScriptedInput::Fail(const std::string& why) {
    // One step can fail twice: a drag between world points without a main camera fails for both
    // its ends. The second failure is dropped here, so it neither logs nor finishes again.
    if (ended_) return;
    engine::Log::Errorf("{}line {}: {}", kPrefix, steps_[current_].line, why);
    Finish(false);
}

}  // namespace game_app
