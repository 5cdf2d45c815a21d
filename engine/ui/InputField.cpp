/*
 * Runs a text edit from focus to end: a press activates the field and places the caret, and Update
 * then handles keys before typed text. The text, the caret and the anchor are shared by nearly all
 * methods; the selection is the span between caret and anchor, empty when they are equal. New text
 * from typing, pasting, code or loading passes through Filtered, which relies on valid UTF-8, so
 * validity is checked before it is called. Edits finish by refreshing the label, and ProcessKeys
 * and Insert do so through Changed, which also restarts the blink and may notify.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <utf8.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputFieldCaret.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(InputField);

namespace {

// Text in the field is valid UTF-8, so a code point boundary is found by
// skipping continuation bytes.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
std::size_t Next(const std::string& s, std::size_t i) {
    if (i >= s.size()) return s.size();
    ++i;
    while (i < s.size() && IsContinuation(s[i])) ++i;
    return i;
}
// Stepping back from offset 3 in "aé" passes the second byte of é and stops at 1. The start of the
// text returns itself.
std::size_t Prior(const std::string& s, std::size_t i) {
    if (i == 0) return 0;
    --i;
    while (i > 0 && IsContinuation(s[i])) --i;
    return i;
}
// The unchecked count needs valid UTF-8 and an end that lies on a code point boundary.
int CodePoints(const std::string& s, std::size_t end) {
    return static_cast<int>(
        utf8::unchecked::distance(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(end)));
}
bool IsAsciiAlnum(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool Shift() {
    return Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
}
bool Control() {
    return Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
}
bool PressBeganThisFrame() {
    if (Input::GetMouseButtonDown(0)) return true;
    for (const Touch& t : Input::touches())
        if (t.phase == TouchPhase::Began) return true;
    return false;
}

}  // namespace

void InputField::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v.Field("textComponent", textComponent);
    v.Field("placeholder", placeholder);
    // The text is visited raw, without filtering; Start applies the rules afterwards.
    v.Field("text", text_);
    v.Field("characterLimit", characterLimit);
    v.Field("contentType", contentType);
    v.Field("caretBlinkRate", caretBlinkRate);
    v.Field("caretWidth", caretWidth);
    v.Field("caretColor", caretColor);
    v.Field("selectionColor", selectionColor);
}

void InputField::Start() {
    // Loaded text obeys the same rules as typed text.
    SetTextWithoutNotify(text_);
    EnsureCaretGraphic();
}

void InputField::EnsureCaretGraphic() {
    Text* t = textComponent.get();
    if (!t) {
        Log::Errorf("InputField {} has no text component; its text is not shown", name());
        return;
    }
    // A caret that is already a child of the text and linked to this field is reused, so no second
    // one is added.
    for (Transform* child : t->transform()->children())
        if (auto* c = child->GetComponent<InputFieldCaret>(); c && c->inputField.get() == this) return;
    GameObject* go = GameObject::Create(name() + " Caret");
    go->transform()->SetParent(t->transform(), false);
    auto* rt = go->AddComponent<RectTransform>();
    // Full stretch with no extra size gives the caret the text's rectangle, and the copied pivot
    // gives it the same local origin. Offsets computed in the text's space can therefore be drawn
    // by the caret unchanged.
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetSizeDelta({0.0f, 0.0f});
    if (const RectTransform* textRect = t->rectTransform()) rt->SetPivot(textRect->pivot());
    auto* caret = go->AddComponent<InputFieldCaret>();
    caret->raycastTarget = false;
    caret->inputField = this;
}

void InputField::SetText(const std::string& value) {
    const std::string before = text_;
    SetTextWithoutNotify(value);
    // Compares the filtered result, not the argument: setting "12a" on an integer field that holds
    // "12" raises no event.
    if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    if (!utf8::is_valid(value.begin(), value.end())) {
        Log::Errorf("InputField {}: text of {} bytes is not valid UTF-8; kept the old text", name(),
                    value.size());
        return;
    }
    const std::string kept = text_;
    // Filters as if typed into an empty field: "-1-2" becomes "-12" for an integer. The argument
    // may be the field's own text, as in Start, so the result is built apart before it is
    // assigned.
    text_ = Filtered({}, value, 0);
    // Old offsets may fall inside a code point of the new text, so a change moves both ends to its
    // end.
    if (text_ != kept) caret_ = anchor_ = text_.size();
    caret_ = std::min(caret_, text_.size());
    anchor_ = std::min(anchor_, text_.size());
    UpdateLabel();
}

// Judges one code point against the text as it stands before the insertion, at byte offset at.
bool InputField::Accepts(const std::string& text, char32_t c, std::size_t at) const {
    if (c < 0x20 || c == 0x7F) return false;  // one line: no control characters
    const bool leadingMinus = !text.empty() && text[0] == '-';
    switch (contentType) {
        case ContentType::Standard:
            return true;
        case ContentType::IntegerNumber:
        case ContentType::DecimalNumber:
            if (at == 0 && leadingMinus) return false;  // nothing goes before the sign
            if (c >= '0' && c <= '9') return true;
            // A second minus at the front has already been turned away by the check above.
            if (c == '-') return at == 0;
            return c == '.' && contentType == ContentType::DecimalNumber &&
                   text.find('.') == std::string::npos;
        case ContentType::Alphanumeric:
            return IsAsciiAlnum(c);
        case ContentType::EmailAddress: {
            if (IsAsciiAlnum(c)) return true;
            if (c == '@') return text.find('@') == std::string::npos;
            if (c == '.') {
                const bool after = at > 0 && text[at - 1] == '.';
                const bool before = at < text.size() && text[at] == '.';
                // A dot may not come first or stand next to another dot.
                return at > 0 && !after && !before;
            }
            // The range check must precede the cast to char. strchr would also match the
            // terminating zero, but control characters were refused at the top.
            return c < 0x80 && std::strchr("!#$%&'*+-/=?^_`{|}~", static_cast<char>(c)) != nullptr;
        }
    }
    // Reached when the content type holds a number outside the enum; nothing is accepted then.
    return false;
}

// The code points of `utf8` that may go into `base` at byte `at`, in
// order; each accepted one is placed before the next is judged.
std::string InputField::Filtered(std::string base, const std::string& utf8, std::size_t at) const {
    const int limit = characterLimit > 0 ? characterLimit : std::numeric_limits<int>::max();
    std::string accepted;
    auto it = utf8.begin();
    // The limit counts the text already there as well: with a limit of 5, pasting "defg" at the
    // end of "abc" adds "de". A refused code point is skipped and the rest are still tried.
    while (it != utf8.end() && CodePoints(base, base.size()) < limit) {
        const auto start = it;
        const char32_t c = utf8::unchecked::next(it);
        if (!Accepts(base, c, at)) continue;
        const std::string bytes(start, it);
        base.insert(at, bytes);
        at += bytes.size();
        accepted += bytes;
    }
    return accepted;
}

void InputField::Insert(const std::string& utf8) {
    // Checked before the selection is deleted, so invalid input leaves the field untouched.
    if (!utf8::is_valid(utf8.begin(), utf8.end())) {
        Log::Errorf("InputField {}: text of {} bytes is not valid UTF-8; dropped", name(), utf8.size());
        return;
    }
    const std::string before = text_;
    // Deleting first makes room under the limit and lets the filter judge the text without the
    // part being replaced.
    DeleteSelection();
    const std::string add = Filtered(text_, utf8, caret_);
    text_.insert(caret_, add);
    caret_ += add.size();
    anchor_ = caret_;
    // Replacing a selection with identical text does not count as a change.
    Changed(text_ != before);
}

// Does nothing to the text when the selection is empty, so callers need not check. It neither
// refreshes the label nor notifies; callers follow up with Changed.
void InputField::DeleteSelection() {
    const std::size_t b = std::min(caret_, anchor_), e = std::max(caret_, anchor_);
    text_.erase(b, e - b);
    caret_ = anchor_ = b;
}

void InputField::Changed(bool notify) {
    // Restarting the blink shows the caret right after an edit. The label is updated before
    // listeners run, so they see both in step.
    blinkStart_ = Time::unscaledTime();
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.get()) t->text = text_;
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

// Clamps to the end of the text but does not look for a boundary, so the position must already be
// one. With select set the anchor stays, which extends the selection.
void InputField::MoveTo(std::size_t position, bool select) {
    caret_ = std::min(position, text_.size());
    if (!select) anchor_ = caret_;
    blinkStart_ = Time::unscaledTime();
}

// An editing key held down repeats after a delay, as a keyboard does.
bool InputField::KeyPressed(KeyCode key) {
    constexpr float kRepeatDelay = 0.5f, kRepeatInterval = 0.05f;
    const float now = Time::unscaledTime();
    if (Input::GetKeyDown(key)) {
        // One key repeats at a time; the latest one pressed takes over.
        repeatKey_ = key;
        repeatAt_ = now + kRepeatDelay;
        return true;
    }
    if (repeatKey_ != key || !Input::GetKey(key) || now < repeatAt_) return false;
    // Gives at most one repeat per call and no burst after a slow frame. A key pressed at 10.0
    // first repeats at 10.5 and is next due at 10.55; if the next frame comes at 10.9, the due
    // time becomes 10.9 instead of falling behind.
    repeatAt_ = std::max(repeatAt_ + kRepeatInterval, now);
    return true;
}

void InputField::ProcessKeys() {
    const bool shift = Shift();
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
        DeactivateInputField();
        return;
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        // Compared before the text is restored. Changed runs before the field is deactivated, so
        // listeners get the restored value first and onEndEdit then carries it.
        const bool changed = text_ != original_;
        text_ = original_;
        caret_ = anchor_ = text_.size();
        Changed(changed);
        DeactivateInputField();
        return;
    }
    if (Control()) {
        if (Input::GetKeyDown(KeyCode::A)) {
            anchor_ = 0;
            MoveTo(text_.size(), true);
        }
        // X copies here and deletes below, so this step must come first.
        if ((Input::GetKeyDown(KeyCode::C) || Input::GetKeyDown(KeyCode::X)) && hasSelection())
            Input::SetSystemCopyBuffer(text_.substr(std::min(caret_, anchor_),
                                                    std::max(caret_, anchor_) - std::min(caret_, anchor_)));
        if (Input::GetKeyDown(KeyCode::X) && hasSelection()) {
            DeleteSelection();
            Changed(true);
        }
        // Pasted text goes through the same filter, which drops line breaks as control characters.
        if (Input::GetKeyDown(KeyCode::V)) Insert(Input::systemCopyBuffer());
    }
    // Both keys are polled up front, because a short-circuit would skip the repeat state of the
    // second.
    const bool back = KeyPressed(KeyCode::Backspace), forward = KeyPressed(KeyCode::Delete);
    if (back || forward) {
        // With no selection, the neighbouring code point is selected and then deleted. At the edge
        // of the text the anchor equals the caret, so nothing is erased or reported.
        if (!hasSelection()) anchor_ = back ? Prior(text_, caret_) : Next(text_, caret_);
        const bool changed = hasSelection();
        DeleteSelection();
        Changed(changed);
    }
    // Without Shift, an arrow collapses a selection to its near end.
    if (KeyPressed(KeyCode::LeftArrow))
        MoveTo(hasSelection() && !shift ? std::min(caret_, anchor_) : Prior(text_, caret_), shift);
    if (KeyPressed(KeyCode::RightArrow))
        MoveTo(hasSelection() && !shift ? std::max(caret_, anchor_) : Next(text_, caret_), shift);
    if (Input::GetKeyDown(KeyCode::Home)) MoveTo(0, shift);
    if (Input::GetKeyDown(KeyCode::End)) MoveTo(text_.size(), shift);
}

void InputField::Update() {
    // The flag tells a press on this field from one elsewhere, which would end editing. It is
    // cleared even without focus, so an old press cannot excuse a later one.
    const bool pressedHere = pressedThisFrame_;
    pressedThisFrame_ = false;
    if (!focused_) return;
    if (!IsInteractable() || (!pressedHere && PressBeganThisFrame())) {
        DeactivateInputField();
        return;
    }
    Input::StartTextInput();  // another field may have stopped it this frame
    ProcessKeys();
    // Enter or Escape may have ended editing; text typed in the same frame is then not inserted.
    if (!focused_) return;
    if (const std::string typed = Input::inputString(); !typed.empty()) Insert(typed);
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsInteractable()) return;
    pressedThisFrame_ = true;
    // Activation puts the caret at the end, so it must precede the move to the pressed position.
    // Without a text component or a usable point the caret stays at the end.
    if (!focused_) ActivateInputField();
    Text* t = textComponent.get();
    const Canvas* c = t ? t->canvas() : nullptr;
    Vector2 local{0.0f};
    if (t && RectTransformUtility::ScreenPointToLocalPointInRectangle(
                 t->rectTransform(), eventData.position, c ? c->rootCanvas()->eventCamera() : nullptr, local))
        MoveTo(PositionAt(local.x), false);
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    // Kept for Escape, and taken once per activation: pressing again while focused does not
    // replace it.
    original_ = text_;
    caret_ = anchor_ = text_.size();
    blinkStart_ = Time::unscaledTime();
    Input::StartTextInput();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again returns at once and
    // onEndEdit is not raised twice.
    focused_ = false;
    anchor_ = caret_;
    Input::StopTextInput();
    onEndEdit.Invoke(text_);
}

int InputField::caretPosition() const {
    return CodePoints(text_, caret_);
}
int InputField::selectionAnchorPosition() const {
    return CodePoints(text_, anchor_);
}

// Horizontal position of a byte offset in the text component's space.
float InputField::OffsetOf(std::size_t position) const {
    // Callers must have checked that the text component exists.
    const Text* t = textComponent.get();
    const Rect r = t->rectTransform()->rect();
    const TextGenerationSettings s = t->GetGenerationSettings();
    const float full = TextGenerator::MeasureWidth(text_, s);
    // The alignment's number modulo 3 selects the column and its division by 3 the row, as
    // PopulateCaretMesh uses it.
    const int column = static_cast<int>(t->alignment) % 3;
    // For a centred text 60 wide in a rectangle from 0 to 200 the line starts at 70, so a prefix
    // 20 wide ends at 90.
    const float x0 = column == 0 ? r.xMin() : column == 1 ? r.center().x - full * 0.5f : r.xMax() - full;
    return x0 + TextGenerator::MeasureWidth(text_.substr(0, position), s);
}

std::size_t InputField::PositionAt(float localX) const {
    std::size_t best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0;; i = Next(text_, i)) {
        const float d = std::fabs(OffsetOf(i) - localX);
        // A tie keeps the earlier boundary. With boundaries at 0, 10 and 20, a press at 14 picks
        // 10.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
        // Tested after measuring, so the end of the text is a candidate too; Next stays at the
        // end, so the loop needs this exit.
        if (i >= text_.size()) break;
    }
    return best;
}

void InputField::PopulateCaretMesh(UIMesh& mesh) {
    const Text* t = textComponent.get();
    if (!focused_ || !t || !t->rectTransform()) return;
    const Rect r = t->rectTransform()->rect();
    // A font size of 20 gives a line of 24, or less in a lower rectangle. Centred vertically in 0
    // to 100, it spans 38 to 62.
    const float lineHeight = std::min(std::fabs(r.height), static_cast<float>(t->fontSize) * 1.2f);
    const int row = static_cast<int>(t->alignment) / 3;
    const float top = row == 0   ? r.yMax()
                      : row == 1 ? r.center().y + lineHeight * 0.5f
                                 : r.yMin() + lineHeight;
    // A selection is drawn in place of the caret and does not blink.
    if (hasSelection()) {
        const float a = OffsetOf(std::min(caret_, anchor_)), b = OffsetOf(std::max(caret_, anchor_));
        mesh.AddQuad({a, top - lineHeight}, {b, top}, {0, 0}, {1, 1}, selectionColor);
        return;
    }
    if (caretBlinkRate > 0.0f) {
        const float period = 1.0f / caretBlinkRate;
        // The caret shows in the first half of each period: at 0.5 blinks a second it is visible
        // for one second, then hidden for one.
        if (std::fmod(Time::unscaledTime() - blinkStart_, period) >= period * 0.5f) return;
    }
    const float x = OffsetOf(caret_);
    mesh.AddQuad({x, top - lineHeight}, {x + std::max(caretWidth, 0.0f), top}, {0, 0}, {1, 1}, caretColor);
}

}  // namespace engine
