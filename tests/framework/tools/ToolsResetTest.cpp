// The engine's reset puts every process-wide value of the tool set back.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/tools/downloads/ABVersion.h"
#include "framework/tools/downloads/DownMaMono.h"
#include "framework/tools/popups/UIPop.h"
#include "framework/tools/popups/UIPopText.h"
#include "framework/tools/tables/CfgMa.h"
#include "framework/tools/tables/ExcelHelper.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ResetChecks.h"

namespace Corvane::test {
namespace {

class ToolsResetTest : public test_support::EngineTest {};

TEST_F(ToolsResetTest, EngineResetPutsEveryToolValueBack) {
    test_support::ExpectResetRestores({
        {"version lines", [] { ABVersion::versionLines = {"a:b:2048"}; },
         [] { return ABVersion::versionLines.empty(); }},
        {"bundle names", [] { ABVersion::abNameList = std::vector<std::string>{"ui"}; },
         [] { return !ABVersion::abNameList.has_value(); }},
        {"pop time", [] { UIPopText::popTime = 3.0f; }, [] { return UIPopText::popTime == 1.0f; }},
        {"bullet time", [] { UIPopText::bulletTime = 2.0f; }, [] { return UIPopText::bulletTime == 8.0f; }},
        {"popup nodes",
         [] {
             auto* node = engine::GameObject::Create("node")->AddComponent<UIPopText>();
             UIPop::mNodeList.emplace_back(node);
         },
         [] { return UIPop::mNodeList.empty(); }},
        {"table mode", [] { CfgMa::isReadByte = true; }, [] { return !CfgMa::isReadByte; }},
        {"sheet header row", [] { ExcelHelper::fieldRow = 4; }, [] { return ExcelHelper::fieldRow == 1; }},
        {"download server", [] { DownMaMono::serverUrl = "http://127.0.0.1:1/x"; },
         [] { return DownMaMono::serverUrl == "http://127.0.0.1:8080/server.txt"; }},
    });
}

}  // namespace
}  // namespace Corvane::test
