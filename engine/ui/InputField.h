#pragma once
// A one-line text field: focused by a press on it, it takes typed text
// (UTF-8, filtered by its content type and capped at characterLimit code
// points), moves a caret and a selection with the keyboard, copies, cuts
// and pastes through the clipboard, and ends editing on Enter (Escape
// restores the text it started with), on a press elsewhere or when
// disabled. Positions are byte offsets that always sit between code points.

#include <cstddef>
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;
class Text;
struct UIMesh;

class InputField : public Selectable {
    ENGINE_COMPONENT(InputField)
public:
    enum class ContentType {
        Standard = 0,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        EmailAddress = 6
    };

    Handle<Text> textComponent;   // shows the text; the caret is drawn over it
    Handle<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;       // code points; 0 for no limit
    ContentType contentType = ContentType::Standard;
    float caretBlinkRate = 0.85f;  // blinks a second; 0 for a steady caret
    float caretWidth = 1.0f;
    Color caretColor{0.2f, 0.2f, 0.2f, 1.0f};
    Color selectionColor{0.66f, 0.81f, 1.0f, 0.75f};
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& eventData) override;

    const std::string& text() const { return text_; }
    // Filtered and capped like typed text; invalid UTF-8 keeps the old text
    // and logs an error. Notifies onValueChanged on a change.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // Caret and selection ends, in code points from the start.
    int caretPosition() const;
    int selectionAnchorPosition() const;

    // The caret or the selection highlight, in the text component's space.
    void PopulateCaretMesh(UIMesh& mesh);

private:
    bool Accepts(const std::string& text, char32_t c, std::size_t at) const;
    std::string Filtered(std::string base, const std::string& utf8, std::size_t at) const;
    void Insert(const std::string& utf8);
    void DeleteSelection();
    void ProcessKeys();
    bool KeyPressed(KeyCode key);
    void MoveTo(std::size_t position, bool select);
    void Changed(bool notify);
    void UpdateLabel();
    void EnsureCaretGraphic();
    float OffsetOf(std::size_t position) const;
    std::size_t PositionAt(float localX) const;
    bool hasSelection() const { return caret_ != anchor_; }

    std::string text_;
    std::string original_;  // the text when editing began
    std::size_t caret_ = 0, anchor_ = 0;
    bool focused_ = false;
    bool pressedThisFrame_ = false;
    float blinkStart_ = 0.0f;
    KeyCode repeatKey_ = KeyCode::None;
    float repeatAt_ = 0.0f;
};

}  // namespace engine
