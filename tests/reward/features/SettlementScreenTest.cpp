// The reward and settlement views as a player sees them, headless, on a
// tall, the reference and a small screen: each part on screen and big
// enough to read, and the pixels of each region as the view's state says;
// and the fixed labels of these and the gift box views in each language.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "platform/bridge/CountryLanguageManager.h"
#include "platform/bridge/LanguageText.h"
#include "reward/core/views/SettlementModel.h"
#include "reward/features/boxes/RvOfflineBoxView.h"
#include "reward/features/boxes/RvPopupBoxView.h"
#include "reward/features/settlement/RvRewardView.h"
#include "reward/features/settlement/RvSettlementView.h"
#include "tests/reward/core/ViewTest.h"
#include "tests/support/Offscreen.h"

namespace Torvik::Bramble::RvSDK::test {
namespace {

struct Size {
    int width, height;
};
// Half the reference size, the reference itself, and one of the same width but taller.
constexpr Size kSizes[] = {{540, 960}, {1080, 1920}, {1080, 2340}};

// A screen rectangle in pixels, y up.
struct PixelRect {
    float x0, y0, x1, y1;
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
};

// Takes corners 0 and 2 as opposite ones and sorts them, so width and height come out positive
// even if a part is mirrored. The object needs a RectTransform.
PixelRect OnScreen(engine::GameObject* object) {
    engine::Vector3 corners[4];
    object->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    return {std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
            std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y)};
}
PixelRect OnScreen(const engine::Component* c) {
    return OnScreen(c->gameObject());
}

// The share of a rectangle's pixels within `tolerance` of `color` (per channel).
float ShareNear(const engine::Texture& shot, const PixelRect& r, engine::Color color, float tolerance) {
    // Leaves out a border of a pixel or so, where edges blend with what lies behind: a rectangle
    // from 10 to 20 is read from 11 to 18.
    int near = 0, total = 0;
    for (int y = static_cast<int>(r.y0) + 1; y < static_cast<int>(r.y1) - 1; ++y)
        for (int x = static_cast<int>(r.x0) + 1; x < static_cast<int>(r.x1) - 1; ++x) {
            // Pixels off the screen count neither as near nor in the total, so the share is that
            // of the visible part; a rectangle with no visible pixels gives 0.
            if (x < 0 || y < 0 || x >= shot.width() || y >= shot.height()) continue;
            const engine::Color p = shot.GetPixel(x, y);
            ++total;
            near += std::abs(p.r - color.r) < tolerance && std::abs(p.g - color.g) < tolerance &&
                    std::abs(p.b - color.b) < tolerance;
        }
    return total ? static_cast<float>(near) / static_cast<float>(total) : 0.0f;
}

// Screen pixels per reference pixel.
float Scale(const Size& size) {
    // The tighter side decides. 540x960 gives 0.5, and 1080x2340 gives min(1, 1.22) = 1, so a
    // taller screen gets more room and not larger parts.
    return std::min(static_cast<float>(size.width) / 1080.0f, static_cast<float>(size.height) / 1920.0f);
}

// Pixels a line of text and a button stand tall at least, on every screen.
constexpr float kTextHeight = 24;
// In real pixels and not scaled with the screen: at 540x960, where the scale is 0.5, a button has
// to be 120 reference units tall to reach 60.
constexpr float kButtonHeight = 60;

const engine::Color kAwardBrown{0.55f, 0.32f, 0.05f, 1};
const engine::Color kBonusGreen{0.16f, 0.55f, 0.25f, 1};

// `show` opens the view and returns its root, and `destroy` removes it again. `keys` must stand in
// the order in which the labels are found among the root's children, because the lists are
// compared element by element. The functions capture the fixture and must not outlive it.
struct LabelledView {
    const char* name;
    std::function<engine::GameObject*()> show;
    std::function<void()> destroy;
    std::vector<std::string> keys;
};

class SettlementScreenTest : public ViewTest {
protected:
    // Draws the frame on a `size` screen and keeps it as `file`.
    std::shared_ptr<engine::Texture> Shoot(const Size& size, const std::string& file) {
        // Lays out before drawing, so that the rectangles the tests measure afterwards are the
        // ones the pixels were drawn at.
        engine::Runtime::Get().GetSystem<engine::UISystem>().UpdateLayout();
        auto& render = engine::Runtime::Get().GetSystem<engine::RenderSystem>();
        render.RenderFrame();
        const std::string name =
            file + "-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
        // The saved picture is for people to look at; the checks read the texture returned below.
        EXPECT_TRUE(device_->SaveScreenshot(test_support::ScreenshotPath(name, tempDir()).string()));
        return device_->ReadPixels();
    }

    // Has to run before Shoot, which uses the device. Each call replaces the device, while the
    // camera is made once and kept. Its white background is what makes the dimming behind a view
    // measurable.
    void UseScreen(const Size& size) {
        device_ = test_support::UseOffscreen(size.width, size.height);
        ASSERT_NE(device_, nullptr);
        if (!camera_) camera_ = test_support::AddMainCamera(engine::Color::White());
    }

    // A part of the view: on screen and at least `minHeight` pixels tall.
    static void ExpectReadable(const engine::Component* part, const Size& size, float minHeight) {
        const PixelRect r = OnScreen(part);
        SCOPED_TRACE(part->gameObject()->name());
        // Half a pixel of slack on each side, so rounding in the layout does not fail a part that
        // touches the edge.
        EXPECT_GE(r.x0, -0.5f);
        EXPECT_GE(r.y0, -0.5f);
        EXPECT_LE(r.x1, static_cast<float>(size.width) + 0.5f);
        EXPECT_LE(r.y1, static_cast<float>(size.height) + 0.5f);
        EXPECT_GE(r.height(), minHeight);
    }

    // The views with fixed labels: how to show and remove each, and its labels' keys.
    std::vector<LabelledView> LabelledViews() {
        // Each view is opened in the state that shows all its labels: the settlement with a
        // doublable award, for its decline, and the reward with a bonus above zero, for its bonus
        // line.
        return {
            {"settlement",
             [this] {
                 KpDataCommon data;
                 data.award = KpAward{.sysCode = "coin", .amount = 1250, .doubles = 1};
                 data.userCoin = KpUserCoin{.sysCode = "coin", .coin = 8400};
                 SettlementModel::Show(data, SceneType::SignIn);
                 return ui().GetView(SceneType::Settlement);
             },
             [this] { ui().DestroyView(SceneType::Settlement); },
             {"rv_settle_title", "rv_balance", "rv_claim", "rv_no_thanks"}},
            {"reward",
             [this] {
                 // The view is opened directly and not by a claim, so the static amounts have to
                 // be filled in before it shows.
                 RvRewardView::rewardCoins = 1250;
                 RvRewardView::rewardBonus = 3.5;
                 ui().ShowView(SceneCommonType::RewardView);
                 return ui().GetCommonView(SceneCommonType::RewardView);
             },
             [this] { ui().DestroyView(SceneCommonType::RewardView); },
             {"rv_reward_title", "rv_bonus", "rv_collect"}},
            {"offline-box",
             [this] {
                 ui().ShowView(SceneType::OfflineBox);
                 return ui().GetView(SceneType::OfflineBox);
             },
             [this] { ui().DestroyView(SceneType::OfflineBox); },
             {"rv_box_welcome", "rv_box_pick", "rv_box_watch", "rv_no_thanks"}},
            {"popup-box",
             [this] {
                 ui().ShowView(SceneType::PopupBox);
                 return ui().GetView(SceneType::PopupBox);
             },
             [this] { ui().DestroyView(SceneType::PopupBox); },
             {"rv_box_lucky", "rv_box_open", "rv_no_thanks"}},
        };
    }

private:
    std::shared_ptr<engine::RenderDevice> device_;
    engine::Camera* camera_ = nullptr;
};

TEST_F(SettlementScreenTest, TheSettlementShowsItsAwardOfferAndDecline) {
    for (const Size& size : kSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        UseScreen(size);
        for (const int doubles : {1, 0}) {
            SCOPED_TRACE(doubles ? "doublable" : "not doublable");
            KpDataCommon data;
            data.award = KpAward{.sysCode = "coin", .amount = 1250, .doubles = doubles};
            data.userCoin = KpUserCoin{.sysCode = "coin", .coin = 8400};
            SettlementModel::Show(data, SceneType::SignIn);
            Frames(2);
            auto* view = ui().GetView(SceneType::Settlement)->GetComponent<RvSettlementView>();
            ASSERT_NE(view, nullptr);
            const auto shot = Shoot(size, doubles ? "settlement" : "settlement-plain");
            ASSERT_NE(shot, nullptr);

            ExpectReadable(view->awardTxt.get(), size, kTextHeight);
            ExpectReadable(view->getBtn.get(), size, kButtonHeight);
            ExpectReadable(view->balanceTxt.get(), size, kTextHeight);
            // Glyphs cover only a small part of their rectangle, so a twentieth in the award's
            // colour is enough to show that it was drawn.
            EXPECT_GT(ShareNear(*shot, OnScreen(view->awardTxt.get()), kAwardBrown, 0.12f), 0.05f)
                << "the award is written";
            // The icon's rectangle is measured in both states, so a mark that was still drawn
            // without an offer would be found in the same place.
            const float red =
                ShareNear(*shot, OnScreen(view->playIcon.get()), {0.85f, 0.2f, 0.15f, 1}, 0.12f);
            if (doubles) {
                EXPECT_GT(red, 0.3f) << "the video mark";
            } else {
                EXPECT_LT(red, 0.01f) << "no video mark";
            }
            if (doubles) ExpectReadable(view->closeBtn.get(), size, kTextHeight);
            // Where the decline button stands, its grey only while it is offered.
            const PixelRect decline = OnScreen(view->closeBtn.get());
            const int middle = static_cast<int>((decline.y0 + decline.y1) / 2);
            // Sampled a tenth of the way in from the left edge, to stay clear of the label in the
            // middle. For a button from x 400 to 600 that is x 420, and the panel sample below is
            // at x 340, outside the button.
            const engine::Color grey =
                shot->GetPixel(static_cast<int>(decline.x0 + decline.width() * 0.1f), middle);
            const engine::Color panel =
                shot->GetPixel(static_cast<int>(decline.x0 - decline.width() * 0.3f), middle);
            const bool differs =
                std::abs(grey.r - panel.r) + std::abs(grey.g - panel.g) + std::abs(grey.b - panel.b) > 0.1f;
            // Compares the two samples and not a fixed colour: with the button gone, both show the
            // bare panel and agree.
            EXPECT_EQ(differs, doubles == 1);
            // Outside the panel, the screen is dimmed.
            const engine::Color corner = shot->GetPixel(2, 2);
            // The camera clears to white, so a dark corner can only come from the layer the view
            // puts over the screen.
            EXPECT_LT(corner.r, 0.5f);
            // Removed after each state, so the next one is built from new and does not inherit
            // icons or texts.
            ui().DestroyView(SceneType::Settlement);
            Frames(1);
        }
    }
    // Checked once at the end, so it covers all screens and both states.
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST_F(SettlementScreenTest, TheRewardViewShowsItsCoinsAndABonusLineOnlyWithABonus) {
    for (const Size& size : kSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        UseScreen(size);
        for (const double bonus : {3.5, 0.0}) {
            SCOPED_TRACE(bonus > 0 ? "with a bonus" : "without");
            RvRewardView::rewardCoins = 1250;
            // Set again on each pass, since the static value from the pass before would otherwise
            // still be there.
            RvRewardView::rewardBonus = bonus;
            ui().ShowView(SceneCommonType::RewardView);
            Frames(2);
            auto* view = ui().GetCommonView(SceneCommonType::RewardView)->GetComponent<RvRewardView>();
            ASSERT_NE(view, nullptr);
            const auto shot = Shoot(size, bonus > 0 ? "reward-bonus" : "reward");
            ASSERT_NE(shot, nullptr);
            ExpectReadable(view->balanceTxt.get(), size, kTextHeight);
            ExpectReadable(view->closeBtn.get(), size, kButtonHeight);
            EXPECT_GT(ShareNear(*shot, OnScreen(view->balanceTxt.get()), kAwardBrown, 0.12f), 0.05f)
                << "the coins are written";
            // Measured with and without a bonus. The limits lie far apart, above 3% when written
            // and below 0.1% when not, so a stray pixel does not decide.
            const float green = ShareNear(*shot, OnScreen(view->bonusTxt.get()), kBonusGreen, 0.12f);
            if (bonus > 0) {
                ExpectReadable(view->bonusTxt.get(), size, kTextHeight);
                EXPECT_GT(green, 0.03f) << "the bonus is written";
            } else {
                EXPECT_LT(green, 0.001f) << "no bonus line";
            }
            ui().DestroyView(SceneCommonType::RewardView);
            Frames(1);
        }
    }
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

// The share of a rectangle's pixels that differ between two shots.
float ShareChanged(const engine::Texture& a, const engine::Texture& b, const PixelRect& r) {
    int changed = 0, total = 0;
    // Clipped to the first shot's size, so both shots must come from the same screen.
    for (int y = std::max(0, static_cast<int>(r.y0)); y < std::min(a.height(), static_cast<int>(r.y1)); ++y)
        for (int x = std::max(0, static_cast<int>(r.x0)); x < std::min(a.width(), static_cast<int>(r.x1));
             ++x) {
            const engine::Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            // Adds up the three channels: a change of 0.04 in each makes 0.12 and counts, while
            // 0.03 in each makes 0.09 and does not.
            changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.1f;
            ++total;
        }
    return total ? static_cast<float>(changed) / static_cast<float>(total) : 0.0f;
}

// Checks each label twice: its text against the language table, and its pixels by drawing the view
// with and without the texts. The second finds a label whose text is right but which is covered or
// drawn in no visible way.
TEST_F(SettlementScreenTest, EveryFixedLabelSpeaksThePlayersLanguage) {
    struct Language {
        Halvard::ECountryCode code;
        const char* name;
        const char* claim;  // the settlement's get button, as the table has it
        bool thaiFont;
    };
    const Language languages[] = {
        {Halvard::ECountryCode::English, "english", "Claim", false},
        {Halvard::ECountryCode::Chinese, "chinese", "领取", false},
        {Halvard::ECountryCode::Thai, "thai", "รับรางวัล", true},
    };
    const std::vector<LabelledView> views = LabelledViews();
    const Size size{540, 960};
    UseScreen(size);
    auto& manager = Halvard::CountryLanguageManager::Ins();
    for (const Language& language : languages) {
        SCOPED_TRACE(language.name);
        // Switched before the views are opened, so that each is built in the language under test.
        manager.ChangeLanguages(language.code);
        EXPECT_EQ(manager.GetTextByKey("rv_claim"), language.claim);
        for (const LabelledView& view : views) {
            SCOPED_TRACE(view.name);
            engine::GameObject* root = view.show();
            ASSERT_NE(root, nullptr);
            // Gives the view time to come to rest, since movement between the two shots below
            // would count as a change and hide a label that is not drawn.
            Frames(30);
            std::vector<std::string> keys;
            std::vector<engine::Text*> texts;
            for (Halvard::LanguageText* label : root->GetComponentsInChildren<Halvard::LanguageText>()) {
                SCOPED_TRACE(label->LanguageKey);
                keys.push_back(label->LanguageKey);
                auto* text = label->GetComponent<engine::Text>();
                ASSERT_NE(text, nullptr);
                EXPECT_FALSE(text->text.empty()) << "the table has the key";
                EXPECT_EQ(text->text, manager.GetTextByKey(label->LanguageKey));
                // Holds in both directions: Thai must use the Thai font, and the other languages
                // must not.
                EXPECT_EQ(text->font == manager.ThaiFont(), language.thaiFont);
                texts.push_back(text);
            }
            // Compares number and order too, so a label added to or missing from the view fails
            // here even if its text is right.
            EXPECT_EQ(keys, view.keys);
            // Each label is drawn: without its text, its pixels change.
            const auto shot = Shoot(size, std::string(view.name) + "-" + language.name);
            // Where each label lies while written: a layout shrinks an empty one.
            std::vector<PixelRect> rects;
            std::vector<std::string> shown;
            for (engine::Text* text : texts) {
                rects.push_back(OnScreen(text));
                shown.push_back(text->text);
                // All texts are emptied before the second shot, so one blank picture serves every
                // label of the view.
                text->text.clear();
            }
            const auto blank = Shoot(size, std::string(view.name) + "-" + language.name + "-blank");
            ASSERT_TRUE(shot && blank);
            for (size_t i = 0; i < texts.size(); ++i) {
                SCOPED_TRACE(keys[i]);
                // Uses the rectangle saved while the text was there; measured now, an emptied
                // label could have no area and give a share of 0.
                EXPECT_GT(ShareChanged(*shot, *blank, rects[i]), 0.02f);
                texts[i]->text = shown[i];
            }
            view.destroy();
            Frames(1);
        }
    }
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

// Runs on the smallest screen alone, but over all the languages, since the longest translation can
// be in any of them.
TEST_F(SettlementScreenTest, EveryFixedLabelFitsInEveryLanguage) {
    const Size size{540, 960};
    UseScreen(size);
    auto& manager = Halvard::CountryLanguageManager::Ins();
    // Goes through the codes as numbers, which relies on the enum running from 0 without gaps up
    // to the count.
    for (int code = 0; code < Halvard::kCountryCodeCount; ++code) {
        SCOPED_TRACE(Halvard::CountryCodeName(static_cast<Halvard::ECountryCode>(code)));
        manager.ChangeLanguages(static_cast<Halvard::ECountryCode>(code));
        for (const LabelledView& view : LabelledViews()) {
            SCOPED_TRACE(view.name);
            engine::GameObject* root = view.show();
            ASSERT_NE(root, nullptr);
            Frames(2);
            // No picture is taken here, so the layout that Shoot would have done is done by hand
            // before anything is measured.
            engine::Runtime::Get().GetSystem<engine::UISystem>().UpdateLayout();
            for (Halvard::LanguageText* label : root->GetComponentsInChildren<Halvard::LanguageText>()) {
                SCOPED_TRACE(label->LanguageKey);
                auto* text = label->GetComponent<engine::Text>();
                ASSERT_NE(text, nullptr);
                EXPECT_FALSE(text->text.empty());
                EXPECT_EQ(text->lineCount(), 1) << text->text;
                // The preferred width is in reference units and the rectangle in pixels, so the
                // latter is divided by the scale: 200 pixels at 0.5 are 400 units. The 1 allows
                // for rounding.
                EXPECT_LE(text->preferredWidth(), OnScreen(text).width() / Scale(size) + 1) << text->text;
                engine::Transform* parent = label->transform()->parent();
                const auto* row = parent ? parent->GetComponent<engine::HorizontalLayoutGroup>() : nullptr;
                // A label outside a row has no neighbours to push against, so its own width check
                // is enough.
                if (!row) continue;
                // In a row, the row's parts side by side stay inside it.
                float used = 0;
                int parts = 0;
                for (int i = 0; i < parent->childCount(); ++i) {
                    engine::Transform* part = parent->GetChild(i);
                    // Inactive parts take no place in the row and must not add a gap either.
                    if (!part->gameObject()->activeSelf()) continue;
                    used += OnScreen(part->gameObject()).width();
                    ++parts;
                }
                // One gap fewer than parts, turned into pixels like the widths: three parts with a
                // spacing of 20 at scale 0.5 add 2 * 10 = 20 pixels. The max keeps the count from
                // going negative for a row without active parts.
                used += row->spacing * Scale(size) * static_cast<float>(std::max(0, parts - 1));
                EXPECT_LE(used, OnScreen(parent->gameObject()).width() + 1) << text->text;
            }
            view.destroy();
            Frames(1);
        }
    }
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
