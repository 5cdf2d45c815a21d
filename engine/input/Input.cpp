/*
 * Gives game code a static, polling view of the input by forwarding to the runtime's InputSystem,
 * which holds the state. Mouse buttons are translated to key codes and key names to KeyCode
 * values, so both end in the same key queries. Screen conversion and the UI test go through hooks
 * stored in the InputSystem, with a fallback when none is set.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {
KeyCode MouseKey(int button) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}
// Checked before MouseKey is used, since a button such as 3 would otherwise be added to Mouse0 and
// read some other key's state.
bool ValidButton(int b) {
    return b >= 0 && b <= 2;
}
}  // namespace

int Input::touchCount() {
    return static_cast<int>(InputSystem::Get().touches().size());
}

Touch Input::GetTouch(int index) {
    const auto& t = InputSystem::Get().touches();
    if (index < 0 || index >= static_cast<int>(t.size())) {
        Log::Errorf("Input.GetTouch: index {} is out of range (touch count {})", index, t.size());
        return Touch{};
    }
    return t[static_cast<size_t>(index)];
}

// Returns a copy, so a caller can keep the list after the next frame has rebuilt it.
std::vector<Touch> Input::touches() {
    return InputSystem::Get().touches();
}

bool Input::GetMouseButton(int b) {
    return ValidButton(b) && InputSystem::Get().Key(MouseKey(b));
}
bool Input::GetMouseButtonDown(int b) {
    return ValidButton(b) && InputSystem::Get().KeyDown(MouseKey(b));
}
bool Input::GetMouseButtonUp(int b) {
    return ValidButton(b) && InputSystem::Get().KeyUp(MouseKey(b));
}

Vector3 Input::mousePosition() {
    // With z at 0, passing this straight to ScreenToWorldPoint under the fallback camera gives a
    // point at the camera's own depth, z = -10.
    return Vector3(InputSystem::Get().mousePosition(), 0.0f);
}
Vector2 Input::mouseScrollDelta() {
    return InputSystem::Get().mouseScrollDelta();
}

bool Input::GetKey(KeyCode key) {
    return InputSystem::Get().Key(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return InputSystem::Get().KeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return InputSystem::Get().KeyUp(key);
}

// An unknown name becomes KeyCode::None, which the InputSystem never marks as pressed, so the
// query answers false. The error is logged at every call, not once per name.
static KeyCode NamedKey(const std::string& name) {
    const KeyCode k = KeyCodeFromName(name);
    if (k == KeyCode::None) Log::Errorf("Input: unknown key name \"{}\"", name);
    return k;
}
bool Input::GetKey(const std::string& name) {
    return GetKey(NamedKey(name));
}
bool Input::GetKeyDown(const std::string& name) {
    return GetKeyDown(NamedKey(name));
}
bool Input::GetKeyUp(const std::string& name) {
    return GetKeyUp(NamedKey(name));
}
bool Input::anyKey() {
    return InputSystem::Get().anyKey();
}
bool Input::anyKeyDown() {
    return InputSystem::Get().anyKeyDown();
}

std::string Input::inputString() {
    return InputSystem::Get().inputString();
}
void Input::StartTextInput() {
    InputSystem::Get().SetTextInputActive(true);
}
void Input::StopTextInput() {
    InputSystem::Get().SetTextInputActive(false);
}
std::string Input::systemCopyBuffer() {
    return InputSystem::Get().clipboardText();
}
void Input::SetSystemCopyBuffer(const std::string& text) {
    InputSystem::Get().SetClipboardText(text);
}

float Input::GetAxis(const std::string& name) {
    return InputSystem::Get().Axis(name, false);
}
float Input::GetAxisRaw(const std::string& name) {
    return InputSystem::Get().Axis(name, true);
}
bool Input::GetButton(const std::string& name) {
    // The second argument picks the question: 0 for held, 1 for pressed this frame, 2 for released
    // this frame.
    return InputSystem::Get().Button(name, 0);
}
bool Input::GetButtonDown(const std::string& name) {
    return InputSystem::Get().Button(name, 1);
}
bool Input::GetButtonUp(const std::string& name) {
    return InputSystem::Get().Button(name, 2);
}
void Input::ResetInputAxes() {
    InputSystem::Get().ResetAxes();
}

Vector3 Input::ScreenToWorldPoint(const Vector3& screenPoint) {
    auto& s = InputSystem::Get();
    if (s.screenToWorld) return s.screenToWorld(screenPoint);
    return OrthographicScreenToWorld(screenPoint, Vector3(0.0f, 0.0f, -10.0f), 5.0f, s.screenSize());
}

// Replaces the earlier hook; an empty function brings the fallback camera back.
void Input::SetScreenToWorld(std::function<Vector3(const Vector3&)> convert) {
    InputSystem::Get().screenToWorld = std::move(convert);
}

Vector3 Input::OrthographicScreenToWorld(const Vector3& screenPoint, const Vector3& cameraPosition,
                                         float orthographicSize, const Vector2& screenSize) {
    // Written as negated comparisons so that NaN sizes are caught as well as zero and negative
    // ones, before the divisions below.
    if (!(screenSize.x > 0.0f) || !(screenSize.y > 0.0f)) return cameraPosition;
    const float aspect = screenSize.x / screenSize.y;
    // Maps pixels to -1..1 across the screen. On a 540x960 screen with size 5, the point (540,
    // 480) gives nx = 1 and ny = 0; the aspect is 0.5625, so the result lies 2.8125 units right of
    // the camera and level with it.
    const float nx = screenPoint.x / screenSize.x * 2.0f - 1.0f;
    const float ny = screenPoint.y / screenSize.y * 2.0f - 1.0f;
    // orthographicSize is half the visible height, so the width is scaled by the aspect ratio.
    return {cameraPosition.x + nx * orthographicSize * aspect, cameraPosition.y + ny * orthographicSize,
            cameraPosition.z + screenPoint.z};
}

bool Input::IsPointerOverUI(int pointerId) {
    auto& s = InputSystem::Get();
    return s.pointerOverUI ? s.pointerOverUI(pointerId) : false;
}

void Input::SetPointerOverUI(std::function<bool(int)> test) {
    InputSystem::Get().pointerOverUI = std::move(test);
}

}  // namespace engine
