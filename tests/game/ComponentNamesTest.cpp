// Every component type linked into the game is registered under a name of
// its own, so a prefab naming it gets that type.

#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"

namespace {

TEST(ComponentNamesTest, EveryComponentOfTheGameHasItsOwnName) {
    EXPECT_TRUE(engine::ComponentRegistry::Clashes().empty())
        << "first clash: " << engine::ComponentRegistry::Clashes().front();
}

}  // namespace
