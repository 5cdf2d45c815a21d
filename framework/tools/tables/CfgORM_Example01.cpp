#include "framework/tools/tables/CfgORM_Example01.h"

#include <fmt/format.h>
#include <imgui.h>

#include <chrono>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/imgui/ImGuiSystem.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(CfgORM_Example01);

void CfgORM_Example01::Start() {
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const double seconds = std::chrono::duration<double>(elapsed).count();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    line_ = fmt::format("Elapsed: {:.7f} s, {} ms", seconds, ms);
}

void CfgORM_Example01::OnEnable() {
    callbackId_ = engine::Runtime::Get().GetSystem<engine::ImGuiSystem>().AddGuiCallback([this] { OnGUI(); });
}

void CfgORM_Example01::OnDisable() {
    if (auto* gui = engine::Runtime::Get().FindSystem<engine::ImGuiSystem>())
        gui->RemoveGuiCallback(callbackId_);
    callbackId_ = 0;
}

void CfgORM_Example01::OnGUI() const {
    ImGui::Begin("CfgORM_Example01", nullptr,
                 ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize);
    ImGui::Dummy(ImVec2(0.0f, 20.0f));
    ImGui::BeginGroup();
    ImGui::TextUnformatted(line_.c_str());
    ImGui::Dummy(ImVec2(0.0f, 3.0f));
    ImGui::TextUnformatted(kSecondLine);
    ImGui::EndGroup();
    ImGui::End();
}

}  // namespace Corvane
