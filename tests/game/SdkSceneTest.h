#pragma once
// The game SDK's fixture: the reward views' fixture (SDK host, desktop
// device side, views' root) with the game's utility service and its guide
// mask on a canvas.

#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameUtil.h"
#include "game/flow/GuideMask.h"
#include "tests/reward/core/ViewTest.h"

namespace game::test {

class SdkSceneTest : public Torvik::Bramble::RvSDK::test::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        engine::Resources::RegisterBuiltInLoaders();
        engine::GameObject* canvasObject = engine::GameObject::Create(GuideMask::kRootCanvasName);
        canvasObject->AddComponent<engine::RectTransform>();
        canvas_ = canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::GraphicRaycaster>();
        auto prefab = engine::Resources::Load<engine::Prefab>("prefabs/GameUtil");
        ASSERT_NE(prefab, nullptr);
        ASSERT_NE(prefab->Instantiate(canvas_->transform()), nullptr);
        ASSERT_NE(GameUtil::Instance(), nullptr);
    }

    // A UI object under the canvas.
    engine::GameObject* MakeRect(const std::string& name) {
        engine::GameObject* g = engine::GameObject::Create(name);
        g->AddComponent<engine::RectTransform>();
        g->transform()->SetParent(canvas_->transform(), false);
        return g;
    }

    engine::Canvas* canvas() { return canvas_; }

private:
    engine::Canvas* canvas_ = nullptr;
};

}  // namespace game::test
