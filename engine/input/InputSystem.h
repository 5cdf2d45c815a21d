#pragma once
// The state behind Input: fed by SDL events in the app (HandleSdlEvent) or
// by synthetic events in tests (Inject...). Events take effect at the start
// of the next frame, so each frame sees one consistent state.

#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/ControllerButton.h"
#include "engine/input/InputAxis.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Math.h"

namespace engine {

class InputSystem : public EngineSystem {
public:
    static constexpr int kMaxTouches = 10;
    static constexpr int kControllerAxes = 8;

    InputSystem();
    ~InputSystem() override;
    int Order() const override { return -100; }
    void OnFrameStart() override;

    // The running engine's input (created on first use).
    static InputSystem& Get();

    // An SDL_Event (passed as void* so that no SDL header leaks out).
    void HandleSdlEvent(const void* sdlEvent);

    // Synthetic events. Positions are screen pixels, origin bottom left.
    // A touch takes phase Began (down), Moved (move), Ended (up) or
    // Canceled; `fingerId` is the device's id of the finger.
    static void InjectTouch(long long fingerId, TouchPhase phase, const Vector2& position);
    static void InjectMouseButton(int button, bool down);
    static void InjectMousePosition(const Vector2& position);
    static void InjectMouseWheel(float delta);
    static void InjectKey(KeyCode key, bool down);
    // Controller axes (see InputAxisSettings::axis), -1..1, y up.
    static void InjectControllerAxis(int axis, float value);
    // A controller button, read as a controller's would be: the pad as
    // axes 6 and 7, the others as joystick buttons.
    static void InjectControllerButton(ControllerButton button, bool down);
    // Typed text (UTF-8, as SDL's text input events carry it); invalid
    // UTF-8 is dropped with an error line.
    static void InjectText(const std::string& utf8);

    // Text input on or off (SDL's on-screen keyboard and IME), and the
    // clipboard: the system's when a window is up, else the engine's own.
    void SetTextInputActive(bool active);
    bool textInputActive() const { return textInputActive_; }
    std::string clipboardText() const;
    void SetClipboardText(const std::string& text);

    void SetScreenSize(int width, int height);
    Vector2 screenSize() const {
        return {static_cast<float>(screenWidth_), static_cast<float>(screenHeight_)};
    }

    // Axes and buttons; LoadSettings replaces them (false and an error line
    // when the file cannot be read). Without a call, the first query loads
    // settings/input.json under the assets folder.
    bool LoadSettings(const std::filesystem::path& file);
    void SetAxes(std::vector<InputAxisSettings> axes);
    const std::vector<InputAxisSettings>& axes();

    // State of the current frame (used by Input).
    const std::vector<Touch>& touches() const { return touches_; }
    bool Key(KeyCode k) const;
    bool KeyDown(KeyCode k) const;
    bool KeyUp(KeyCode k) const;
    bool anyKey() const;
    bool anyKeyDown() const;
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseScrollDelta() const { return {0.0f, wheel_}; }
    const std::string& inputString() const { return inputString_; }
    float Axis(const std::string& name, bool raw);
    bool Button(const std::string& name, int which);  // 0 held, 1 down, 2 up
    void ResetAxes();

    std::function<Vector3(const Vector3&)> screenToWorld;
    std::function<bool(int)> pointerOverUI;

private:
    struct Event {
        enum class Kind { Touch, MouseButton, MouseMove, Wheel, Key, ControllerAxis, Text } kind;
        long long id = 0;  // finger, button, key or axis
        int action = 0;    // touch phase or down flag
        Vector2 position{0.0f};
        float value = 0.0f;
        std::string text;
    };
    struct KeyState {
        bool held = false, down = false, up = false;
    };
    struct TouchSlot {
        long long rawId;
        Touch touch;
        bool beganThisFrame;
    };
    void Queue(Event e) { pending_.push_back(std::move(e)); }
    void QueueText(const std::string& utf8);
    void QueueControllerButton(ControllerButton button, bool down);
    void ApplyTouch(const Event& e, std::deque<Event>& later);
    void ApplyKey(KeyCode k, bool down);
    bool EnsureSettings();
    const InputAxisSettings* FindAxis(const std::string& name);

    std::deque<Event> pending_;
    std::vector<TouchSlot> slots_;
    std::vector<Touch> touches_;
    std::map<int, KeyState> keys_;
    Vector2 mousePosition_{0.0f};
    Vector2 mouseDelta_{0.0f};
    float wheel_ = 0.0f;
    float wheelPending_ = 0.0f;
    std::array<float, kControllerAxes> controller_{};
    int screenWidth_ = 1280, screenHeight_ = 720;
    std::string inputString_;
    bool textInputActive_ = false;
    std::string clipboard_;

    std::vector<InputAxisSettings> axes_;
    bool settingsLoaded_ = false;
    std::map<std::string, float> smoothed_;
    std::vector<std::string> unknownReported_;
};

}  // namespace engine
