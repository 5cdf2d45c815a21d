// Text fields: typed UTF-8 text, code-point editing, keyboard selection,
// content types, the character limit, the clipboard, focus and the end of
// editing, and the caret they draw.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/Runtime.h"
#include "engine/host/PointerRouter.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InputFieldCaret.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiTestScene.h"

using namespace engine;

namespace {

// Builds a 300 x 40 field centred 100 units above the middle of a 400 x 400 screen, so it covers x
// 50 to 350 and y 280 to 320. The clicks at (200, 300) and the pixel row read in the drawing test
// depend on this placement.
class InputFieldTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::RegisterBuiltInLoaders();
        Screen::SetSize(400, 400);
        Canvas* canvas = ui_test::MakeCanvas();
        // The field fills the middle of the screen's upper half.
        Image* back = ui_test::MakeImage(canvas->transform(), "field", {300, 40}, {0, 100});
        auto* textRect =
            ui_test::MakeRect(back->transform(), "label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        label = textRect->gameObject()->AddComponent<Text>();
        label->fontSize = 20;
        label->alignment = TextAnchor::MiddleLeft;
        label->horizontalOverflow = HorizontalWrapMode::Overflow;
        field = back->gameObject()->AddComponent<InputField>();
        field->textComponent = label;
        auto* hintRect =
            ui_test::MakeRect(back->transform(), "hint", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        hint = hintRect->gameObject()->AddComponent<Text>();
        hint->text = "Name";
        field->placeholder = hint;
        // Both listeners record what they are given. Focus() empties changes but leaves ends
        // alone, so ends collects over a whole test.
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ends.push_back(s); });
        Frames(1);
    }
    // Injected text is delivered with the next frame, so the field's text may be read only after
    // that frame has run. Text sent in one call arrives within one frame.
    void Type(const std::string& utf8) {
        InputSystem::InjectText(utf8);
        Frames(1);
    }
    // A key pressed and released, with `held` down around it.
    void Press(KeyCode key, KeyCode held = KeyCode::None) {
        // The modifier goes down before the key and up after it, so the field sees it held when
        // the key arrives. The release waits for a second frame, which makes each call one
        // separate key press.
        InputSystem::InjectKey(held, true);
        InputSystem::InjectKey(key, true);
        Frames(1);
        InputSystem::InjectKey(key, false);
        InputSystem::InjectKey(held, false);
        Frames(1);
    }
    // Puts the field into editing with the given text and the caret behind its last character. The
    // changes are cleared last, so a test counts only what happens after this call.
    void Focus(const std::string& text = "") {
        field->SetTextWithoutNotify(text);
        field->ActivateInputField();
        changes.clear();
    }
    // The press and the release fall in separate frames, so the field can take or lose focus on
    // the press before the button goes up.
    void Click(Vector2 at) {
        InputSystem::InjectMousePosition(at);
        InputSystem::InjectMouseButton(0, true);
        Frames(1);
        InputSystem::InjectMouseButton(0, false);
        Frames(1);
    }

    Text* label = nullptr;
    Text* hint = nullptr;
    InputField* field = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, TypedUtf8IsKeptWholeAndBackspaceRemovesOneCodePoint) {
    Focus();
    Type("a\xC3\xA9");                     // a, e acute
    Type("\xE4\xB8\xAD\xF0\x9F\x98\x80");  // a Chinese character, an emoji
    EXPECT_EQ(field->text(), "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80");
    EXPECT_EQ(label->text, field->text()) << "the text component shows the text";
    // Caret positions count code points and not bytes: the text is 1 + 2 + 3 + 4 = 10 bytes long,
    // but holds four characters.
    EXPECT_EQ(field->caretPosition(), 4);
    // There are five presses for four characters; the last one finds the field empty and must
    // neither change the text nor report a change.
    const std::vector<std::string> afterEachBackspace{"a\xC3\xA9\xE4\xB8\xAD", "a\xC3\xA9", "a", "", ""};
    for (const std::string& expected : afterEachBackspace) {
        Press(KeyCode::Backspace);
        EXPECT_EQ(field->text(), expected);
    }
    // Two frames of typing and four removals make six.
    EXPECT_EQ(changes.size(), 6u) << "one change per frame of typing and per removal, none when empty";
    EXPECT_TRUE(hint->enabled());
}

TEST_F(InputFieldTest, ShiftArrowsSelectAndTypingReplacesTheSelection) {
    Focus("h\xC3\xA9llo");
    Press(KeyCode::LeftArrow, KeyCode::LeftShift);
    Press(KeyCode::LeftArrow, KeyCode::LeftShift);
    // The text has five code points. The caret starts at 5 and moves two to the left, while the
    // anchor stays where the selection began, so "lo" is selected.
    EXPECT_EQ(field->caretPosition(), 3);
    EXPECT_EQ(field->selectionAnchorPosition(), 5);
    // The two new characters replace the selected "lo", which puts the caret at 3 + 2 = 5.
    Type("p!");
    EXPECT_EQ(field->text(), "h\xC3\xA9lp!");
    EXPECT_EQ(field->caretPosition(), 5);

    // Home, then Shift+End selects everything; Delete removes it.
    Press(KeyCode::Home);
    EXPECT_EQ(field->caretPosition(), 0);
    // This leaves the caret after the h, at 1, in front of a character that takes two bytes.
    Press(KeyCode::RightArrow);
    Press(KeyCode::Delete);
    EXPECT_EQ(field->text(), "hlp!") << "Delete takes the whole code point after the caret";
    Press(KeyCode::Home);
    Press(KeyCode::End, KeyCode::RightShift);
    Press(KeyCode::Delete);
    EXPECT_EQ(field->text(), "");
}

TEST_F(InputFieldTest, ArrowWithoutShiftCollapsesTheSelectionToItsEnd) {
    Focus("abcd");
    // Selects from 4 back to 0, which leaves the caret at the left end of the selection.
    Press(KeyCode::Home, KeyCode::LeftShift);
    // The arrow jumps to the right end of the selection, at 4. Moving one step from the caret
    // would have given 1.
    Press(KeyCode::RightArrow);
    EXPECT_EQ(field->caretPosition(), 4);
    EXPECT_EQ(field->selectionAnchorPosition(), 4);
    // The same selection again; the left arrow goes to its left end, where the caret already is.
    Press(KeyCode::Home, KeyCode::LeftShift);
    Press(KeyCode::LeftArrow);
    EXPECT_EQ(field->caretPosition(), 0);
}

TEST_F(InputFieldTest, HeldBackspaceRepeatsAfterADelayUntilReleased) {
    Focus("abcdefghijklmnopqrstuvwxyz");
    InputSystem::InjectKey(KeyCode::Backspace, true);
    Frames(20);  // 0.4 s: still within the delay
    // The press itself removes one character at once, from 26 to 25; further removals wait for the
    // delay.
    EXPECT_EQ(field->text().size(), 25u);
    Frames(30);  // 0.6 s more: a removal every 0.05 s
    const size_t left = field->text().size();
    // The bounds allow 10 to 13 further removals, about 0.5 to 0.65 s of repeating. The count is
    // left loose because steps of 0.05 s do not fall evenly on frames of 0.02 s.
    EXPECT_GE(left, 12u);
    EXPECT_LE(left, 15u);
    InputSystem::InjectKey(KeyCode::Backspace, false);
    Frames(20);
    EXPECT_EQ(field->text().size(), left) << "release stops the repeat";
}

TEST_F(InputFieldTest, CharacterLimitCountsCodePoints) {
    field->characterLimit = 3;
    Focus();
    // The first three characters take nine bytes and still fill only three places, so just the x
    // is refused.
    Type("\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80x");
    EXPECT_EQ(field->text(), "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80");
    Press(KeyCode::Backspace);
    // The removal freed one place: y goes in and z is dropped, so text that is too long is cut and
    // not refused as a whole.
    Type("yz");
    EXPECT_EQ(field->text(), "\xC3\xA9\xE4\xB8\xADy");
    field->SetText("abcdef");
    EXPECT_EQ(field->text(), "abc") << "text set in code is capped too";
}

TEST_F(InputFieldTest, ContentTypesRefuseWhatTheyDoNotTake) {
    struct Case {
        InputField::ContentType type;
        std::string typed, kept;
    };
    // An integer keeps only a leading minus, so the second minus, the letter and the point are
    // dropped. A decimal keeps its first point only. An email address loses a leading dot, the
    // second of two dots in a row, a second @, the space and the accented letter. What is refused
    // is left out, and the rest of the input still goes in.
    const std::vector<Case> cases{
        {InputField::ContentType::Standard, "Ab 1-\xC3\xA9", "Ab 1-\xC3\xA9"},
        {InputField::ContentType::IntegerNumber, "-12a3-.4", "-1234"},
        {InputField::ContentType::DecimalNumber, "1.2.3x", "1.23"},
        {InputField::ContentType::Alphanumeric, "ab c_1\xC3\xA9", "abc1"},
        {InputField::ContentType::EmailAddress, ".a..b@c@d \xC3\xA9", "a.b@cd"},
    };
    for (const Case& c : cases) {
        // The type is set before the text is emptied and typed, so nothing kept under the previous
        // type carries over into this case.
        field->contentType = c.type;
        Focus();
        Type(c.typed);
        EXPECT_EQ(field->text(), c.kept) << "typed " << c.typed;
    }
    field->contentType = InputField::ContentType::IntegerNumber;
    Focus("-5");
    // Puts the caret in front of the minus, where a digit would make the text an invalid number.
    Press(KeyCode::Home);
    Type("7");
    EXPECT_EQ(field->text(), "-5") << "nothing goes before the sign";
}

TEST_F(InputFieldTest, EnterEndsEditingAndEscapeRestoresTheText) {
    Focus("abc");
    Type("d");
    Press(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    // Return reports the final text exactly once.
    EXPECT_EQ(ends, (std::vector<std::string>{"abcd"}));
    Type("e");
    EXPECT_EQ(field->text(), "abcd") << "no typing once editing ended";

    // Editing starts anew from "abcd", and that is the text Escape goes back to, not the "abc"
    // from the start of the test. The listener is given the restored text and not the discarded
    // one.
    field->ActivateInputField();
    Type("xy");
    Press(KeyCode::Escape);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "abcd");
    EXPECT_EQ(ends.back(), "abcd");
}

TEST_F(InputFieldTest, CopyCutAndPasteGoThroughTheClipboard) {
    Focus("hello");
    Press(KeyCode::A, KeyCode::LeftControl);
    Press(KeyCode::C, KeyCode::LeftControl);
    EXPECT_EQ(Input::systemCopyBuffer(), "hello");
    // Drops the selection and moves to the end. With everything still selected, the paste would
    // replace the text and leave a single "hello".
    Press(KeyCode::End);
    Press(KeyCode::V, KeyCode::LeftControl);
    EXPECT_EQ(field->text(), "hellohello");
    // The right Control key must work like the left one used above.
    Press(KeyCode::A, KeyCode::RightControl);
    Press(KeyCode::X, KeyCode::RightControl);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(Input::systemCopyBuffer(), "hellohello");
}

TEST_F(InputFieldTest, InvalidUtf8IsDroppedWithAnError) {
    Focus("ok");
    Type("\xC3");  // the first byte of a two-byte sequence
    EXPECT_EQ(field->text(), "ok");
    EXPECT_TRUE(log().Contains("not valid UTF-8"));
    // Without this, the second check could be met by the message that the typed text has already
    // left.
    log().Clear();
    // The literal is in two parts because b is a hexadecimal digit and would otherwise be read as
    // part of the escape before it.
    Input::SetSystemCopyBuffer(
        "a\xFF"
        "b");
    Press(KeyCode::V, KeyCode::LeftControl);
    EXPECT_EQ(field->text(), "ok");
    EXPECT_TRUE(log().Contains("not valid UTF-8"));
    // Refused input, typed or pasted, must not be reported as a change. The paste is dropped as a
    // whole, including its valid letters.
    EXPECT_TRUE(changes.empty());
}

TEST_F(InputFieldTest, ClickFocusesAndAPressElsewhereEndsEditing) {
    // The other tests focus the field in code; this one needs the router so that mouse clicks
    // reach the UI.
    PointerRouter::Install();
    field->SetTextWithoutNotify("abc");
    Click({200, 300});  // on the field
    EXPECT_TRUE(field->isFocused());
    // Text input is switched on with the focus and off again when editing ends.
    EXPECT_TRUE(InputSystem::Get().textInputActive());
    Type("!");
    // Only the length is checked, since the place of the click decides where in "abc" the new
    // character goes.
    EXPECT_EQ(field->text().size(), 4u);
    Click({200, 20});  // below it
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(InputSystem::Get().textInputActive());
    // Only the press elsewhere ends editing; the click that gave the focus reported nothing.
    ASSERT_EQ(ends.size(), 1u);

    field->interactable = false;
    Click({200, 300});
    EXPECT_FALSE(field->isFocused()) << "a field that is not interactable takes no focus";
}

TEST_F(InputFieldTest, CaretBlinksAndTheSelectionIsHighlighted) {
    Focus("ab");
    UIMesh mesh;
    // The mesh holds a single quad, either the caret or the highlight, which is why four vertices
    // are expected in both cases.
    field->PopulateCaretMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u) << "a visible caret right after focus";
    const float caretAtEnd = mesh.vertices[0].position.x;
    // Half a blink period (0.85 blinks a second) later it is hidden.
    Frames(35);
    // The 35 frames make 0.7 s. A period is 1 / 0.85, about 1.18 s, so the hidden half runs from
    // about 0.59 s to 1.18 s. The mesh is cleared so that vertices from the earlier call are not
    // counted.
    mesh.Clear();
    field->PopulateCaretMesh(mesh);
    EXPECT_TRUE(mesh.vertices.empty());

    Press(KeyCode::Home);  // moving shows the caret again
    mesh.Clear();
    field->PopulateCaretMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_LT(mesh.vertices[0].position.x, caretAtEnd);
    EXPECT_EQ(mesh.vertices[0].color, field->caretColor);

    // Home left the caret at 0, so this selects both letters. The highlight then takes the place
    // of the caret quad instead of being added to it.
    Press(KeyCode::End, KeyCode::LeftShift);
    mesh.Clear();
    field->PopulateCaretMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.vertices[0].color, field->selectionColor);
    // Vertex 2 lies on the quad's right edge, which must meet the spot where the caret stood
    // behind the text.
    EXPECT_NEAR(mesh.vertices[2].position.x, caretAtEnd, 0.01f) << "the highlight spans the text";
}

TEST_F(InputFieldTest, CaretIsDrawnOnScreenOverTheText) {
    auto device = RenderDevice::CreateHeadless(400, 400);
    ASSERT_NE(device, nullptr);
    Runtime::Get().GetSystem<RenderSystem>().SetDevice(device);
    GameObject* cam = GameObject::Create("cam");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->backgroundColor = Color::Black();
    // With the field and the background both black, the green caret can be told apart by colour
    // alone.
    field->GetComponent<Image>()->color = Color::Black();
    field->caretColor = {0, 1, 0, 1};
    field->caretWidth = 3;
    // Draws a frame first and then counts the caret's pixels along row 300, the middle of the
    // field: the screen's centre at 200 plus the offset of 100. The limit on red keeps white
    // pixels from being counted.
    auto greenColumns = [&] {
        Frames(1);
        auto screen = device->ReadPixels();
        int n = 0;
        for (int x = 0; x < 400; ++x) {
            const Color c = screen->GetPixel(x, 300);
            n += c.g > 0.8f && c.r < 0.2f;
        }
        return n;
    };
    EXPECT_EQ(greenColumns(), 0) << "no caret before focus";
    Focus();
    EXPECT_EQ(greenColumns(), 3) << "a 3-unit caret at the field's middle line";
}

TEST_F(InputFieldTest, LoadsFromJsonAndClonesWithOneCaret) {
    // The field refers to its label by id, although the label appears only later in the data as a
    // child.
    const auto json = nlohmann::json::parse(R"({
        "name": "amount", "id": 1,
        "components": [
            {"type": "RectTransform"}, {"type": "Image"},
            {"type": "InputField", "textComponent": {"ref": 2}, "contentType": 2, "characterLimit": 4,
             "text": "12ab345"}],
        "children": [{"name": "label", "id": 2, "components": [
            {"type": "RectTransform"}, {"type": "Text"},
            {"type": "Outline", "effectDistance": [2, 3], "effectColor": [0, 0, 1, 1]}]}]})");
    const auto roots = ObjectSerializer::Load(json, nullptr);
    ASSERT_EQ(roots.size(), 1u);
    Frames(1);
    auto* loaded = roots[0]->GetComponent<InputField>();
    ASSERT_NE(loaded, nullptr);
    // Filtering comes before the limit: "12ab345" becomes "12345" and then "1234". Capping first
    // would leave "12ab" and so only "12".
    EXPECT_EQ(loaded->text(), "1234") << "loaded text is filtered and capped like typed text";
    ASSERT_NE(loaded->textComponent.get(), nullptr);
    EXPECT_EQ(loaded->textComponent->text, "1234");
    auto* outline = loaded->textComponent->GetComponent<Outline>();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->effectDistance, Vector2(2, 3));

    // Counts the carets under the field's text that also point back to this field, so a caret that
    // still serves another field does not count.
    auto carets = [](InputField* f) {
        int n = 0;
        for (Transform* child : f->textComponent->transform()->children())
            if (auto* c = child->GetComponent<InputFieldCaret>(); c && c->inputField.get() == f) ++n;
        return n;
    };
    EXPECT_EQ(carets(loaded), 1);
    GameObject* copy = ObjectSerializer::Clone(*roots[0], nullptr, nullptr, nullptr);
    Frames(1);
    auto* cloned = copy->GetComponent<InputField>();
    // The copy must refer to its own label and not go on writing into the original's.
    ASSERT_NE(cloned->textComponent.get(), loaded->textComponent.get());
    // A copied caret that kept pointing at the original would give 0, and a new one made beside
    // the copied one would give 2.
    EXPECT_EQ(carets(cloned), 1) << "the copied caret serves the copy";
}

}  // namespace
