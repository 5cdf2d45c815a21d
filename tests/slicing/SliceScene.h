#pragma once
// Sliceable objects for the slicing tests, and a way to run a slice inside
// a frame (where removals are deferred to the frame's end, as in the game).

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "geometry/shapes/Polygon2DList.h"
#include "slicing/object/Dezera2R.h"
#include "tests/slicing/SettingsFixture.h"

namespace slicing_tests {

// Runs its action in the next frame's per-frame step.
class FrameAction : public engine::Component {
    ENGINE_COMPONENT(FrameAction)
public:
    std::function<void()> action;
    void Update() override {
        if (auto a = std::move(action)) a();
        action = nullptr;
    }
};

class SliceSceneTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        WriteProfile("{}");
    }
    // Runs `action` inside one frame, then finishes that frame.
    void InFrame(std::function<void()> action) {
        auto* host = engine::GameObject::Create("FrameAction")->AddComponent<FrameAction>();
        host->action = std::move(action);
        Frames(1);
        engine::GameObject::Destroy(host->gameObject());
    }
    // A sprite box of `size` with a dynamic body, started.
    slicing::Dezera2R* SpriteBox(const char* name, engine::Vector3 position, engine::Vector2 size = {2, 2}) {
        engine::GameObject* g = engine::GameObject::Create(name);
        g->transform()->SetPosition(position);
        auto* r = g->AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::Sprite::Create(engine::Texture::White(), {0, 0, 1, 1}, {0.5f, 0.5f}, 0.5f);
        r->SetSharedMaterial(std::make_shared<engine::Material>());
        g->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        g->AddComponent<engine::Rigidbody2D>();
        return g->AddComponent<slicing::Dezera2R>();
    }
    // A 4 by 4 square with a 1 by 1 hole in its middle, drawn by mesh.
    slicing::Dezera2R* HoledSquare(const char* name, engine::Vector3 position) {
        engine::GameObject* g = engine::GameObject::Create(name);
        g->transform()->SetPosition(position);
        auto* c = g->AddComponent<engine::PolygonCollider2D>();
        c->SetPathCount(2);
        c->SetPath(0, {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}});
        c->SetPath(1, {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
        g->AddComponent<engine::Rigidbody2D>();
        auto* d = g->AddComponent<slicing::Dezera2R>();
        d->textureType = slicing::Dezera2R::TextureType::Mesh;
        return d;
    }
    static std::vector<engine::GameObject*> Pieces(const geometry::Slice2DPtr& r) {
        std::vector<engine::GameObject*> out;
        if (r && r->pieceObjects)
            for (auto& h : *r->pieceObjects) out.push_back(h.get());
        return out;
    }
    static double LocalArea(engine::GameObject* g) {
        double a = 0;
        for (auto& p : geometry::Polygon2DList::CreateFromSceneObject(*g)) a += p->GetArea();
        return a;
    }
};

}  // namespace slicing_tests
