#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/tools/BitArrayNumeral.h"
#include "platform/tools/TransformExtensions.h"
#include "tests/support/EngineFixture.h"

namespace Torvik::Bramble::Platform::test {
namespace {

namespace tx = TransformExtensions;

class ViewUtilitiesTest : public test_support::EngineTest {};

TEST_F(ViewUtilitiesTest, TransformSettersChangeOnlyTheirCoordinate) {
    auto* parent = engine::GameObject::Create("parent");
    parent->transform()->SetPosition({10, 20, 0});
    auto* child = engine::GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    child->transform()->SetLocalPosition({1, 2, 3});

    tx::SetX(*child->transform(), 50);
    EXPECT_EQ(child->transform()->position(), (engine::Vector3{50, 22, 3}));
    tx::SetLocalY(*child->transform(), 7);
    tx::MoveLocalXYZ(*child->transform(), 1, 1, 1);
    EXPECT_EQ(child->transform()->localPosition(), (engine::Vector3{41, 8, 4}));
    tx::SetLocalScaleZ(*child->transform(), 2);
    EXPECT_EQ(child->transform()->localScale(), (engine::Vector3{1, 1, 2}));
    tx::SetPosition2D(*child->transform(), {0, 0});
    EXPECT_EQ(child->transform()->position(), (engine::Vector3{0, 0, 4}));

    // Facing straight up is no turn; facing right is -90 degrees.
    auto* looker = engine::GameObject::Create("looker")->transform();
    tx::LookAt2D(*looker, engine::Vector2{0, 5});
    EXPECT_NEAR(looker->eulerAngles().z, 0, 1e-3);
    tx::LookAt2D(*looker, engine::Vector2{5, 0}, 10);
    EXPECT_NEAR(looker->eulerAngles().z, 280, 1e-3);
}

TEST_F(ViewUtilitiesTest, OnClickFindsTheChildsButtonOrWarns) {
    auto* view = engine::GameObject::Create("view");
    auto* ok = engine::GameObject::Create("ok");
    ok->transform()->SetParent(view->transform());
    auto* button = ok->AddComponent<engine::Button>();
    auto* label = engine::GameObject::Create("label");
    label->transform()->SetParent(view->transform());

    int clicks = 0;
    tx::OnClick(view, "ok", [&] { ++clicks; });
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    for (const char* missing : {"label", "nothing"}) {
        log().Clear();
        tx::OnClick(view->transform(), missing, [&] { ++clicks; });
        EXPECT_TRUE(log().Contains(std::string("OnClick: no button at \"") + missing)) << missing;
    }
    tx::OnClick(static_cast<engine::Transform*>(nullptr), "ok", [] {});
}

TEST_F(ViewUtilitiesTest, ShuffleIsAPermutationFixedBySeed) {
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8}, b = a;
    tx::Shuffle(a, 42u);
    tx::Shuffle(b, 42u);
    EXPECT_EQ(a, b);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<int> one{9};
    tx::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{9});
}

TEST_F(ViewUtilitiesTest, TheTextBagAddsReplacesAndReads) {
    std::string bag;
    EXPECT_EQ(tx::GetVal(bag, "a"), std::nullopt);
    bag = tx::AddVal(bag, "a", "1");
    bag = tx::AddVal(bag, "ba", "2");
    EXPECT_EQ(tx::GetVal(bag, "a"), "1");
    EXPECT_EQ(tx::GetVal(bag, "ba"), "2");
    bag = tx::AddVal(bag, "a", "three");
    EXPECT_EQ(tx::GetVal(bag, "a"), "three");
    EXPECT_EQ(tx::GetVal(bag, "ba"), "2");
    EXPECT_EQ(tx::GetVal(bag, "b"), std::nullopt);

    tx::Log2({std::string("x"), std::nullopt, std::string("y")});
    EXPECT_TRUE(log().Contains("x null y"));
}

TEST_F(ViewUtilitiesTest, BitArraysReadAsSignedIntegers) {
    std::vector<bool> top(32, false);
    top[31] = true;
    EXPECT_EQ(BitArrayNumeral::ToNumeral(&top), INT32_MIN);
    const std::vector<bool> five{true, false, true};
    EXPECT_EQ(BitArrayNumeral::ToNumeral(&five), 5);
    // Bits 1.. of 1,0,1 then past the end: 0,1,0,0 = 2.
    EXPECT_EQ(BitArrayNumeral::GetNumeral(five, 1, 4), 2);

    const std::vector<bool> tooLong(33, true);
    EXPECT_EQ(BitArrayNumeral::ToNumeral(&tooLong), 0);
    EXPECT_EQ(BitArrayNumeral::ToNumeral(nullptr), 0);
    EXPECT_EQ(log().Count(engine::LogType::Error), 2);
}

}  // namespace
}  // namespace Torvik::Bramble::Platform::test
