// Headless rendering: sorting, culling, sub-meshes with their own
// materials, and a screenshot of the first scene.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include "engine/assets/Resources.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Draws small scenes on a headless device and judges them mostly by the pixels read back. The
// set-up creates a 64 by 64 device, hands it to the render system and places a camera with a black
// background; a test then adds objects, steps frames and reads. Tests with several cases call
// TearDown and SetUp themselves, which replaces the device and the camera, so objects made before
// that must not be used after it. Materials, sub-mesh ranges and trails are also checked through
// their own accessors.
class RenderTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to come before a test names a material, mesh or texture in JSON, since those are
        // loaded through Resources.
        Resources::RegisterBuiltInLoaders();
        device = RenderDevice::CreateHeadless(64, 64);
        // A failure returns from SetUp at once, so the render system is not handed a null device.
        ASSERT_NE(device, nullptr);
        Runtime::Get().GetSystem<RenderSystem>().SetDevice(device);
        GameObject* cam = GameObject::Create("cam");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        Camera* c = cam->AddComponent<Camera>();
        // Half the height of the view: on the square target the camera sees -1 to 1 both ways,
        // which makes 32 pixels to a unit.
        c->orthographicSize = 1.0f;
        c->backgroundColor = Color::Black();
    }
    // A full-screen quad of one colour as a mesh.
    MeshRenderer* Quad(const Color& c, int order, bool clockwise = true) {
        GameObject* g = GameObject::Create("quad");
        auto mesh = std::make_shared<Mesh>();
        // Reaches from -2 to 2, twice the view, so the quad covers the whole target.
        mesh->vertices = {{-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}};
        mesh->colors = {c, c, c, c};
        // Seen from the camera at negative z, 0, 1, 2 goes up the left side and then right, which
        // is clockwise and a front face. Swapping the last two indices of each triangle turns the
        // quad round without moving it.
        mesh->triangles = clockwise ? std::vector<std::int32_t>{0, 1, 2, 0, 2, 3}
                                    : std::vector<std::int32_t>{0, 2, 1, 0, 3, 2};
        g->AddComponent<MeshFilter>()->SetMesh(mesh);
        MeshRenderer* r = g->AddComponent<MeshRenderer>();
        r->sortingOrder = order;
        return r;
    }
    // Reading the pixels also makes a recorded frame get drawn, so a check that a frame is still
    // undrawn has to come before this call.
    Color Centre() {
        auto tex = device->ReadPixels();
        return tex->GetPixel(20, 40);  // off the quads' diagonal
    }
    std::shared_ptr<RenderDevice> device;
};

TEST_F(RenderTest, HigherSortingOrderDrawsOnTopAndBackFacesAreCulled) {
    // Red is made first but has the higher order, so drawing in order of creation would leave blue
    // on top.
    Quad(Color::Red(), 2);
    Quad(Color::Blue(), 1);
    Frames(1);
    EXPECT_GT(Centre().r, 0.9f);
    EXPECT_LT(Centre().b, 0.1f);

    TearDown();  // a fresh engine and temporary folder for the next case
    SetUp();
    Quad(Color::Green(), 1);
    // With order 5 this quad would hide the green one if it were drawn at all; green at the centre
    // shows that it was culled.
    Quad(Color::Red(), 5, /*clockwise=*/false);
    Frames(1);
    EXPECT_GT(Centre().g, 0.9f) << "a counter-clockwise quad is a back face";
}

TEST_F(RenderTest, AtTheSameOrderTheNearerRendererDrawsOnTop) {
    // Red is at z 0 and blue at z 5, both with sorting order 0, so depth has to decide. From z -10
    // the distances are 10 and 15 and red wins; from z 10 they are 10 and 5 and blue wins.
    const struct {
        const char* what;
        bool turned;  // the camera behind the quads, looking back at them
        bool nearFirst;
        Color top;
    } cases[] = {
        {"the nearer made first", false, true, Color::Red()},
        {"the nearer made last", false, false, Color::Red()},
        {"seen from behind, the other is nearer", true, true, Color::Blue()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        if (c.turned) {
            // Fetched anew in each turned case, because SetUp has just made another camera.
            Transform* cam = Camera::main()->transform();
            cam->SetPosition({0, 0, 10});
            cam->SetEulerAngles({0, 180, 0});
        }
        // Mirrored in x when turned, so the front faces stay in front.
        auto place = [&](const Color& colour, float z) {
            Quad(colour, 0, !c.turned)->transform()->SetPosition({0, 0, z});
        };
        if (c.nearFirst) {
            place(Color::Red(), 0.0f);
            place(Color::Blue(), 5.0f);
        } else {
            place(Color::Blue(), 5.0f);
            place(Color::Red(), 0.0f);
        }
        Frames(1);
        EXPECT_EQ(Centre(), c.top);
    }
}

// Sets nothing but the colour, so on white vertices the pixel shows the material's colour itself.
std::shared_ptr<Material> Tinted(const Color& c) {
    auto m = std::make_shared<Material>();
    m->color = c;
    return m;
}

TEST_F(RenderTest, SubMeshesDrawWithTheMaterialsInTheirPlaces) {
    const Color red = Color::Red(), blue = Color::Blue(), white = Color::White();
    const struct {
        const char* what;
        bool split;
        std::vector<Color> materials;
        Color left, right;
    } cases[] = {
        {"each half its own material", true, {red, blue}, red, blue},
        {"no sub-meshes: the first material draws all", false, {red, blue}, red, red},
        {"a half past the list draws untinted", true, {red}, red, white},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();  // a fresh engine for each case
        SetUp();
        // Two quads side by side, meeting at x = 0; white vertices.
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{-2, -2, 0}, {-2, 2, 0}, {0, 2, 0}, {0, -2, 0}, {2, 2, 0}, {2, -2, 0}};
        // Twelve indices: the first six are the two triangles of the left half, the last six those
        // of the right half.
        mesh->triangles = {0, 1, 2, 0, 2, 3, 3, 2, 4, 3, 4, 5};
        // Each pair is a start and a count in the index list, not in triangles: {6, 6} covers
        // indices 6 to 11. The sub-mesh's place in this list picks the material at the same place.
        if (c.split) mesh->subMeshes = {{0, 6}, {6, 6}};
        ASSERT_TRUE(mesh->Validate());
        GameObject* g = GameObject::Create("halves");
        g->AddComponent<MeshFilter>()->SetMesh(mesh);
        auto* r = g->AddComponent<MeshRenderer>();
        std::vector<std::shared_ptr<Material>> materials;
        for (const Color& m : c.materials) materials.push_back(Tinted(m));
        r->SetSharedMaterials(materials);
        Frames(1);
        auto pixels = device->ReadPixels();
        // Columns 16 and 48 lie at about x -0.5 and 0.5, well inside each half and away from the
        // seam.
        EXPECT_EQ(pixels->GetPixel(16, 40), c.left);
        EXPECT_EQ(pixels->GetPixel(48, 40), c.right);
    }
}

TEST_F(RenderTest, SubMeshRangesOutsideTheIndicesFailValidation) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    mesh->triangles = {0, 1, 2};
    // With three indices, {0, 6} runs past the end and {-3, 3} starts before the beginning. {1, 2}
    // stays inside but is not a whole number of triangles.
    for (const Mesh::SubMesh bad : {Mesh::SubMesh{0, 6}, Mesh::SubMesh{-3, 3}, Mesh::SubMesh{1, 2}}) {
        mesh->subMeshes = {bad};
        EXPECT_FALSE(mesh->Validate()) << bad.indexStart << "+" << bad.indexCount;
    }
    // One error for each rejected range, and no more.
    EXPECT_EQ(log().Count(LogType::Error), 3);
    // An empty range that starts right at the end, {3, 0}, is valid.
    mesh->subMeshes = {{0, 3}, {3, 0}};
    EXPECT_TRUE(mesh->Validate());
    mesh->Clear();
    EXPECT_TRUE(mesh->subMeshes.empty());
}

TEST_F(RenderTest, MaterialListLoadsClonesAndKeepsTheSingleMaterialField) {
    const auto root = tempDir() / "assets";
    std::filesystem::create_directories(root / "materials");
    std::ofstream(root / "materials" / "red.material.json") << R"({"color": "#FF0000FF"})";
    std::ofstream(root / "materials" / "blue.material.json") << R"({"color": "#0000FFFF"})";
    // From here "materials/red" means materials/red.material.json in the temporary folder. The
    // root is set through a static call, and the test resets it at its end.
    Paths::SetAssetsRoot(root);
    // Gives the renderer of the first object loaded, or null when nothing was loaded or that
    // object has no MeshRenderer.
    const auto load = [](const char* json) {
        auto made = ObjectSerializer::Load(nlohmann::json::parse(json));
        return made.empty() ? nullptr : made.front()->GetComponent<MeshRenderer>();
    };
    // An empty place is reported as the clear colour, so the comparisons below also check where
    // the gaps are.
    const auto colours = [](const Renderer& r) {
        std::vector<Color> out;
        for (const auto& m : r.sharedMaterials()) out.push_back(m ? m->color : Color::Clear());
        return out;
    };

    MeshRenderer* single = load(R"({"components": [{"type": "MeshRenderer", "material": "materials/red"}]})");
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(colours(*single), (std::vector<Color>{Color::Red()}));
    MeshRenderer* list = load(
        R"({"components": [{"type": "MeshRenderer", "materials": ["materials/red", null, "materials/blue"]}]})");
    ASSERT_NE(list, nullptr);
    // The null keeps its place. Dropping it would move blue from the third sub-mesh to the second.
    EXPECT_EQ(colours(*list), (std::vector<Color>{Color::Red(), Color::Clear(), Color::Blue()}));
    EXPECT_EQ(list->sharedMaterial(), list->sharedMaterials().front());

    // Snapshots write both keys and read back the same list; clones share it.
    const nlohmann::json snap = ObjectSerializer::Snapshot(*list->gameObject());
    const nlohmann::json& fields = snap["components"][0];
    // The single key repeats the first entry of the list.
    EXPECT_EQ(fields["material"], "materials/red");
    EXPECT_EQ(fields["materials"], nlohmann::json::parse(R"(["materials/red", null, "materials/blue"])"));
    // The text now holds both keys, and the single one must not cut the list down to one entry.
    MeshRenderer* reloaded = load(snap.dump().c_str());
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(colours(*reloaded), colours(*list));
    GameObject* copy = ObjectSerializer::Clone(*list->gameObject(), nullptr, nullptr, nullptr);
    // This compares pointers: the clone holds the same material objects, not copies of equal
    // colour.
    EXPECT_EQ(copy->GetComponent<MeshRenderer>()->sharedMaterials(), list->sharedMaterials());
    // Checked before the missing material below, which is meant to log an error.
    EXPECT_EQ(log().Count(LogType::Error), 0);

    // The single-material accessors work on the first entry.
    list->SetSharedMaterial(Tinted(Color::Green()));
    EXPECT_EQ(colours(*list), (std::vector<Color>{Color::Green(), Color::Clear(), Color::Blue()}));
    // The list holds the very material that is handed out here, so colouring it white shows in the
    // first entry.
    list->material()->color = Color::White();
    EXPECT_EQ(colours(*list), (std::vector<Color>{Color::White(), Color::Clear(), Color::Blue()}));
    auto* empty = GameObject::Create("empty")->AddComponent<MeshRenderer>();
    EXPECT_EQ(empty->sharedMaterial(), nullptr);
    // With an empty list there is no first entry to replace, so one is added.
    empty->SetSharedMaterial(Tinted(Color::Red()));
    EXPECT_EQ(colours(*empty), (std::vector<Color>{Color::Red()}));

    MeshRenderer* missing = load(
        R"({"components": [{"type": "MeshRenderer", "materials": ["materials/missing", "materials/blue"]}]})");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(colours(*missing), (std::vector<Color>{Color::Clear(), Color::Blue()}))
        << "a place that fails to load stays empty";
    bool logged = false;
    // Looks for one line with exactly this text, which names the component, the field and the
    // path; other errors beside it do not matter.
    for (const auto& l : log().lines())
        logged |= l.type == LogType::Error &&
                  l.text == "MeshRenderer.materials: cannot load the Material \"materials/missing\"";
    EXPECT_TRUE(logged);
    Paths::SetAssetsRoot({});
}

TEST_F(RenderTest, SceneScreenshotIsNotBlank) {
    // The root must outlast the rebuild of the engine that follows, because the scene's textures,
    // meshes and materials are looked up only after it.
    Paths::SetAssetsRoot(std::filesystem::path(SLICE_SOURCE_DIR) / "assets");
    TearDown();  // a fresh engine and temporary folder for the next case
    SetUp();
    // Takes the place of the 64 by 64 device in the render system, so the picture has to be saved
    // from this one and not from the fixture's member.
    auto big = RenderDevice::CreateHeadless(270, 480);
    Runtime::Get().GetSystem<RenderSystem>().SetDevice(big);
    ASSERT_TRUE(Runtime::Get().scenes().LoadSceneFromText("shot", R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
       "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#26324AFF"}]},
      {"name": "Crate", "position": [-1, -2, 0], "scale": [2, 2, 1],
       "components": [{"type": "SpriteRenderer", "sprite": "textures/crate"}]},
      {"name": "Hexagon", "position": [0, 1.5, 0], "scale": [1.4, 1.4, 1],
       "components": [{"type": "MeshFilter", "mesh": "meshes/hexagon"},
                      {"type": "MeshRenderer", "material": "materials/stripes"}]}]})"));
    Frames(2);
    const auto file = tempDir() / "shot.png";
    ASSERT_TRUE(big->SaveScreenshot(file.string()));
    // Reading the file back checks the saved picture as well as the drawing.
    auto shot = Texture::LoadFromFile(file.string());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), 270);
    // Background, crate and the striped hexagon give many distinct colours.
    std::set<std::tuple<int, int, int>> colours;
    // Channels are cut to steps of an eighth, so near shades count as one: 0.30 and 0.35 both give
    // 2. A blank frame would leave a single entry.
    for (const Color& c : shot->GetPixels())
        colours.insert({static_cast<int>(c.r * 8), static_cast<int>(c.g * 8), static_cast<int>(c.b * 8)});
    EXPECT_GE(colours.size(), 5u);
    EXPECT_EQ(log().Count(LogType::Error), 0);
    Paths::SetAssetsRoot({});
}

// Headless frames are recorded and drawn when something reads them: the
// pixels are those of the frame as it was stepped, whatever changed since.
TEST_F(RenderTest, AFrameIsDrawnWhenReadAsItWasStepped) {
    MeshRenderer* quad = Quad(Color::Red(), 0);
    Frames(1);
    EXPECT_FALSE(device->rasterized()) << "nobody asked for its pixels";
    // Hidden after the frame was stepped but before its pixels are read, so only the recording can
    // still show the quad.
    quad->gameObject()->SetActive(false);
    EXPECT_GT(Centre().r, 0.9f) << "the quad was in the frame";
    EXPECT_TRUE(device->rasterized());
    Frames(1);
    device->Rasterize();
    EXPECT_TRUE(device->rasterized()) << "drawn when asked, with nothing read";
    EXPECT_LT(Centre().r, 0.1f) << "and is not in the next one";
    EXPECT_EQ(log().Count(LogType::Error), 0);
}

// A rotated sprite with no translucent texel draws without blending; its
// pixels are those of the same sprite blended (one texel a shade
// translucent), edges included.
TEST_F(RenderTest, OpaqueSpritesDrawTheSamePixelsAsBlendedOnes) {
    std::vector<std::shared_ptr<Texture>> shots;
    // 254/255 is a single 8-bit step below opaque: enough to make opaque() false, too little to
    // move a pixel beyond the tolerance used below.
    for (const float cornerAlpha : {1.0f, 254.0f / 255.0f}) {
        TearDown();  // a fresh engine for each sprite
        SetUp();
        auto checker = std::make_shared<Texture>(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                checker->SetPixel(x, y,
                                  (x + y) % 2 ? Color{0.9f, 0.3f, 0.1f, 1} : Color{0.1f, 0.6f, 0.9f, 1});
        // For an even x + y the loop has already written this colour, so the two textures differ
        // in the alpha of one texel and nothing else.
        checker->SetPixel(0, 0, {0.1f, 0.6f, 0.9f, cornerAlpha});
        checker->Apply();
        EXPECT_EQ(checker->opaque(), cornerAlpha == 1.0f);
        GameObject* g = GameObject::Create("sprite");
        g->transform()->SetRotation(QuaternionEuler(0, 0, 30));
        // Eight texels at 6 to the unit make the sprite 1.33 units wide, about 43 pixels. Even
        // turned by 30 degrees it spans 1.82 of the 2 units in view, so all its edges are visible.
        g->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(checker, {0, 0, 8, 8}, {0.5f, 0.5f}, 6.0f);
        Frames(1);
        shots.push_back(device->ReadPixels());
        ASSERT_NE(shots.back(), nullptr);
    }
    const std::vector<Color> opaque = shots[0]->GetPixels(), blended = shots[1]->GetPixels();
    int covered = 0, differing = 0;
    for (size_t i = 0; i < opaque.size(); ++i) {
        const Color &a = opaque[i], &b = blended[i];
        // The background is black, so a sum above zero means the sprite reached the pixel. About
        // 43 by 43 pixels is some 1800, well over the 1000 asked for; without this check two empty
        // pictures would pass as equal.
        covered += a.r + a.g + a.b > 0.0f;
        // Allows a total of three 8-bit steps over the three channels, room for rounding but not
        // for a visible difference.
        differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 3.0f / 255.0f;
    }
    EXPECT_GT(covered, 1000);
    EXPECT_EQ(differing, 0);

    // A translucent colour still blends the opaque texture with the black below.
    GameObject::Find("sprite")->GetComponent<SpriteRenderer>()->color = {1, 1, 1, 0.5f};
    Frames(1);
    float brightest = 0.0f;
    // The brightest channel in the texture is 0.9, and at half alpha over black it gives 0.45.
    // Drawn without blending it would stay at 0.9 and break the upper limit.
    for (const Color& c : device->ReadPixels()->GetPixels()) brightest = std::max({brightest, c.r, c.g, c.b});
    EXPECT_GT(brightest, 0.3f);
    EXPECT_LT(brightest, 0.5f);
}

TEST_F(RenderTest, TrailKeepsPointsForItsTimeAndAtMostFiveHundred) {
    GameObject* g = GameObject::Create("trail");
    TrailRenderer* t = g->AddComponent<TrailRenderer>();
    t->time = 0.1f;
    t->minVertexDistance = 0.01f;
    // Each step moves 0.1, ten times the minimum distance, so each frame adds a point. After the
    // fifth frame the first point is about 0.08 seconds old, still within the trail's 0.1.
    for (int i = 0; i < 5; ++i) {
        g->transform()->SetPosition({i * 0.1f, 0, 0});
        Frames(1, 0.02f);
    }
    EXPECT_EQ(t->positionCount(), 5);
    // Six frames of 0.02 seconds make 0.12, longer than the trail keeps a point. One point may
    // remain where the object stands.
    Frames(6, 0.02f);  // not moving: old points expire
    EXPECT_LE(t->positionCount(), 1);

    // The 600 frames below last only 0.6 seconds in all, so no point expires and the limit on
    // their number alone decides what is kept.
    t->time = 1000.0f;
    for (int i = 0; i < 600; ++i) {
        g->transform()->SetPosition({i * 0.1f, 1, 0});
        Frames(1, 0.001f);
    }
    EXPECT_EQ(t->positionCount(), TrailRenderer::kMaxPositions);
    // The vector's size sets how many points are copied: ten here, out of the 500 held.
    std::vector<Vector3> out(10);
    EXPECT_EQ(t->GetPositions(out), 10);
    // Of the steps 0 to 599 the last 500 begin at step 100, where x is 100 * 0.1 = 10.
    EXPECT_NEAR(out[0].x, 10.0f, 1e-4f) << "the oldest of the last 500 points comes first";
}

}  // namespace
