/*
 * Counts frames in Update and, once the interval has passed, turns the count into a rate that Draw
 * shows through an ImGui callback. The callback lives from OnEnable to OnDisable, while Start
 * opens the first measuring window.
 */
#include "framework/core/tools/debug/ShowFPSTool.h"

#include <fmt/format.h>
#include <imgui.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/imgui/ImGuiSystem.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(ShowFPSTool);

void ShowFPSTool::Fields(engine::FieldVisitor& v) {
    v.Field("f_UpdateInterval", f_UpdateInterval);
}

void ShowFPSTool::Start() {
    f_LastInterval = engine::Time::realtimeSinceStartup();
    i_Frames = 0;
}

void ShowFPSTool::Update() {
    ++i_Frames;
    const float now = engine::Time::realtimeSinceStartup();
    // The strict comparison also keeps the divisor above zero when the interval is 0. For example,
    // 31 frames in 0.52 seconds give 59.62.
    if (now > f_LastInterval + f_UpdateInterval) {
        f_Fps = static_cast<float>(i_Frames) / (now - f_LastInterval);
        i_Frames = 0;
        f_LastInterval = now;
    }
}

std::string ShowFPSTool::Text() const {
    return fmt::format("FPS:{:.2f}", f_Fps);
}

void ShowFPSTool::OnEnable() {
    // The callback captures this, so OnDisable has to remove it by the stored id before the
    // component goes away.
    callbackId_ = engine::Runtime::Get().GetSystem<engine::ImGuiSystem>().AddGuiCallback([this] { Draw(); });
}

void ShowFPSTool::OnDisable() {
    // Uses the lookup that can come back null, so disabling still works when there is no ImGui
    // system.
    if (auto* gui = engine::Runtime::Get().FindSystem<engine::ImGuiSystem>())
        gui->RemoveGuiCallback(callbackId_);
    callbackId_ = 0;
}

void ShowFPSTool::Draw() const {
    // A label in the screen rectangle x 0, y 100, 200 by 200 pixels from the top left.
    ImGui::SetNextWindowPos(ImVec2(0, 100), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(200, 200), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.0f);
    ImGui::Begin(
        "ShowFPSTool", nullptr,
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoSavedSettings);
    ImGui::TextUnformatted(Text().c_str());
    // ImGui requires End after every Begin, whatever Begin returned.
    ImGui::End();
}

}  // namespace Corvane
