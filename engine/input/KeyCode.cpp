/*
 * Translates between key codes and their settings names in both directions. One table, built on
 * first use, holds the name of each listed code. The reverse table is derived from it, so an entry
 * added there works both ways. Lookups that find nothing give an empty string or KeyCode::None.
 */
#include "engine/input/KeyCode.h"

#include <map>

namespace engine {
namespace {

// `prefix`, the number and `suffix`, appended one after the other.
std::string Numbered(const char* prefix, int number, const char* suffix = "") {
    std::string s = prefix;
    s += std::to_string(number);
    s += suffix;
    return s;
}

const std::map<KeyCode, std::string>& Names() {
    static const std::map<KeyCode, std::string> names = [] {
        std::map<KeyCode, std::string> n{
            {KeyCode::Backspace, "backspace"},
            {KeyCode::Tab, "tab"},
            {KeyCode::Return, "return"},
            {KeyCode::Escape, "escape"},
            {KeyCode::Space, "space"},
            {KeyCode::Delete, "delete"},
            {KeyCode::KeypadEnter, "enter"},
            {KeyCode::UpArrow, "up"},
            {KeyCode::DownArrow, "down"},
            {KeyCode::RightArrow, "right"},
            {KeyCode::LeftArrow, "left"},
            {KeyCode::Insert, "insert"},
            {KeyCode::Home, "home"},
            {KeyCode::End, "end"},
            {KeyCode::PageUp, "page up"},
            {KeyCode::PageDown, "page down"},
            {KeyCode::RightShift, "right shift"},
            {KeyCode::LeftShift, "left shift"},
            {KeyCode::RightControl, "right ctrl"},
            {KeyCode::LeftControl, "left ctrl"},
            {KeyCode::RightAlt, "right alt"},
            {KeyCode::LeftAlt, "left alt"},
        };
        // These loops rely on each enum block being consecutive: Alpha0 + 7 is 55, named "7",
        // while Keypad0 + 7 is 263, named "[7]". The brackets keep the two sets of digits apart in
        // the reverse lookup.
        for (int i = 0; i < 10; ++i) {
            n[static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i)] = std::to_string(i);
            n[static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + i)] = Numbered("[", i, "]");
        }
        for (int i = 0; i < 26; ++i)
            n[static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i)] =
                std::string(1, static_cast<char>('a' + i));
        // Names count from 1 but offsets from 0: i = 11 gives F12 (293), named "f12".
        for (int i = 0; i < 12; ++i)
            n[static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i)] = Numbered("f", i + 1);
        for (int i = 0; i < 7; ++i)
            n[static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + i)] = Numbered("mouse ", i);
        for (int i = 0; i < 20; ++i)
            n[static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + i)] =
                Numbered("joystick button ", i);
        return n;
    }();
    return names;
}

}  // namespace

std::string KeyCodeName(KeyCode key) {
    auto it = Names().find(key);
    return it == Names().end() ? std::string() : it->second;
}

KeyCode KeyCodeFromName(const std::string& name) {
    static const std::map<std::string, KeyCode> byName = [] {
        std::map<std::string, KeyCode> m;
        // Names must stay unique: the walk goes up by key code, so with a duplicate name the
        // higher code would replace the lower.
        for (const auto& [k, n] : Names()) m[n] = k;
        return m;
    }();
    // The match is exact, including case and spaces: "Space" gives None.
    auto it = byName.find(name);
    return it == byName.end() ? KeyCode::None : it->second;
}

}  // namespace engine
