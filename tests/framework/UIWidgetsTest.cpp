// The framework's small UI pieces on real engine UI in the headless engine:
// list rows, attribute rows, parenting, messages, the rising text, digit
// images, toggle displays, size to children, clipping, post-processing and
// the debug-message sink.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/base/BaseEventArgs.h"
#include "framework/core/base/EventMa.h"
#include "framework/core/ui/CalRectTranformSize.h"
#include "framework/core/ui/CanvasClip.h"
#include "framework/core/ui/CanvasPostProcessing.h"
#include "framework/core/ui/IPopUpBoxMa.h"
#include "framework/core/ui/UINumberImg.h"
#include "framework/core/ui/UIPopTool.h"
#include "framework/core/ui/UIToggleChange.h"
#include "framework/core/ui/UITool.h"
#include "framework/core/ui/USystemPop.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/support/Offscreen.h"
#include "tests/support/UiTestScene.h"

namespace Corvane::test {
namespace {

using engine::GameObject;
using engine::LogType;

class UIWidgetsTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        canvas = ui_test::MakeCanvas();
    }
    GameObject* Child(engine::Transform* parent, const std::string& name) {
        return ui_test::MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {0, 0})
            ->gameObject();
    }
    engine::Canvas* canvas = nullptr;
};

TEST_F(UIWidgetsTest, RefreshChildReusesChildrenCopiesTheTemplateAndKeepsSurplusRows) {
    const struct {
        const char* what;
        int children;
        bool ownTemplate;
        int dataCount;
        int rows;  // children afterwards
    } cases[] = {
        {"two rows cloned from the first child", 3, false, 5, 5},
        {"surplus children deactivated", 3, false, 1, 3},
        {"copies of a given template", 0, true, 2, 2},
        {"no rows asked, none made", 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        GameObject* list = Child(canvas->transform(), "list");
        for (int i = 0; i < c.children; ++i) Child(list->transform(), "row" + std::to_string(i));
        GameObject* templ = c.ownTemplate ? Child(canvas->transform(), "template") : nullptr;
        if (c.children > 0) list->transform()->GetChild(0)->SetLocalScale({2, 2, 2});
        std::vector<int> refreshed;
        UITool::RefreshChild(
            c.dataCount, list->transform(),
            [&](GameObject* row, int index) {
                EXPECT_EQ(row, list->transform()->GetChild(index)->gameObject()) << c.what;
                refreshed.push_back(index);
            },
            templ);
        ASSERT_EQ(list->transform()->childCount(), c.rows) << c.what;
        EXPECT_EQ(static_cast<int>(refreshed.size()), c.rows) << c.what << ": every row, active or not";
        for (int i = 0; i < c.rows; ++i) {
            engine::Transform* row = list->transform()->GetChild(i);
            EXPECT_EQ(row->gameObject()->activeSelf(), i < c.dataCount) << c.what << " row " << i;
            if (i >= c.children) {
                EXPECT_EQ(row->localScale(), engine::Vector3(1, 1, 1)) << c.what;
            }
        }
        GameObject::DestroyImmediate(list);
    }
    EXPECT_EQ(log().Count(LogType::Error), 0);

    GameObject* empty = Child(canvas->transform(), "empty");
    UITool::RefreshChild(2, empty->transform(), nullptr);
    EXPECT_EQ(empty->transform()->childCount(), 0);
    EXPECT_TRUE(log().Contains("no row template")) << "no template and no child";
}

TEST_F(UIWidgetsTest, RefreshPropertyShowsPercentagesAndTheArrowOfTheChange) {
    const struct {
        float value, nextValue;
        bool isMax;
        const char* origin;
        const char* up;
        bool arrowUp, arrowDown;
    } cases[] = {
        {0.1f, 0.1f, false, "攻击10%", "10%", true, false},  // equal counts as a rise
        {0.2f, 0.15f, false, "攻击20%", "15%", false, true},
        {0.15f, 0.123456789f, false, "攻击15%", "12.34568%", false, true},
        {0.1f, 0.2f, true, "攻击10%", "满级", false, false},
    };
    std::vector<GameObject*> rows;
    for (int i = 0; i < 2; ++i) {
        GameObject* row = Child(canvas->transform(), "attr");
        for (const char* name : {"Origin", "Up"}) Child(row->transform(), name)->AddComponent<engine::Text>();
        Child(row->transform(), "ArrowImgUp");
        Child(row->transform(), "ArrowImgDown");
        rows.push_back(row);
    }
    for (const auto& c : cases) {
        UITool::RefreshProperty(rows, 1, "攻击", c.value, c.nextValue, c.isMax);
        engine::Transform* row = rows[1]->transform();
        EXPECT_EQ(row->Find("Origin")->gameObject()->GetComponent<engine::Text>()->text, c.origin);
        EXPECT_EQ(row->Find("Up")->gameObject()->GetComponent<engine::Text>()->text, c.up);
        EXPECT_EQ(row->Find("ArrowImgUp")->gameObject()->activeSelf(), c.arrowUp) << c.up;
        EXPECT_EQ(row->Find("ArrowImgDown")->gameObject()->activeSelf(), c.arrowDown) << c.up;
    }
    EXPECT_EQ(rows[0]->transform()->Find("Origin")->gameObject()->GetComponent<engine::Text>()->text, "");

    UITool::RefreshProperty(rows, 2, "x", 0, 0, false);
    UITool::RefreshProperty({Child(canvas->transform(), "bare")}, 0, "x", 0, 0, false);
    EXPECT_EQ(log().Count(LogType::Error), 2) << "a missing row and a row without its children";
}

TEST_F(UIWidgetsTest, AddChildMovesAnObjectUnderItsParentOnlyOnce) {
    GameObject* parent = Child(canvas->transform(), "parent");
    parent->transform()->SetPosition({5, 6, 0});
    GameObject* stray = GameObject::Create("stray");
    stray->transform()->SetPosition({1, 2, 3});
    stray->transform()->SetLocalScale({3, 3, 3});
    stray->transform()->SetEulerAngles({0, 0, 30});

    UITool::AddChild(parent, stray);
    EXPECT_EQ(stray->transform()->parent(), parent->transform());
    EXPECT_EQ(stray->transform()->position(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(stray->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_NEAR(stray->transform()->eulerAngles().z, 0.0f, 1e-4f);

    stray->transform()->SetPosition({7, 7, 0});
    stray->transform()->SetLocalScale({2, 2, 2});
    UITool::AddChild(parent, stray);
    EXPECT_EQ(stray->transform()->position(), engine::Vector3(7, 7, 0)) << "already a direct child";
    EXPECT_EQ(stray->transform()->localScale(), engine::Vector3(2, 2, 2));
}

TEST_F(UIWidgetsTest, DoCenterChildBringsAChildToTheMiddleWithinTheContentsEdges) {
    auto* viewRect = ui_test::MakeRect(canvas->transform(), "view", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                       {200, 100}, {0, 0});
    auto* content = ui_test::MakeRect(viewRect->transform(), "content", {0, 0.5f}, {0, 0.5f}, {0, 0.5f},
                                      {500, 100}, {0, 0});
    for (int i = 0; i < 5; ++i)
        ui_test::MakeRect(content->transform(), "item", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {100, 100},
                          {100.0f * i, 0});
    auto* scroll = viewRect->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    engine::Vector3 view[4];
    viewRect->GetWorldCorners(view);
    const float viewLeft = view[0].x, unit = (view[2].x - view[0].x) / 200.0f;  // world units per pixel
    const struct {
        int index;
        float contentLeft;  // from the view's left edge
    } cases[] = {{2, -150.0f}, {0, 0.0f}, {4, -300.0f}};
    for (const auto& c : cases) {
        UITool::DoCenterChild(scroll, c.index);
        engine::Vector3 corners[4];
        content->GetWorldCorners(corners);
        EXPECT_NEAR((corners[0].x - viewLeft) / unit, c.contentLeft, 0.01f) << c.index;
    }
    UITool::DoCenterChild(scroll, 9);
    EXPECT_TRUE(log().Contains("no content child 9"));
}

struct PopRecorder {
    std::vector<std::pair<std::string, bool>> pops;
    void OnPop(std::shared_ptr<UIPopTextArgs> a) { pops.emplace_back(a->text, a->isBulletPop); }
};

TEST_F(UIWidgetsTest, PopMessagesGoOutAsEventsAndTheSystemPopRisesAndGoes) {
    auto recorder = std::make_shared<PopRecorder>();
    EventMa::Register(UIPopTextArgs::EventId, EventDelegate::Method(recorder, &PopRecorder::OnPop));
    UIPopTool::ShowPop("saved");
    UIPopTool::ShowBulletPop("hello");
    ASSERT_EQ(recorder->pops.size(), 2u);
    EXPECT_EQ(recorder->pops[0], std::make_pair(std::string("saved"), false));
    EXPECT_EQ(recorder->pops[1], std::make_pair(std::string("hello"), true));

    UIPopTool::SystemPop("no network");
    GameObject* pop = GameObject::Find("POP");
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->transform()->parent(), canvas->transform());
    auto* text = pop->GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "no network");
    EXPECT_EQ(text->fontSize, 50);
    EXPECT_EQ(text->color, engine::Color::Black());
    EXPECT_EQ(text->alignment, engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(pop->GetComponent<engine::RectTransform>()->sizeDelta(), engine::Vector2(600, 600));
    ASSERT_NE(pop->GetComponent<USystemPop>(), nullptr);

    const float startY = pop->transform()->position().y;
    Frames(5, 0.25f);
    ASSERT_EQ(GameObject::Find("POP"), pop) << "1.25 s: still shown";
    EXPECT_NEAR(pop->transform()->position().y - startY, 62.5f, 1e-3f);
    Frames(1, 0.25f);
    EXPECT_EQ(GameObject::Find("POP"), nullptr) << "gone after 1.5 s, having risen 75 units";

    GameObject::DestroyImmediate(canvas->gameObject());
    UIPopTool::SystemPop("nowhere");
    EXPECT_TRUE(log().Contains("no canvas"));
}

TEST_F(UIWidgetsTest, NumberImagesFillSlotsFromEitherEnd) {
    auto texture = std::make_shared<engine::Texture>(10, 1);
    std::vector<std::shared_ptr<engine::Sprite>> digits;
    for (int d = 0; d < 10; ++d) digits.push_back(engine::Sprite::Create(texture, {float(d), 0, 1, 1}));
    const struct {
        int number;
        bool reversal, full;
        const char* shown;  // per slot: a digit, or '-' for an empty slot
    } cases[] = {
        {123, false, false, "123--"},   {123, true, false, "--123"},     {123456, false, false, "12345"},
        {123456, true, false, "23456"}, {-7, false, false, "0----"},     {42, false, true, "00042"},
        {42, true, true, "00042"},      {1234567, false, true, "12345"},
    };
    GameObject* holder = Child(canvas->transform(), "number");
    auto* number = holder->AddComponent<UINumberImg>();
    number->mNumberSpAry = digits;
    for (int i = 0; i < 5; ++i)
        number->mNumberAry.emplace_back(ui_test::MakeImage(holder->transform(), "d", {10, 10}, {0, 0}));
    number->Target = holder;
    int changes = 0;
    number->mChangeValue = [&](GameObject* target) {
        EXPECT_EQ(target, holder);
        ++changes;
    };
    for (const auto& c : cases) {
        number->mIsReversal = c.reversal;
        number->mIsNumberFull = c.full;
        number->SetNumber(c.number);
        EXPECT_EQ(number->mNumber, std::max(0, c.number));
        std::string shown;
        for (auto& slot : number->mNumberAry) {
            auto it = std::find(digits.begin(), digits.end(), slot->sprite);
            shown += it == digits.end() ? '-' : static_cast<char>('0' + (it - digits.begin()));
            EXPECT_FLOAT_EQ(slot->color.a, slot->sprite ? 1.0f : 0.0f);
        }
        EXPECT_EQ(shown, c.shown) << c.number << (c.reversal ? " reversed" : "") << (c.full ? " full" : "");
    }
    EXPECT_EQ(changes, static_cast<int>(std::size(cases)));

    // World-space slots when there are no UI slots.
    auto* sprites = GameObject::Create("sprites")->AddComponent<UINumberImg>();
    sprites->mNumberSpAry = digits;
    for (int i = 0; i < 3; ++i)
        sprites->mSpAry.emplace_back(GameObject::Create("s")->AddComponent<engine::SpriteRenderer>());
    sprites->SetNumber(907);
    EXPECT_EQ(sprites->mSpAry[0]->sprite, digits[9]);
    EXPECT_EQ(sprites->mSpAry[1]->sprite, digits[0]);
    EXPECT_EQ(sprites->mSpAry[2]->sprite, digits[7]);
    EXPECT_EQ(log().Count(LogType::Error), 0);
}

TEST_F(UIWidgetsTest, ToggleChangeFollowsItsToggle) {
    for (bool startOn : {true, false}) {
        GameObject* go = Child(canvas->transform(), "toggle");
        auto* toggle = go->AddComponent<engine::Toggle>();
        toggle->SetIsOnWithoutNotify(startOn);
        GameObject* on = Child(go->transform(), "on");
        GameObject* off = Child(go->transform(), "off");
        go->SetActive(false);  // so the display is set up on creation
        auto* change = go->AddComponent<UIToggleChange>();
        change->isOn = on;
        change->isNotOn = off;
        go->SetActive(true);
        EXPECT_EQ(on->activeSelf(), startOn);
        EXPECT_EQ(off->activeSelf(), !startOn);
        toggle->SetIsOn(!startOn);
        EXPECT_EQ(on->activeSelf(), !startOn);
        EXPECT_EQ(off->activeSelf(), startOn);
    }
    Child(canvas->transform(), "plain")->AddComponent<UIToggleChange>();
    EXPECT_TRUE(log().Contains("has no toggle"));
}

TEST_F(UIWidgetsTest, SizeToChildrenSumsTheChosenAxes) {
    const struct {
        bool w, h;
        engine::Vector2 size;
    } cases[] = {
        {true, false, {150, 40}}, {false, true, {30, 50}}, {true, true, {150, 50}}, {false, false, {30, 40}}};
    for (const auto& c : cases) {
        auto* box = ui_test::MakeRect(canvas->transform(), "box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                      {30, 40}, {0, 0});
        ui_test::MakeRect(box->transform(), "a", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 20}, {0, 0});
        ui_test::MakeRect(box->transform(), "b", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 30}, {0, 0})
            ->gameObject()
            ->SetActive(false);  // counted too
        auto* cal = box->gameObject()->AddComponent<CalRectTranformSize>();
        cal->isSizeWidth = c.w;
        cal->isSizeHeight = c.h;
        cal->CalSize();
        EXPECT_EQ(box->rect().size(), c.size) << c.w << c.h;
        EXPECT_FLOAT_EQ(cal->width, c.w ? 150.0f : 0.0f);
        EXPECT_FLOAT_EQ(cal->height, c.h ? 50.0f : 0.0f);
    }
}

TEST_F(UIWidgetsTest, ClipSwitchesSharedMaterialsToClipShadersOnce) {
    const std::vector<std::string> bounds{"_MinX", "_MinY", "_MaxX", "_MaxY"};
    auto clipShader = std::make_shared<const engine::Shader>("Sprites/Default_Clip", bounds);
    auto plainClip = std::make_shared<const engine::Shader>("Unlit/Color_Clip");
    // A rectangle outside any canvas: world units are its own.
    auto* area = GameObject::Create("area")->AddComponent<engine::RectTransform>();
    area->SetSizeDelta({100, 50});
    area->transform()->SetPosition({10, 20, 0});
    GameObject* target = GameObject::Create("target");
    auto shared = std::make_shared<engine::Material>("Sprites/Default");
    auto unlit = std::make_shared<engine::Material>("Unlit/Color");
    auto other = std::make_shared<engine::Material>("Unlit/Texture");
    auto* child = GameObject::Create("piece");
    child->transform()->SetParent(target->transform());
    child->SetActive(false);  // inactive renderers are clipped too
    auto* r = child->AddComponent<engine::SpriteRenderer>();
    r->SetSharedMaterials({shared, unlit, other});
    GameObject::Create("outside")->AddComponent<engine::SpriteRenderer>()->SetSharedMaterial(shared);

    auto* clip = area->gameObject()->AddComponent<CanvasClip>();
    clip->replaceShader = {clipShader, plainClip};
    clip->Clip(target);
    EXPECT_EQ(shared->shader, "Sprites/Default_Clip");
    EXPECT_FLOAT_EQ(shared->GetFloat("_MinX"), -40.0f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_MinY"), -5.0f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_MaxX"), 60.0f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_MaxY"), 45.0f);
    EXPECT_EQ(unlit->shader, "Unlit/Color_Clip");
    EXPECT_FALSE(unlit->HasProperty("_MinX")) << "a clip shader without bounds gets none";
    EXPECT_EQ(other->shader, "Unlit/Texture") << "no clip variant listed";

    area->transform()->SetPosition({500, 500, 0});
    clip->Clip(target);
    EXPECT_FLOAT_EQ(shared->GetFloat("_MinX"), -40.0f) << "an already clipped material keeps its bounds";

    clip->replaceShader = {clipShader, clipShader};
    auto fresh = std::make_shared<engine::Material>("Sprites/Default");
    r->SetSharedMaterial(fresh);
    clip->Clip(target);
    EXPECT_EQ(fresh->shader, "Sprites/Default") << "a repeated shader name clips nothing";
    EXPECT_TRUE(log().Contains("listed twice"));
}

// On screen, a clipped material draws only inside the clip rectangle.
TEST_F(UIWidgetsTest, AClippedRendererShowsOnlyInsideTheRectangle) {
    auto device = test_support::UseOffscreen(40, 40);  // 4 pixels a unit
    ASSERT_NE(device, nullptr);
    GameObject::DestroyImmediate(canvas->gameObject());
    test_support::AddMainCamera(engine::Color::Black());
    GameObject* piece = GameObject::Create("piece");
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{-4, -4, 0}, {-4, 4, 0}, {4, 4, 0}, {4, -4, 0}};
    mesh->colors.assign(4, engine::Color::Red());
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    piece->AddComponent<engine::MeshFilter>()->SetMesh(mesh);
    piece->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<engine::Material>("Sprites/Default"));
    // The right half of the piece: x 0..4.
    auto* area = GameObject::Create("area")->AddComponent<engine::RectTransform>();
    area->SetSizeDelta({4, 8});
    area->transform()->SetPosition({2, 0, 0});
    auto* clip = area->gameObject()->AddComponent<CanvasClip>();
    clip->replaceShader = {std::make_shared<const engine::Shader>(
        "Sprites/Default_Clip", std::vector<std::string>{"_MinX", "_MinY", "_MaxX", "_MaxY"})};
    clip->Clip(piece);
    Frames(1);
    auto pixels = device->ReadPixels();
    EXPECT_TRUE(test_support::Near(pixels->GetPixel(30, 20), engine::Color::Red()));
    EXPECT_TRUE(test_support::Near(pixels->GetPixel(10, 20), engine::Color::Black()));
}

TEST_F(UIWidgetsTest, ClipRunsOnCreationForItsTargetAndOnceOnEnableForItsSubtree) {
    auto clipShader = std::make_shared<const engine::Shader>("Sprites/Default_Clip");
    auto mine = std::make_shared<engine::Material>("Sprites/Default");
    auto theirs = std::make_shared<engine::Material>("Sprites/Default");
    GameObject* area = Child(canvas->transform(), "area");
    Child(area->transform(), "own")->AddComponent<engine::SpriteRenderer>()->SetSharedMaterial(mine);
    GameObject* elsewhere = GameObject::Create("elsewhere");
    elsewhere->AddComponent<engine::SpriteRenderer>()->SetSharedMaterial(theirs);
    area->SetActive(false);
    auto* clip = area->AddComponent<CanvasClip>();
    clip->replaceShader = {clipShader};
    clip->targetNode = elsewhere;
    clip->isEnable = false;
    area->SetActive(true);
    EXPECT_EQ(theirs->shader, "Sprites/Default_Clip") << "the target node is clipped on creation";
    EXPECT_EQ(mine->shader, "Sprites/Default") << "not its own subtree while isEnable is off";

    clip->isEnable = true;
    clip->SetEnabled(false);
    clip->SetEnabled(true);
    EXPECT_TRUE(clip->isOne);
    EXPECT_EQ(mine->shader, "Sprites/Default_Clip");
}

TEST_F(UIWidgetsTest, PostProcessingCopiesTheCameraImageThroughItsOwnMaterial) {
    ASSERT_NE(test_support::UseOffscreen(32, 32), nullptr);
    GameObject::DestroyImmediate(canvas->gameObject());
    engine::Camera* camera = test_support::AddMainCamera(engine::Color::White());
    auto effect = std::make_shared<engine::Material>("Unlit/Texture");
    camera->gameObject()->SetActive(false);
    auto* post = camera->gameObject()->AddComponent<CanvasPostProcessing>();
    post->effect = effect;
    MaterialProcessData tint;
    tint.name = "_Color";
    tint.type = EMaterialProcessData::Color;
    tint.color = {1, 0.5f, 0, 1};
    MaterialProcessData missing;
    missing.name = "_Strength";
    missing.type = EMaterialProcessData::Float;
    missing.f1 = 3;
    post->valList = {tint, missing};
    camera->gameObject()->SetActive(true);
    post->SetValue();

    ASSERT_NE(post->instanceEffect, nullptr);
    EXPECT_NE(post->instanceEffect, effect);
    EXPECT_EQ(effect->color, engine::Color::White()) << "the shared material is left alone";
    EXPECT_FALSE(post->instanceEffect->HasProperty("_Strength")) << "properties it lacks are skipped";
    auto device = engine::Runtime::Get().GetSystem<engine::RenderSystem>().device();
    Frames(1);
    EXPECT_TRUE(test_support::Near(device->ReadPixels()->GetPixel(16, 16), {1, 0.5f, 0, 1}));

    post->SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(test_support::Near(device->ReadPixels()->GetPixel(16, 16), engine::Color::White()));
}

// Scene data sets the clip shaders and the post-processing values, and a
// snapshot writes them back.
TEST_F(UIWidgetsTest, ClipShadersAndPostProcessingValuesComeFromSceneData) {
    const nlohmann::json data = {
        {"name", "clipped"},
        {"components",
         {{{"type", "CanvasClip"},
           {"replaceShader",
            {{{"name", "Sprites/Default_Clip"}, {"properties", {"_MinX", "_MinY", "_MaxX", "_MaxY"}}},
             {{"name", "Unlit/Color_Clip"}, {"properties", nlohmann::json::array()}}}}},
          {{"type", "CanvasPostProcessing"},
           {"valList",
            {{{"name", "_Color"}, {"type", 0}, {"color", {1, 0.5, 0, 1}}},
             {{"name", "_Strength"}, {"type", 4}, {"f1", 3}}}}}}}};
    auto made = engine::ObjectSerializer::Load(data);
    ASSERT_EQ(made.size(), 1u);
    auto* clip = made[0]->GetComponent<CanvasClip>();
    auto* post = made[0]->GetComponent<CanvasPostProcessing>();
    ASSERT_TRUE(clip && post);
    ASSERT_EQ(clip->replaceShader.size(), 2u);
    EXPECT_EQ(clip->replaceShader[0]->name, "Sprites/Default_Clip");
    EXPECT_EQ(clip->replaceShader[0]->properties.size(), 4u);
    EXPECT_EQ(clip->replaceShader[1]->name, "Unlit/Color_Clip");
    ASSERT_EQ(post->valList.size(), 2u);
    EXPECT_EQ(post->valList[0].type, EMaterialProcessData::Color);
    EXPECT_FLOAT_EQ(post->valList[0].color.g, 0.5f);
    EXPECT_EQ(post->valList[1].type, EMaterialProcessData::Float);
    EXPECT_FLOAT_EQ(post->valList[1].f1, 3.0f);

    const nlohmann::json written = engine::ObjectSerializer::Snapshot(*made[0]);
    auto copy = engine::ObjectSerializer::Load(written);
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(copy[0]->GetComponent<CanvasClip>()->replaceShader.size(), 2u);
    EXPECT_EQ(copy[0]->GetComponent<CanvasPostProcessing>()->valList[0].name, "_Color");
}

TEST_F(UIWidgetsTest, PostProcessingWithoutAnEffectLeavesTheImage) {
    ASSERT_NE(test_support::UseOffscreen(8, 8), nullptr);
    engine::Camera* camera = test_support::AddMainCamera(engine::Color::Blue());
    auto* post = camera->gameObject()->AddComponent<CanvasPostProcessing>();
    EXPECT_EQ(post->instanceEffect, nullptr);
    Frames(1);
    auto* device = engine::Runtime::Get().GetSystem<engine::RenderSystem>().device();
    EXPECT_TRUE(test_support::Near(device->ReadPixels()->GetPixel(4, 4), engine::Color::Blue()));
}

struct RecordingPop : IDebugPop {
    std::vector<std::string> seen;
    void Box(const std::string& msg) override { seen.push_back("Box " + msg); }
    void PopBox(const std::string& msg) override { seen.push_back("PopBox " + msg); }
};

TEST_F(UIWidgetsTest, TheDebugSinkLogsUntilAUIReplacesIt) {
    IPopUpBoxMa::I().Box("first");
    IPopUpBoxMa::I().PopBox("second");
    EXPECT_TRUE(HasLog(LogType::Info, "first"));
    EXPECT_TRUE(HasLog(LogType::Info, "second"));

    auto mine = std::make_shared<RecordingPop>();
    IPopUpBoxMa::SetIPopUpBox(mine);
    IPopUpBoxMa::I().PopBox("third");
    EXPECT_EQ(mine->seen, std::vector<std::string>{"PopBox third"});
    EXPECT_FALSE(HasLog(LogType::Info, "third"));
}

}  // namespace
}  // namespace Corvane::test
