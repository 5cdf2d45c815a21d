// The sign-in calendar as a player sees it, headless at the game's window
// and two phone sizes: the panel inside the screen, cells of a legible
// size, the get button green, today's cell lit and, once claimed, dimmed.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "SignInTest.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/bridge/CountryLanguageManager.h"
#include "reward/core/services/SDKConfig.h"
#include "tests/support/Offscreen.h"

namespace Torvik::Bramble::RvSDK::test {
namespace {

// Edges in pixels. OnScreen orders them so that x0 <= x1 and y0 <= y1, which height() and the
// pixel loops below count on.
struct PixelRect {
    float x0, y0, x1, y1;
    float height() const { return y1 - y0; }
};

// Takes the world corners as pixel positions without any camera conversion. Corners 0 and 2 are
// used as opposite ones, and min and max keep the edges ordered whichever comes first. The part
// must have a RectTransform.
PixelRect OnScreen(const engine::Component& part) {
    const auto* rt = part.gameObject()->GetComponent<engine::RectTransform>();
    engine::Vector3 c[4];
    rt->GetWorldCorners(c);
    return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
            std::max(c[0].y, c[2].y)};
}

// The mean colour of a rectangle of the shot.
engine::Color Mean(const engine::Texture& shot, const PixelRect& r) {
    float red = 0, green = 0, blue = 0;
    int n = 0;
    // Edges are cut to whole pixels and clamped to the shot, with the far edge left out: x from
    // 10.6 to 20.9 reads columns 10 to 19.
    for (int y = std::max(0, static_cast<int>(r.y0)); y < std::min(shot.height(), static_cast<int>(r.y1));
         ++y)
        for (int x = std::max(0, static_cast<int>(r.x0)); x < std::min(shot.width(), static_cast<int>(r.x1));
             ++x) {
            const engine::Color p = shot.GetPixel(x, y);
            red += p.r;
            green += p.g;
            blue += p.b;
            ++n;
        }
    // A rectangle wholly outside the shot has no pixels, so this avoids dividing by zero.
    return n ? engine::Color{red / n, green / n, blue / n, 1} : engine::Color{};
}

// Plain mean of the three channels, without alpha or weighting for the eye; it serves just to
// compare two shots of the same cell.
float Brightness(const engine::Color& c) {
    return (c.r + c.g + c.b) / 3;
}

// The share of a rectangle's pixels that differ between two shots.
double Changed(const engine::Texture& a, const engine::Texture& b, const PixelRect& r) {
    int changed = 0, all = 0;
    // The bounds come from the first shot alone, so both shots must have the same size.
    for (int y = std::max(0, static_cast<int>(r.y0)); y < std::min(a.height(), static_cast<int>(r.y1)); ++y)
        for (int x = std::max(0, static_cast<int>(r.x0)); x < std::min(a.width(), static_cast<int>(r.x1));
             ++x) {
            const engine::Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            // The comparison is made before the addition, so a pixel adds 1 or 0. Channel
            // differences of 0.05, 0.04 and 0.02 sum to 0.11 and count as a change.
            changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.1f;
            ++all;
        }
    // Without the cast, 30 changed pixels of 400 would give 0 instead of 0.075.
    return all ? static_cast<double>(changed) / all : 0.0;
}

class SignInScreenTest : public SignInTest {
protected:
    // Draws the scene as it stands and reads it back from the current device, so UseScreen must
    // have run before.
    std::shared_ptr<engine::Texture> Shot(const std::string& name) {
        auto& render = engine::Runtime::Get().GetSystem<engine::RenderSystem>();
        render.RenderFrame();
        EXPECT_TRUE(device_->SaveScreenshot(test_support::ScreenshotPath(name, tempDir()).string()));
        return device_->ReadPixels();
    }
    void UseScreen(int width, int height) {
        device_ = test_support::UseOffscreen(width, height);
        ASSERT_NE(device_, nullptr);
    }

private:
    std::shared_ptr<engine::RenderDevice> device_;
};

TEST_F(SignInScreenTest, TheCalendarFitsEachScreenAndShowsTodayThenItsClaim) {
    struct Size {
        int width, height;
    };
    // Set before the login, so that the calendar is opened by the test's own Open and not by the
    // login.
    SDKConfig::Instance()->sceneCfg.isAutoPopSignIn = false;
    StartServerAndLogIn();
    test_support::AddMainCamera({0.2f, 0.3f, 0.4f, 1});
    float today = 0;
    // 1080x1920 has to stay last: today keeps the brightness from the final pass, and the claimed
    // shot after the loop is taken at that same size.
    for (const Size size : {Size{540, 960}, Size{1080, 2340}, Size{1080, 1920}}) {
        const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(name);
        UseScreen(size.width, size.height);
        // Drops the view of the previous size, so that Open builds a new one for this screen.
        ui().DestroyView(SceneType::SignIn);
        Open(false);
        ASSERT_NE(view(), nullptr);
        Frames(2);
        const auto shot = Shot("signin-" + name + ".png");
        ASSERT_TRUE(shot);

        // The tighter side decides: 540x960 gives 0.5, so a font needs size 36 there to reach 18
        // pixels, while 1080x2340 gives min(1, 1.22) = 1.
        const float scale = std::min(size.width / 1080.0f, size.height / 1920.0f);
        for (const SignItem& item : view()->items) {
            const PixelRect cell = OnScreen(*item.transform);
            EXPECT_GE(cell.x0, 0);
            EXPECT_LE(cell.x1, size.width);
            EXPECT_GE(cell.y0, 0);
            EXPECT_LE(cell.y1, size.height);
            // Day and amount texts stay legible: at least 18 pixels high.
            EXPECT_GE(item.dayText->fontSize * scale, 18.0f);
            EXPECT_GE(item.amoutText->fontSize * scale, 18.0f);
        }
        const PixelRect panel = OnScreen(*view()->closeBtn);
        EXPECT_LE(panel.x1, size.width) << "the close button is on the screen";
        EXPECT_LE(panel.y1, size.height);
        const engine::Color get = Mean(*shot, OnScreen(*view()->getBtn));
        // Green must lead both other channels by 0.15, so a bright but greyish button fails.
        EXPECT_GT(get.g, get.r + 0.15f) << "the get button is green";
        EXPECT_GT(get.g, get.b + 0.15f);
        // Today's cell is framed and glows: it differs from tomorrow's.
        const engine::Color first = Mean(*shot, OnScreen(*view()->items[0].transform));
        const engine::Color second = Mean(*shot, OnScreen(*view()->items[1].transform));
        EXPECT_GT(std::abs(first.b - second.b), 0.05f);
        today = Brightness(first);
    }

    // Claimed, the day is masked.
    view()->GetReward();
    ASSERT_TRUE(FramesUntil([&] { return Finishes() == 1; }));
    // The claim opens the settlement, which has to be gone before the calendar is shot again.
    ui().DestroyView(SceneType::Settlement);
    Frames(2);
    const auto claimed = Shot("signin-claimed.png");
    const float dimmed = Brightness(Mean(*claimed, OnScreen(*view()->items[0].transform)));
    // At least a fifth darker: a cell that had brightness 0.5 must fall below 0.4.
    EXPECT_LT(dimmed, today * 0.8f);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST_F(SignInScreenTest, TheCalendarSpeaksThePlayersLanguage) {
    struct Case {
        Halvard::ECountryCode language;
        const char* name;
        const char* title;
        const char* day;
        bool thaiFont;
    };
    const Case cases[] = {
        {Halvard::ECountryCode::English, "english", "7-Day Check-in", "Day 1", false},
        {Halvard::ECountryCode::Chinese, "chinese", "7天签到", "第1天", false},
        {Halvard::ECountryCode::Thai, "thai", "เช็คอิน 7 วัน", "วันที่ 1", true},
    };
    SDKConfig::Instance()->sceneCfg.isAutoPopSignIn = false;
    StartServerAndLogIn();
    test_support::AddMainCamera({0.2f, 0.3f, 0.4f, 1});
    UseScreen(540, 960);
    auto& languages = Halvard::CountryLanguageManager::Ins();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Switched before Open, and the view is destroyed at the end of each pass, so no texts
        // carry over from the previous language.
        languages.ChangeLanguages(c.language);
        Open(false);
        ASSERT_NE(view(), nullptr);
        Frames(2);
        const auto shot = Shot(std::string("signin-") + c.name + ".png");
        ASSERT_TRUE(shot);
        // The day's text is drawn: without it its pixels change.
        engine::Text& day = *view()->items[1].dayText;
        const std::string text = day.text;
        day.text.clear();
        const auto blank = Shot(std::string("signin-") + c.name + "-blank.png");
        ASSERT_TRUE(blank);
        // Comparing strings can't tell whether glyphs reach the screen. Text that draws nothing
        // leaves both shots alike and gives a share of 0.
        EXPECT_GT(Changed(*shot, *blank, OnScreen(day)), 0.05);
        day.text = text;
        // Found by its path in the view, so renaming a node on that path breaks this lookup.
        auto* title =
            view()->transform()->Find("Panel/Ribbon/Title")->gameObject()->GetComponent<engine::Text>();
        EXPECT_EQ(title->text, c.title);
        EXPECT_EQ(view()->items[0].dayText->text, c.day);
        // Checked both ways: Thai must use the Thai font, and English and Chinese must not.
        EXPECT_EQ(view()->items[0].dayText->font == languages.ThaiFont(), c.thaiFont);
        ui().DestroyView(SceneType::SignIn);
        Frames(1);
    }
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
