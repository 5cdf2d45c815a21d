// The dialogue window's widget fields are declared settings: a copy of the
// window points at its own widgets.

#include "framework/tools/dialogue/UIDialog.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiTestScene.h"

namespace Corvane::test {
namespace {

// Builds a dialogue window in code, copies it with Instantiate and checks where the copy's widget
// fields point. The fields must lead to the children of the new window; had they kept the old
// pointers, the copy would change the original's widgets.
class UIDialogTest : public test_support::EngineTest {};

engine::Text* MakeText(engine::Transform* parent, const char* name) {
    return ui_test::MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 20}, {0, 0})
        ->gameObject()
        ->AddComponent<engine::Text>();
}

TEST_F(UIDialogTest, CopyOfTheWindowPointsAtItsOwnWidgets) {
    engine::Canvas* canvas = ui_test::MakeCanvas();
    engine::GameObject* window = ui_test::MakeRect(canvas->transform(), "window", {0.5f, 0.5f}, {0.5f, 0.5f},
                                                   {0.5f, 0.5f}, {300, 200}, {0, 0})
                                     ->gameObject();
    auto* dialog = window->AddComponent<UIDialog>();
    engine::Image* head = ui_test::MakeImage(window->transform(), "head", {50, 50}, {0, 0});
    dialog->mHead = head;
    // The button shares the head's object, so two fields of different types lead to one object,
    // and the copy has to keep that pairing.
    dialog->mDefulatClick = head->gameObject()->AddComponent<engine::Button>();
    dialog->mDefulatTx = MakeText(window->transform(), "default");
    dialog->mSelectTx = {MakeText(window->transform(), "option1"), MakeText(window->transform(), "option2")};

    engine::GameObject* copy = engine::GameObject::Instantiate(window, canvas->transform());
    auto* copied = copy->GetComponent<UIDialog>();
    ASSERT_NE(copied, nullptr);
    // Checked before the fields are followed below, since a lost reference would be null there.
    ASSERT_TRUE(copied->mHead && copied->mDefulatClick && copied->mDefulatTx);
    EXPECT_NE(copied->mHead.get(), head);
    // Differing from the original is not enough: the image must also sit directly under the copied
    // window.
    EXPECT_EQ(copied->mHead->transform()->parent(), copy->transform());
    EXPECT_EQ(copied->mDefulatClick->gameObject(), copied->mHead->gameObject());
    EXPECT_EQ(copied->mDefulatTx->gameObject()->name(), "default");
    ASSERT_EQ(copied->mSelectTx.size(), 2u);
    for (const auto& text : copied->mSelectTx) {
        ASSERT_TRUE(text);
        EXPECT_EQ(text->transform()->parent(), copy->transform());
    }
    // The name shows that the list kept its order, which the parent check in the loop cannot tell.
    EXPECT_EQ(copied->mSelectTx[1]->gameObject()->name(), "option2");
}

}  // namespace
}  // namespace Corvane::test
