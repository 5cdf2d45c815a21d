// Slice sounds: one clip per slice, at most one start per 15 ms of real
// time for the whole scene, each on an object that leaves after 2 s.

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "slicing/visuals/Dezera2RSound.h"
#include "slicing/visuals/Dezera2RSoundManager.h"
#include "tests/slicing/SliceScene.h"

namespace slicing_tests {
namespace {

using slicing::Dezera2R;
using slicing::Dezera2RSound;
using slicing::Dezera2RSoundManager;

class SliceSoundTest : public SliceSceneTest {
protected:
    std::shared_ptr<engine::AudioClip> Clip() {
        engine::Paths::SetAssetsRoot(std::filesystem::path(SLICE_SOURCE_DIR) / "assets");
        auto clip = engine::AudioClip::Load("tests/framework/sounds/TK_Voice");
        engine::Paths::SetAssetsRoot(tempDir() / "assets");
        return clip;
    }
    int Playing() {
        Dezera2RSoundManager* m = Dezera2RSoundManager::instance.get();
        return m ? m->transform()->childCount() : 0;
    }
    geometry::Slice2D& AnySlice() {
        static auto slice =
            geometry::Slice2D::Create(engine::Handle<engine::GameObject>(), geometry::Slice2DType::None);
        return *slice;
    }
};

TEST_F(SliceSoundTest, AtMostOneSoundPer15Milliseconds) {
    auto clip = Clip();
    ASSERT_TRUE(clip);
    Dezera2R* a = SpriteBox("A", {-3, 0, 0});
    Dezera2R* b = SpriteBox("B", {3, 0, 0});
    auto* sa = a->gameObject()->AddComponent<Dezera2RSound>();
    auto* sb = b->gameObject()->AddComponent<Dezera2RSound>();  // cut with a: stays silent
    auto* silent = SpriteBox("C", {0, 5, 0})->gameObject()->AddComponent<Dezera2RSound>();
    sa->clip = clip;
    sb->clip = clip;
    Frames(1, 0.02f);  // starts the shared timer
    Frames(1, 0.02f);

    // One gesture cuts both: only the first plays.
    InFrame([&] {
        Dezera2R::LinearSliceAll(geometry::Pair2D(engine::Vector2{-5, 0}, engine::Vector2{5, 0}));
    });
    EXPECT_EQ(Playing(), 1);

    // The cut origins are gone now; a sound beside another object plays on.
    auto* other = engine::GameObject::Create("D")->AddComponent<Dezera2RSound>();
    other->clip = clip;
    // No clip: never plays and never resets the timer.
    Frames(1, 0.016f);
    silent->OnSliceResult(AnySlice());
    other->OnSliceResult(AnySlice());
    EXPECT_EQ(Playing(), 2) << "15 ms or more after the last sound plays";
    other->OnSliceResult(AnySlice());
    EXPECT_EQ(Playing(), 2) << "within 15 ms: silent";

    auto* source =
        Dezera2RSoundManager::instance->transform()->GetChild(0)->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    Frames(110, 0.02f);  // past 2 s of real time
    EXPECT_EQ(Playing(), 0) << "sound objects leave after 2 s";
}

TEST_F(SliceSoundTest, ManagerIsTheFirstOneInTheScene) {
    auto* first = engine::GameObject::Create("m1")->AddComponent<Dezera2RSoundManager>();
    engine::GameObject::Create("m2")->AddComponent<Dezera2RSoundManager>();
    EXPECT_EQ(Dezera2RSoundManager::Get(), first);
    engine::GameObject::Destroy(first->gameObject());
    Dezera2RSoundManager* next = Dezera2RSoundManager::Get();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->gameObject()->name(), "m2");
    engine::GameObject::Destroy(next->gameObject());
    EXPECT_EQ(Dezera2RSoundManager::Get()->gameObject()->name(), Dezera2RSoundManager::objectName);
}

}  // namespace
}  // namespace slicing_tests
