/*
 * Checks how UEntity finds components and systems by type and how BaseDataMB gives out its data
 * record by type. The tests fill the public lists and the data field directly, then compare what
 * each lookup returns: the first fitting entry in list order, or null.
 */
#include <gtest/gtest.h>

#include "FrameworkTest.h"
#include "engine/core/GameObject.h"
#include "framework/core/base/BaseDataMB.h"
#include "framework/core/base/UECSWorld.h"
#include "framework/core/base/UEntity.h"
#include "framework/core/base/UHPComponent.h"
#include "framework/core/base/USystemMono.h"

#include <type_traits>

namespace Corvane {
namespace {

class UEntityTest : public test::FrameworkTest {};

struct Mover : ECS::USystem {};
// Unlike Mover, which is held by a shared_ptr, this system is an engine component and has to be
// made with AddComponent on a game object.
class Steering : public USystemMono {
    ENGINE_COMPONENT(Steering)
};
static_assert(std::is_same_v<decltype(ECS::UEntity::monoList)::value_type, engine::Handle<USystemMono>>,
              "monoList lists component-based systems only");
struct ScoreData : BaseDataPOD {
    int score = 0;
};

TEST_F(UEntityTest, TypedLookupsTakeTheFirstMatch) {
    ECS::UEntity e;
    EXPECT_EQ(e.GetComponent<ECS::UComponent>(), nullptr);
    EXPECT_EQ(e.GetUSystem<Mover>(), nullptr);
    EXPECT_EQ(e.GetUSystemMono<Steering>(), nullptr);

    auto first = std::make_shared<ECS::UHPComponent>();
    auto second = std::make_shared<ECS::UHPComponent>();
    e.components = {first, second};
    EXPECT_EQ(e.GetComponent<ECS::UComponent>(), first);  // a derived type matches
    EXPECT_EQ(e.GetComponent<ECS::UHPComponent>(), first);
    e.systemList.push_back(std::make_shared<Mover>());
    EXPECT_NE(e.GetUSystem<ECS::USystem>(), nullptr);
    // Putting a system into the list does not initialise it.
    EXPECT_FALSE(e.systemList[0]->IsInit());

    auto* plain = engine::GameObject::Create("plain")->AddComponent<USystemMono>();
    auto* steering = engine::GameObject::Create("steering")->AddComponent<Steering>();
    // The plain system comes first on purpose: the lookup for Steering has to pass over it, while
    // the lookup for the base type stops at it.
    e.monoList = {plain, steering};
    EXPECT_EQ(e.GetUSystemMono<Steering>(), steering);
    EXPECT_EQ(e.GetUSystemMono<USystemMono>(), plain);
}

TEST_F(UEntityTest, DataRecordsByType) {
    auto* mb = engine::GameObject::Create("data")->AddComponent<BaseDataMB>();
    EXPECT_EQ(mb->GetData<ScoreData>(), nullptr);
    mb->data = std::make_shared<ScoreData>();
    EXPECT_NE(mb->GetData<ScoreData>(), nullptr);
    EXPECT_NE(mb->data->To<ScoreData>(), nullptr);
    // Asking for an unrelated type gives null, not a wrongly cast pointer.
    EXPECT_EQ(mb->data->To<ECS::UHPComponent>(), nullptr);
}

}  // namespace
}  // namespace Corvane
