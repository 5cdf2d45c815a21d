/*
 * Turns SDL and injected events into input state that changes once a frame. HandleSdlEvent and the
 * Inject functions check input and queue it; OnFrameStart applies the queue to keys, touch slots,
 * mouse, wheel, controller values and text, and puts back whatever has to wait for the next frame.
 * Mouse and controller buttons are stored as key codes, so Key, KeyDown and KeyUp serve them too.
 * Axis and Button combine this state with the axis definitions, which are read from a JSON file on
 * first use unless they were set before.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include <utf8.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// The range checks rely on consecutive values both in SDL and in KeyCode: SDLK_c is SDLK_a + 2 and
// so becomes KeyCode::A + 2. Keys without a counterpart give None, which the caller drops.
KeyCode FromSdlKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    // Keypad 0 is handled in the switch because SDL numbers it after keypad 9, not before keypad
    // 1.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (k - SDLK_KP_1));
    switch (k) {
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        default:
            return KeyCode::None;
    }
}

// SDL controller buttons to the Xbox-layout joystick buttons.
KeyCode FromSdlButton(int b) {
    // The two numberings differ, so a cast would not do: SDL's left shoulder is 9 but becomes
    // JoystickButton4. The guide button and the pad have no entry here and give None.
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            return KeyCode::JoystickButton0;
        case SDL_CONTROLLER_BUTTON_B:
            return KeyCode::JoystickButton1;
        case SDL_CONTROLLER_BUTTON_X:
            return KeyCode::JoystickButton2;
        case SDL_CONTROLLER_BUTTON_Y:
            return KeyCode::JoystickButton3;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return KeyCode::JoystickButton4;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return KeyCode::JoystickButton5;
        case SDL_CONTROLLER_BUTTON_BACK:
            return KeyCode::JoystickButton6;
        case SDL_CONTROLLER_BUTTON_START:
            return KeyCode::JoystickButton7;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return KeyCode::JoystickButton8;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return KeyCode::JoystickButton9;
        default:
            return KeyCode::None;
    }
}

// SDL counts left, middle, right, while the engine counts left, right, middle. Extra buttons give
// -1.
int MouseButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

KeyCode MouseKey(int button) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

}  // namespace

InputSystem::InputSystem() = default;
InputSystem::~InputSystem() = default;

InputSystem& InputSystem::Get() {
    return Runtime::Get().GetSystem<InputSystem>();
}

// ---- events ----

void InputSystem::InjectTouch(long long fingerId, TouchPhase phase, const Vector2& position) {
    // A NaN or infinite position would carry on into the touch's deltas, so it is refused before
    // it is queued.
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) {
        Log::Error("InputSystem: touch position must be finite");
        return;
    }
    // OnFrameStart gives Stationary by itself to a touch that has no event in the frame.
    if (phase == TouchPhase::Stationary) return;  // nothing happened
    Get().Queue({Event::Kind::Touch, fingerId, static_cast<int>(phase), position});
}

void InputSystem::InjectMouseButton(int button, bool down) {
    if (button < 0 || button > 2) {
        Log::Errorf("InputSystem: mouse button {} is not 0, 1 or 2", button);
        return;
    }
    // For button events the id is the button and the action is 1 for down, 0 for up.
    Get().Queue({Event::Kind::MouseButton, button, down ? 1 : 0});
}

void InputSystem::InjectMousePosition(const Vector2& position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) {
        Log::Error("InputSystem: mouse position must be finite");
        return;
    }
    Get().Queue({Event::Kind::MouseMove, 0, 0, position});
}

void InputSystem::InjectMouseWheel(float delta) {
    if (!std::isfinite(delta)) return;
    Get().Queue({Event::Kind::Wheel, 0, 0, {}, delta});
}

void InputSystem::InjectKey(KeyCode key, bool down) {
    if (key == KeyCode::None) return;
    Get().Queue({Event::Kind::Key, static_cast<int>(key), down ? 1 : 0});
}

// Takes values in the engine's own sense, with stick up positive; the sign change for SDL's y axes
// happens in HandleSdlEvent.
void InputSystem::InjectControllerAxis(int axis, float value) {
    if (axis < 0 || axis >= kControllerAxes || !std::isfinite(value)) {
        Log::Errorf("InputSystem: controller axis {} is out of range", axis);
        return;
    }
    Get().Queue({Event::Kind::ControllerAxis, axis, 0, {}, std::clamp(value, -1.0f, 1.0f)});
}

// HandleSdlEvent casts SDL's button number to ControllerButton, and QueueControllerButton compares
// the enum with SDL's constants, so the two numberings must agree.
static_assert(static_cast<int>(ControllerButton::A) == SDL_CONTROLLER_BUTTON_A &&
                  static_cast<int>(ControllerButton::Back) == SDL_CONTROLLER_BUTTON_BACK &&
                  static_cast<int>(ControllerButton::LeftShoulder) == SDL_CONTROLLER_BUTTON_LEFTSHOULDER &&
                  static_cast<int>(ControllerButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
              "ControllerButton follows SDL's numbering");

void InputSystem::InjectControllerButton(ControllerButton button, bool down) {
    const int b = static_cast<int>(button);
    if (b < 0 || b > static_cast<int>(ControllerButton::DpadRight)) {
        Log::Errorf("InputSystem: controller button {} is out of range", b);
        return;
    }
    Get().QueueControllerButton(button, down);
}

// Turns one controller button into the event that stores it: a pad direction writes an axis, with
// right and up as +1, and other mapped buttons become keys. Releasing a pad direction writes 0.
void InputSystem::QueueControllerButton(ControllerButton button, bool down) {
    const int b = static_cast<int>(button);
    // The pad is read as axes 6 (x) and 7 (y).
    if (b == SDL_CONTROLLER_BUTTON_DPAD_LEFT || b == SDL_CONTROLLER_BUTTON_DPAD_RIGHT)
        Queue({Event::Kind::ControllerAxis,
               6,
               0,
               {},
               down ? (b == SDL_CONTROLLER_BUTTON_DPAD_RIGHT ? 1.0f : -1.0f) : 0.0f});
    else if (b == SDL_CONTROLLER_BUTTON_DPAD_UP || b == SDL_CONTROLLER_BUTTON_DPAD_DOWN)
        Queue({Event::Kind::ControllerAxis,
               7,
               0,
               {},
               down ? (b == SDL_CONTROLLER_BUTTON_DPAD_UP ? 1.0f : -1.0f) : 0.0f});
    else if (KeyCode k = FromSdlButton(b); k != KeyCode::None)
        Queue({Event::Kind::Key, static_cast<int>(k), down ? 1 : 0});
}

// The height is used to flip y for later SDL events, and both sizes scale finger positions.
// Positions already in the queue are not converted again. A size that is not positive is refused
// and the last good one stays.
void InputSystem::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Errorf("InputSystem: screen size {}x{} is not positive", width, height);
        return;
    }
    screenWidth_ = width;
    screenHeight_ = height;
}

void InputSystem::InjectText(const std::string& utf8) {
    Get().QueueText(utf8);
}

void InputSystem::QueueText(const std::string& utf8) {
    // Rejected as a whole, so inputString_ is built from complete, valid UTF-8 pieces.
    if (!utf8::is_valid(utf8.begin(), utf8.end())) {
        Log::Errorf("InputSystem: typed text of {} bytes is not valid UTF-8; dropped", utf8.size());
        return;
    }
    if (!utf8.empty()) Queue({Event::Kind::Text, 0, 0, {}, 0.0f, utf8});
}

void InputSystem::SetTextInputActive(bool active) {
    // SDL is told about changes only; asking for the current state again does nothing.
    if (active == textInputActive_) return;
    textInputActive_ = active;
    // The flag is kept even without SDL's video subsystem, but there is no SDL text input to
    // switch then.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

std::string InputSystem::clipboardText() const {
    // Without SDL's video subsystem the clipboard is just the text last given to SetClipboardText.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return clipboard_;
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL hands over an allocated string that the caller must free, so it is copied into out
    // first.
    SDL_free(text);
    return out;
}

void InputSystem::SetClipboardText(const std::string& text) {
    // Stored before SDL is tried, so the local copy is up to date even if SDL refuses the text.
    clipboard_ = text;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) != 0)
        Log::Errorf("InputSystem: cannot set the clipboard: {}", SDL_GetError());
}

// SDL's window coordinates start at the top left and the engine's at the bottom left, so y is
// flipped: on a screen 960 high, an SDL y of 100 becomes 860. A null event is ignored.
void InputSystem::HandleSdlEvent(const void* sdlEvent) {
    if (!sdlEvent) return;
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    const float h = static_cast<float>(screenHeight_);
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat sends further key-down events while a key is held; they are not new
            // presses.
            if (e.key.repeat) break;
            if (KeyCode k = FromSdlKey(e.key.keysym.sym); k != KeyCode::None)
                Queue({Event::Kind::Key, static_cast<int>(k), e.type == SDL_KEYDOWN ? 1 : 0});
            break;
        case SDL_TEXTINPUT:
            QueueText(e.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // touches are read as touches
            const int b = MouseButtonOf(e.button.button);
            if (b < 0) break;
            // The position goes into the queue ahead of the button, so the click is applied at its
            // own place even if no motion event came before it.
            Queue({Event::Kind::MouseMove,
                   0,
                   0,
                   {static_cast<float>(e.button.x), h - static_cast<float>(e.button.y)}});
            Queue({Event::Kind::MouseButton, b, e.type == SDL_MOUSEBUTTONDOWN ? 1 : 0});
            break;
        }
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches; taking them would report one finger
            // twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Queue({Event::Kind::MouseMove,
                   0,
                   0,
                   {static_cast<float>(e.motion.x), h - static_cast<float>(e.motion.y)}});
            break;
        case SDL_MOUSEWHEEL:
            Queue({Event::Kind::Wheel, 0, 0, {}, e.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger coordinates run from 0 to 1. On a 540x960 screen, (0.25, 0.25) becomes (135,
            // 720).
            const Vector2 p(e.tfinger.x * static_cast<float>(screenWidth_), (1.0f - e.tfinger.y) * h);
            const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                     : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                              : TouchPhase::Moved;
            Queue(
                {Event::Kind::Touch, static_cast<long long>(e.tfinger.fingerId), static_cast<int>(phase), p});
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // SDL sends axis and button events only for controllers that have been opened.
            if (SDL_IsGameController(e.cdevice.which)) SDL_GameControllerOpen(e.cdevice.which);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            static const int map[] = {0, 1, 2, 3, 4, 5};  // SDL's axis order matches ours
            // Keeps the index inside the six-entry table below.
            if (e.caxis.axis >= SDL_CONTROLLER_AXIS_MAX) break;
            // The lowest raw value, -32768, comes out slightly below -1, which is why the result
            // is clamped when queued.
            float v = static_cast<float>(e.caxis.value) / 32767.0f;
            // SDL's stick y grows downwards; the engine's grows upwards.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY || e.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTY)
                v = -v;
            Queue({Event::Kind::ControllerAxis, map[e.caxis.axis], 0, {}, std::clamp(v, -1.0f, 1.0f)});
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            if (e.cbutton.button < SDL_CONTROLLER_BUTTON_MAX)
                QueueControllerButton(static_cast<ControllerButton>(e.cbutton.button), down);
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SetScreenSize(e.window.data1, e.window.data2);
            break;
        default:
            break;
    }
}

// ---- the frame ----

void InputSystem::ApplyKey(KeyCode k, bool down) {
    // Edges are set only when the held state really changes, so a repeated down or up leaves no
    // second edge. Both down and up can be true in one frame for a keyboard key tapped within it;
    // held is then false.
    KeyState& s = keys_[static_cast<int>(k)];
    if (down && !s.held) {
        s.held = true;
        s.down = true;
    } else if (!down && s.held) {
        s.held = false;
        s.up = true;
    }
}

void InputSystem::ApplyTouch(const Event& e, std::deque<Event>& later) {
    // A touch is matched to its slot by the raw id from the event; the small fingerId that callers
    // see is given out below. Events that must wait are appended to later in their original order.
    const auto phase = static_cast<TouchPhase>(e.action);
    auto it = std::find_if(slots_.begin(), slots_.end(), [&](const TouchSlot& s) { return s.rawId == e.id; });
    // Events behind one that waits for the next frame wait too.
    const bool blocked = std::any_of(later.begin(), later.end(), [&](const Event& l) {
        return l.kind == Event::Kind::Touch && l.id == e.id;
    });
    // Without this, a move or an end could overtake the waiting event of the same finger and be
    // applied to the wrong touch.
    if (blocked) {
        later.push_back(e);
        return;
    }
    if (phase == TouchPhase::Began) {
        // This also covers a finger lifted and put down again within one frame: the ended slot
        // stays until the next frame starts, and the new touch begins then.
        if (it != slots_.end()) {
            // Down again before its end was seen: the old touch ends first.
            later.push_back(e);
            return;
        }
        // A touch beyond the limit is dropped, and its later moves and end are ignored too,
        // because they find no slot.
        if (static_cast<int>(slots_.size()) >= kMaxTouches) return;
        // Takes the lowest number not in use: with fingers 0 and 2 down, a new touch becomes 1. An
        // ended touch still occupies its number during its last frame.
        int id = 0;
        while (std::any_of(slots_.begin(), slots_.end(),
                           [&](const TouchSlot& s) { return s.touch.fingerId == id; }))
            ++id;
        TouchSlot slot{e.id, Touch{}, true};
        slot.touch.fingerId = id;
        slot.touch.position = slot.touch.rawPosition = e.position;
        slot.touch.phase = TouchPhase::Began;
        slots_.push_back(slot);
        return;
    }
    if (it == slots_.end()) return;
    Touch& t = it->touch;
    // An ended touch is final; it keeps its last position and phase until the next frame start
    // removes it.
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) return;
    if (phase == TouchPhase::Moved) {
        // A move in the frame of the touch's start changes its position but leaves the phase at
        // Began and the delta at 0, so the start is not hidden from readers.
        if (!it->beganThisFrame) {
            // Several moves in a frame add up: going from 100 to 110 and then to 130 gives 10 + 20
            // = 30, the whole way since the frame began.
            t.deltaPosition += e.position - t.position;
            t.phase = TouchPhase::Moved;
        }
        t.position = e.position;
        return;
    }
    // Ended or Canceled: a touch is seen in its Began frame before it ends.
    if (it->beganThisFrame) {
        later.push_back(e);
        return;
    }
    // The way covered since the last move still counts in the final frame's delta.
    t.deltaPosition += e.position - t.position;
    t.position = e.position;
    t.phase = phase;
}

// Clears what lasts a single frame, applies the queued events, then publishes the touches and
// steps the smoothed axes. The order matters: the edges must be cleared before new events set
// them, and the axes need this frame's keys.
void InputSystem::OnFrameStart() {
    // Last frame's edges and finished touches go.
    for (auto& [k, s] : keys_) s.down = s.up = false;
    // Finished touches were left in place for one full frame so that readers could see them end.
    std::erase_if(slots_, [](const TouchSlot& s) {
        return s.touch.phase == TouchPhase::Ended || s.touch.phase == TouchPhase::Canceled;
    });
    // Touches start each frame as Stationary; an event applied below may change that.
    for (auto& s : slots_) {
        s.touch.phase = TouchPhase::Stationary;
        s.touch.deltaPosition = Vector2(0.0f);
        s.beganThisFrame = false;
    }
    const Vector2 lastMouse = mousePosition_;
    wheel_ = 0.0f;
    inputString_.clear();

    std::deque<Event> later;
    // Takes the whole queue, so events that are put back are not met again in the same pass.
    auto events = std::move(pending_);
    pending_.clear();
    // A mouse button changes at most once a frame: pressed and released
    // within one frame, it is seen held for that frame and released in the
    // next, as a touch is, so whoever reads the held state (the UI's pointer)
    // sees every click, however short. The mouse's events behind the one
    // that waits wait with it, in order.
    bool mouseWaits = false;
    for (const Event& e : events) {
        const bool mouse = e.kind == Event::Kind::MouseButton || e.kind == Event::Kind::MouseMove;
        if (mouse && !mouseWaits && e.kind == Event::Kind::MouseButton) {
            const KeyCode k = MouseKey(static_cast<int>(e.id));
            // A press waits if the same button was released in this frame, and a release waits if
            // it was pressed in this frame. For down, up, down in one frame, the first down
            // applies now, the up in the next frame and the second down in the one after.
            mouseWaits = e.action != 0 ? KeyUp(k) : KeyDown(k);
        }
        // Clicks of other buttons and mouse moves wait as well, so each click keeps the position
        // it was made at. Wheel, key and touch events are not held back by this.
        if (mouse && mouseWaits) {
            later.push_back(e);
            continue;
        }
        switch (e.kind) {
            case Event::Kind::Touch:
                ApplyTouch(e, later);
                break;
            case Event::Kind::MouseButton:
                ApplyKey(MouseKey(static_cast<int>(e.id)), e.action != 0);
                break;
            case Event::Kind::MouseMove:
                mousePosition_ = e.position;
                break;
            case Event::Kind::Wheel:
                // Wheel steps of one frame are summed; a mouse axis of number 2 reads the total.
                wheel_ += e.value;
                break;
            case Event::Kind::Key:
                ApplyKey(static_cast<KeyCode>(e.id), e.action != 0);
                break;
            case Event::Kind::ControllerAxis:
                controller_[static_cast<size_t>(e.id)] = e.value;
                break;
            case Event::Kind::Text:
                inputString_ += e.text;
                break;
        }
    }
    // The waiting events come first in the next frame's queue, ahead of whatever arrives in the
    // meantime.
    pending_ = std::move(later);
    // Measured from the applied moves only, so a move that waits counts in the frame that applies
    // it.
    mouseDelta_ = mousePosition_ - lastMouse;

    // The public list is rebuilt from the slots once all events are in, so it stays unchanged
    // until the next frame start.
    touches_.clear();
    for (const auto& s : slots_) touches_.push_back(s.touch);

    // Smoothed key axes move towards their targets.
    const float dt = Time::unscaledDeltaTime();
    for (const auto& a : axes()) {
        if (a.type != InputAxisSettings::Type::Keys) continue;
        // The raw value is asked for, because the smoothed one would feed the axis its own output.
        const float target = Axis(a.name, true);
        float& v = smoothed_[a.name];
        // With snap, an axis at 0.6 whose opposite key is pressed drops to 0 before it steps on;
        // without it, the axis has to travel back through 0 at its normal speed.
        if (a.snap && target != 0.0f && v * target < 0.0f) v = 0.0f;
        // The min and max stop the value at the target. With sensitivity 3 and a step of 0.1 s, a
        // held key gives 0.3, 0.6, 0.9 and then 1.
        if (target != 0.0f)
            v = target > v ? std::min(target, v + a.sensitivity * dt)
                           : std::max(target, v - a.sensitivity * dt);
        else
            v = v > 0.0f ? std::max(0.0f, v - a.gravity * dt) : std::min(0.0f, v + a.gravity * dt);
    }
}

// Looks the key up without adding it; a key that has had no event yet is simply not held.
bool InputSystem::Key(KeyCode k) const {
    auto it = keys_.find(static_cast<int>(k));
    return it != keys_.end() && it->second.held;
}
bool InputSystem::KeyDown(KeyCode k) const {
    auto it = keys_.find(static_cast<int>(k));
    return it != keys_.end() && it->second.down;
}
bool InputSystem::KeyUp(KeyCode k) const {
    auto it = keys_.find(static_cast<int>(k));
    return it != keys_.end() && it->second.up;
}
bool InputSystem::anyKey() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const auto& kv) { return kv.second.held; });
}
bool InputSystem::anyKeyDown() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const auto& kv) { return kv.second.down; });
}

// ---- settings ----

bool InputSystem::LoadSettings(const std::filesystem::path& file) {
    // Set before the file is opened, so a missing or broken file is reported once and not read
    // again at every axis query. The axes in use are left as they were when loading fails.
    settingsLoaded_ = true;
    std::ifstream in(file);
    if (!in) {
        Log::Errorf("InputSystem: cannot open the input settings \"{}\"", file.string());
        return false;
    }
    // Parsing is told not to throw: malformed JSON gives a discarded value, which fails the
    // is_object test below.
    const auto j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object() || !j.contains("axes") || !j["axes"].is_array()) {
        Log::Errorf("InputSystem: \"{}\" has no \"axes\" list", file.string());
        return false;
    }
    std::vector<InputAxisSettings> axes;
    for (const auto& ja : j["axes"]) {
        if (!ja.is_object() || !ja.contains("name") || !ja["name"].is_string()) {
            Log::Errorf("InputSystem: an axis of \"{}\" has no name; skipped", file.string());
            continue;
        }
        InputAxisSettings a;
        a.name = ja["name"].get<std::string>();
        // Errors in one entry are all logged before the entry is dropped, so one run shows
        // everything wrong with its keys and numbers.
        bool ok = true;
        auto key = [&](const char* field, KeyCode& out) {
            if (!ja.contains(field)) return;
            const std::string n = ja[field].is_string() ? ja[field].get<std::string>() : std::string("?");
            out = KeyCodeFromName(n);
            // Only a non-empty name is reported, so an empty string can leave a key unset.
            if (out == KeyCode::None && !n.empty()) {
                Log::Errorf("InputSystem: axis \"{}\" names the unknown key \"{}\"", a.name, n);
                ok = false;
            }
        };
        auto number = [&](const char* field, float& out) {
            if (!ja.contains(field)) return;
            if (!ja[field].is_number()) {
                Log::Errorf("InputSystem: axis \"{}\" has a bad \"{}\"", a.name, field);
                ok = false;
                return;
            }
            out = ja[field].get<float>();
        };
        // An entry without a type is a key axis.
        const std::string type = ja.value("type", std::string("keys"));
        if (type == "keys")
            a.type = InputAxisSettings::Type::Keys;
        else if (type == "mouse")
            a.type = InputAxisSettings::Type::Mouse;
        else if (type == "joystick")
            a.type = InputAxisSettings::Type::Joystick;
        else {
            Log::Errorf("InputSystem: axis \"{}\" has the unknown type \"{}\"", a.name, type);
            continue;
        }
        key("positive", a.positive);
        key("negative", a.negative);
        key("altPositive", a.altPositive);
        key("altNegative", a.altNegative);
        number("gravity", a.gravity);
        number("sensitivity", a.sensitivity);
        number("dead", a.dead);
        // Unlike a bad number, a value that is not a boolean counts as false and does not drop the
        // entry.
        if (ja.contains("snap")) a.snap = ja["snap"].is_boolean() && ja["snap"].get<bool>();
        if (ja.contains("invert")) a.invert = ja["invert"].is_boolean() && ja["invert"].get<bool>();
        float axis = 0.0f;
        number("axis", axis);
        // The fraction is cut off, so 1.9 reads as axis 1.
        a.axis = static_cast<int>(axis);
        // Axis uses this number as an index into controller_, so the range has to be enforced here
        // for entries from a file.
        const int maxAxis = a.type == InputAxisSettings::Type::Mouse ? 2 : kControllerAxes - 1;
        if (a.axis < 0 || a.axis > maxAxis) {
            Log::Errorf("InputSystem: axis \"{}\" reads axis {}, out of range", a.name, a.axis);
            ok = false;
        }
        if (ok) axes.push_back(std::move(a));
    }
    SetAxes(std::move(axes));
    return true;
}

void InputSystem::SetAxes(std::vector<InputAxisSettings> axes) {
    axes_ = std::move(axes);
    // Also stops EnsureSettings from loading the file later and replacing axes that were set by
    // code.
    settingsLoaded_ = true;
    // Smoothed values are kept by name and would otherwise carry over to a new axis of the same
    // name.
    smoothed_.clear();
}

bool InputSystem::EnsureSettings() {
    if (!settingsLoaded_) LoadSettings(Paths::AssetsRoot() / "settings" / "input.json");
    return true;
}

const std::vector<InputAxisSettings>& InputSystem::axes() {
    EnsureSettings();
    return axes_;
}

// The pointer leads into axes_ and is valid until the axes are replaced. An unknown name is
// remembered, so polling it every frame logs one error.
const InputAxisSettings* InputSystem::FindAxis(const std::string& name) {
    for (const auto& a : axes())
        if (a.name == name) return &a;
    if (std::find(unknownReported_.begin(), unknownReported_.end(), name) == unknownReported_.end()) {
        unknownReported_.push_back(name);
        Log::Errorf("Input axis \"{}\" is not set up", name);
    }
    return nullptr;
}

float InputSystem::Axis(const std::string& name, bool raw) {
    if (!FindAxis(name)) return 0.0f;
    // Several entries may share a name: the one furthest from 0 wins.
    float best = 0.0f;
    for (const auto& a : axes_) {
        if (a.name != name) continue;
        float v = 0.0f;
        switch (a.type) {
            case InputAxisSettings::Type::Keys: {
                // Unset keys are KeyCode::None, which is never queued as pressed, so they read as
                // not held.
                const bool plus = Key(a.positive) || Key(a.altPositive);
                const bool minus = Key(a.negative) || Key(a.altNegative);
                // Both directions held together cancel out to 0 in the raw reading.
                v = raw ? static_cast<float>(plus) - static_cast<float>(minus) : smoothed_[a.name];
                break;
            }
            case InputAxisSettings::Type::Mouse:
                // The sensitivity applies to raw mouse readings too, unlike the joystick case
                // below.
                v = (a.axis == 0 ? mouseDelta_.x : a.axis == 1 ? mouseDelta_.y : wheel_) * a.sensitivity;
                break;
            case InputAxisSettings::Type::Joystick:
                v = controller_[static_cast<size_t>(a.axis)];
                // Values outside the dead zone are not rescaled; they pass through as they are.
                if (std::fabs(v) < a.dead) v = 0.0f;
                if (!raw) v *= a.sensitivity;
                break;
        }
        if (a.invert) v = -v;
        // The comparison ignores the sign but the sign is kept: of 0.4 and -1, the result is -1.
        // On a tie the earlier entry stays.
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

bool InputSystem::Button(const std::string& name, int which) {
    if (!FindAxis(name)) return false;
    for (const auto& a : axes_) {
        if (a.name != name) continue;
        // A button answers to its positive keys only; the negative ones matter just to Axis. One
        // matching key in one entry of that name is enough.
        for (KeyCode k : {a.positive, a.altPositive}) {
            if (k == KeyCode::None) continue;
            if ((which == 0 && Key(k)) || (which == 1 && KeyDown(k)) || (which == 2 && KeyUp(k))) return true;
        }
    }
    return false;
}

void InputSystem::ResetAxes() {
    // Held keys are not released, so a key axis starts to climb again at the next frame start.
    for (auto& [n, v] : smoothed_) v = 0.0f;
    // Controller values change only with events, so a stick held still reads 0 until its next one.
    controller_.fill(0.0f);
    mouseDelta_ = Vector2(0.0f);
    wheel_ = 0.0f;
}

}  // namespace engine
