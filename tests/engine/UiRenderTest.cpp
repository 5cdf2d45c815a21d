// The UI as a player sees it: texts mixing Latin, Chinese and Thai through
// the font fallback list, and a headless screenshot of a test screen.

#include <cstdlib>
#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/UISystem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiTestScene.h"

using namespace engine;

namespace {

// One string per script. The first test joins them in this order, so the width of each prefix
// marks the column where the next script begins.
const char* kLatin = "Slice ";
const char* kChinese = "切水果 ";
const char* kThai = "สวัสดี";

// Each test picks its own device size through UseDevice, or does without a device when layout
// alone is enough. Tests that draw then run a frame and read the pixels back.
class UiRenderTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::RegisterBuiltInLoaders();
    }
    // Also creates the main camera, whose black background keeps undrawn pixels dark for the
    // counts in Lit.
    void UseDevice(int w, int h) {
        device = RenderDevice::CreateHeadless(w, h);
        ASSERT_NE(device, nullptr);
        Runtime::Get().GetSystem<RenderSystem>().SetDevice(device);
        GameObject* cam = GameObject::Create("cam");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->backgroundColor = Color::Black();
    }
    // Counts bright pixels in the columns from x0 up to but not including x1, over the full
    // height. The range is clamped to the texture, and an empty one gives 0.
    static int Lit(const Texture& t, int x0, int x1) {
        int n = 0;
        for (int y = 0; y < t.height(); ++y)
            for (int x = std::max(0, x0); x < std::min(x1, t.width()); ++x) {
                const Color c = t.GetPixel(x, y);
                // Bright means more than half of white's sum of 3; the comparison adds 0 or 1.
                n += (c.r + c.g + c.b) > 1.5f;
            }
        return n;
    }
    std::shared_ptr<RenderDevice> device;
};

Text* MakeText(Transform* parent, const std::string& s, Vector2 size, Vector2 pos, int fontSize) {
    auto* rt = ui_test::MakeRect(parent, "text", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, size, pos);
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = s;
    t->fontSize = fontSize;
    // Lets a long line run past its rectangle instead of wrapping, so its preferred width is that
    // of the whole line.
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    return t;
}

TEST_F(UiRenderTest, OneTextDrawsLatinChineseAndThaiGlyphs) {
    UseDevice(600, 100);
    Canvas* canvas = ui_test::MakeCanvas();
    const std::string all = std::string(kLatin) + kChinese + kThai;
    // The rectangle is as wide as the screen and the text is left aligned, so it starts at pixel
    // column 0 and widths can be used as columns.
    Text* text = MakeText(canvas->transform(), all, {600, 100}, {0, 0}, 40);
    text->alignment = TextAnchor::MiddleLeft;
    // The parts' widths, from texts of the prefixes.
    Text* probe1 = MakeText(canvas->transform(), kLatin, {600, 100}, {0, 0}, 40);
    // Measured together with the Latin part, so w2 is the column where the Chinese ends, not
    // merely its width.
    Text* probe2 = MakeText(canvas->transform(), std::string(kLatin) + kChinese, {600, 100}, {0, 0}, 40);
    const int w1 = static_cast<int>(probe1->preferredWidth()),
              w2 = static_cast<int>(probe2->preferredWidth());
    // The probes lie over the tested text. Left enabled, they would add their own pixels to the
    // counts below.
    probe1->SetEnabled(false);
    probe2->SetEnabled(false);
    Frames(1);
    auto screen = device->ReadPixels();
    ASSERT_NE(screen, nullptr);
    const int w3 = static_cast<int>(text->preferredWidth());
    // Makes sure that every column range counted below is non-empty and in order.
    ASSERT_LT(w1, w2);
    ASSERT_LT(w2, w3);
    EXPECT_GT(Lit(*screen, 0, w1), 50) << "Latin";
    EXPECT_GT(Lit(*screen, w1, w2), 50) << "Chinese";
    EXPECT_GT(Lit(*screen, w2, w3), 50) << "Thai";
    // The four extra columns allow for the rounded-down width and soft glyph edges; past them
    // nothing may be drawn.
    EXPECT_EQ(Lit(*screen, w3 + 4, 600), 0);

    // The Chinese and Thai glyphs come from their fallback fonts, not from
    // the first font's missing-glyph boxes.
    auto latinOnly = Font::Create("latin", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
    // Draws each part twice with the same settings apart from the font. If the default list also
    // ended in missing-glyph boxes, the two textures could come out equal, which the check
    // forbids.
    for (const char* part : {kChinese, kThai}) {
        TextGenerationSettings s;
        s.fontSize = 40;
        s.horizontalOverflow = HorizontalWrapMode::Overflow;
        const auto withFallback = TextGenerator::Generate(part, s, {0, 0, 600, 100});
        s.font = latinOnly;
        const auto boxes = TextGenerator::Generate(part, s, {0, 0, 600, 100});
        // Fatal, because both textures are dereferenced next.
        ASSERT_TRUE(withFallback.texture && boxes.texture);
        EXPECT_NE(withFallback.texture->rgba(), boxes.texture->rgba()) << part;
    }
    EXPECT_TRUE(Font::Default()->HasCharacter(U'切'));
    EXPECT_TRUE(Font::Default()->HasCharacter(U'ส'));
}

TEST_F(UiRenderTest, NoTextTextureIsLargerThanTheRenderersLimit) {
    UseDevice(64, 64);
    // A renderer that allows small textures only (the software one names no limit).
    Texture::MaxDeviceSide(128);
    TextGenerationSettings s;
    s.fontSize = 24;
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    // With overflow in both directions the 100 x 100 rectangle limits nothing. Thirty lines at
    // size 24 need about 720 pixels of height or more, far beyond 128.
    s.verticalOverflow = VerticalWrapMode::Overflow;
    std::string text;
    for (int i = 0; i < 30; ++i) text += "a line of the console that is long " + std::to_string(i) + "\n";
    const GeneratedText g = TextGenerator::Generate(text, s, {0, 0, 100, 100});
    ASSERT_TRUE(g.texture);
    EXPECT_LE(g.texture->width(), 128);
    EXPECT_LE(g.texture->height(), 128);
    // The cut texture must also be accepted by the actual renderer, not just report a small size.
    EXPECT_NE(g.texture->DeviceTexture(device->sdlRenderer()), nullptr);
    EXPECT_TRUE(log().Contains("more than the 128 a texture may have; it is shown cut")) << "one clear line";
    // Cutting the text is reported, but it must not be logged as an error.
    EXPECT_EQ(log().Count(LogType::Error), 0);
}

TEST_F(UiRenderTest, BestFitShrinksTheTextIntoItsRectangle) {
    Screen::SetSize(400, 400);
    Canvas* canvas = ui_test::MakeCanvas();
    // A line of 33 characters has about 6 units for each in a width of 200, so the size must drop
    // far below the 60 asked for.
    Text* t = MakeText(canvas->transform(), "A long line of text that must fit", {200, 40}, {0, 0}, 60);
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 8;
    t->resizeTextMaxSize = 60;
    // Gives the text its rectangle, which the fitted size depends on, before the size is read.
    Runtime::Get().GetSystem<UISystem>().UpdateLayout({400, 400});
    const int size = t->cachedFontSize();
    EXPECT_GE(size, 8);
    EXPECT_LT(size, 30);
    // Half a unit of slack for rounding in the measured width.
    EXPECT_LE(t->preferredWidth(), 200.5f);
    // No layout pass follows, so changing the text must by itself make the cached size out of
    // date.
    t->text = "Hi";
    EXPECT_GT(t->cachedFontSize(), size) << "a shorter text fits a larger size";
}

TEST_F(UiRenderTest, HeadlessScreenshotShowsTheTestScreen) {
    UseDevice(360, 640);
    Canvas* canvas = ui_test::MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {540, 960};
    // Matches the height: 640 / 960 = 2/3. The width gives the same ratio, 360 / 540, so the
    // canvas is exactly 540 x 960 units.
    scaler->matchWidthOrHeight = 1.0f;
    Transform* root = canvas->transform();

    // Background, a framed panel (sliced sprite), a title in three scripts,
    // a button with a label, a progress bar and a radial timer.
    auto bg = ui_test::MakeRect(root, "bg", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    bg->gameObject()->AddComponent<Image>()->color = {0.12f, 0.16f, 0.28f, 1};

    auto frameTex = std::make_shared<Texture>(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // A frame six pixels thick on all sides; the inside is a faint white that lets the
            // background through.
            const bool edge = x < 6 || y < 6 || x >= 26 || y >= 26;
            frameTex->SetPixel(x, y, edge ? Color{0.95f, 0.75f, 0.2f, 1} : Color{1, 1, 1, 0.25f});
        }
    frameTex->Apply();
    auto frame = Sprite::Create(frameTex, {0, 0, 32, 32});
    // Equal to the painted frame's thickness, so the slicing stretches only the inside and the
    // frame stays even around the 460 x 600 panel.
    frame->border = {6, 6, 6, 6};
    Image* panel = ui_test::MakeImage(root, "panel", {460, 600}, {0, 40});
    panel->sprite = frame;
    panel->type = Image::Type::Sliced;

    Text* title = MakeText(panel->transform(), "Slice 切水果 สวัสดี", {420, 80}, {0, 220}, 44);
    title->alignment = TextAnchor::MiddleCenter;
    title->color = {1, 1, 1, 1};

    Image* button =
        ui_test::MakeImage(panel->transform(), "play", {260, 90}, {0, -180}, {0.2f, 0.7f, 0.3f, 1});
    button->gameObject()->AddComponent<Button>();
    Text* label = MakeText(button->transform(), "PLAY 开始", {260, 90}, {0, 0}, 40);
    label->alignment = TextAnchor::MiddleCenter;

    Image* barBack =
        ui_test::MakeImage(panel->transform(), "barBack", {400, 36}, {0, 60}, {0.05f, 0.05f, 0.05f, 1});
    // Covers its dark background exactly, from x = -200 to 200. Filled to 0.6 it ends at -200 +
    // 240 = 40, and the background shows to the right of that.
    Image* bar = ui_test::MakeImage(barBack->transform(), "bar", {400, 36}, {0, 0}, {0.9f, 0.2f, 0.2f, 1});
    bar->type = Image::Type::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillAmount = 0.6f;

    Image* timer = ui_test::MakeImage(panel->transform(), "timer", {120, 120}, {0, -40}, {0.3f, 0.6f, 1, 1});
    timer->type = Image::Type::Filled;
    timer->fillMethod = FillMethod::Radial360;
    timer->fillAmount = 0.7f;

    Frames(1);
    const std::filesystem::path file = tempDir() / "ui-screen.png";
    ASSERT_TRUE(device->SaveScreenshot(file.string()));
    // The picture stays in the temporary directory unless the variable names a folder. Then it is
    // copied there, replacing the one from an earlier run.
    if (const char* dir = std::getenv("SLICE_SCREENSHOT_DIR"); dir && *dir) {
        std::filesystem::create_directories(dir);
        std::filesystem::copy_file(file, std::filesystem::path(dir) / "ui-screen.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    auto shot = device->ReadPixels();
    ASSERT_NE(shot, nullptr);
    // Canvas units are 2/3 of a pixel here (640 / 960). The bar's left end
    // is red, its right end the dark background of the bar.
    auto at = [&](float ux, float uy) {  // canvas units from the centre
        // The screen's centre is pixel (180, 320), and y grows upwards. The bar probe (-150, 100)
        // becomes pixel (80, 386).
        return shot->GetPixel(static_cast<int>(180 + ux * 2 / 3), static_cast<int>(320 + uy * 2 / 3));
    };
    // The bar is at 60 in a panel that is itself raised by 40, so its middle is at y = 100. The
    // probes at -150 and 150 lie on either side of the fill's end at 40.
    EXPECT_GT(at(-150, 100).r, 0.8f) << "filled part of the bar";
    EXPECT_LT(at(150, 100).r, 0.1f) << "empty part of the bar";
    // The button's centre in the panel, plus the panel's offset, then 30 down to miss the label:
    // -170, still above the button's lower edge at -185.
    EXPECT_GT(at(0, -180 + 40 - 30).g, 0.5f) << "button";
    // The panel's left edge is at -230, so this is 2 units into the 6 unit frame.
    EXPECT_GT(at(-228, 0).r, 0.8f) << "panel frame (sliced border)";
    // The nine slices of the panel and the background already make about 20 triangles, so the
    // other graphics must be drawn too.
    EXPECT_GT(Runtime::Get().GetSystem<UISystem>().drawnTriangles(), 20);
}

}  // namespace
