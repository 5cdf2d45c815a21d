#include <gtest/gtest.h>

#include "FrameworkTest.h"
#include "framework/core/reflection/AssemblyTool.h"

// Records of modules declared in this order: one before the game module, the
// game module, one after it; "Shared" is a plain name in the framework's own
// module and in the game module.
namespace Corvane::test::early {
struct EarlyRow {
    void Fields(engine::FieldVisitor&) {}
};
CORVANE_MODULE_RECORD("EarlyModule", EarlyRow)
}  // namespace Corvane::test::early

namespace Corvane::test::game {
struct Shared {
    void Fields(engine::FieldVisitor&) {}
};
CORVANE_MODULE_RECORD(AssemblyTool::cacheAssemblyName, Shared)
}  // namespace Corvane::test::game

namespace Corvane::test::late {
struct LateRow {
    void Fields(engine::FieldVisitor&) {}
};
CORVANE_MODULE_RECORD("LateModule", LateRow)
}  // namespace Corvane::test::late

namespace Corvane::test::own {
struct Shared {
    void Fields(engine::FieldVisitor&) {}
};
CORVANE_RECORD(Shared)
}  // namespace Corvane::test::own

namespace Corvane::test {
namespace {

class AssemblyToolTest : public FrameworkTest {};

TEST_F(AssemblyToolTest, SearchesTheCachedGameModuleFirstOnceAScanPassedIt) {
    const RecordModule* gameModule = RecordRegistry::FindModule(AssemblyTool::cacheAssemblyName);
    ASSERT_TRUE(gameModule);
    EXPECT_EQ(AssemblyTool::cacheAssembly.load(), nullptr);
    EXPECT_EQ(AssemblyTool::SearchType("Shared"), &RecordOf<own::Shared>());  // the framework's own
    EXPECT_EQ(AssemblyTool::SearchType("EarlyRow"), &RecordOf<early::EarlyRow>());
    EXPECT_EQ(AssemblyTool::cacheAssembly.load(), nullptr);  // the scan stopped before the game module
    EXPECT_EQ(AssemblyTool::SearchType("NoSuchRow"), nullptr);
    EXPECT_EQ(AssemblyTool::cacheAssembly.load(), gameModule);  // passed on the way through every module

    EXPECT_EQ(AssemblyTool::SearchType("Shared"), &RecordOf<game::Shared>());
    EXPECT_EQ(AssemblyTool::SearchType("Corvane.test.own.Shared"), &RecordOf<own::Shared>());
    EXPECT_EQ(AssemblyTool::SearchType("LateRow"), &RecordOf<late::LateRow>());
}

TEST_F(AssemblyToolTest, ModulesKeepTheirDeclarationOrder) {
    std::vector<std::string> names;
    for (const RecordModule* m : RecordRegistry::Modules())
        if (m->Name().ends_with("Module") || m->Name() == AssemblyTool::cacheAssemblyName)
            names.push_back(m->Name());
    EXPECT_EQ(names,
              (std::vector<std::string>{"EarlyModule", AssemblyTool::cacheAssemblyName, "LateModule"}));
    EXPECT_EQ(RecordOf<late::LateRow>().Module(), "LateModule");
    EXPECT_EQ(RecordOf<own::Shared>().Module(), kFrameworkModule);
}

}  // namespace
}  // namespace Corvane::test
