// The SDK test panel's window: its texts, fields and buttons, drawn each frame.

#include "game/debug/ADController.h"

#include <array>
#include <cstring>

#include <fmt/format.h>
#include <imgui.h>

namespace game {
namespace {

// A text field that reports the text when its editing ends.
void Field(const char* label, std::string& value, const std::function<void(const std::string&)>& ended,
           ImGuiInputTextFlags flags = 0) {
    std::array<char, 128> buffer{};
    std::strncpy(buffer.data(), value.c_str(), buffer.size() - 1);
    if (ImGui::InputText(label, buffer.data(), buffer.size(), flags)) value = buffer.data();
    if (ImGui::IsItemDeactivatedAfterEdit()) ended(value);
}

}  // namespace

void ADController::Draw() {
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(420, 700), ImGuiCond_FirstUseEver);
    ImGui::Begin("SDK test panel", nullptr, ImGuiWindowFlags_NoSavedSettings);
    ImGui::TextUnformatted(userIdText.empty() ? "not logged in" : userIdText.c_str());
    ImGui::Text("cash %s  coin %s  diamond %s", cashTxt.c_str(), coinTxt.c_str(), diamondTxt.c_str());
    if (AchievementEntrance) ImGui::TextUnformatted("achievement open");
    Field("offline interval", offlineInternal, [this](const std::string& v) { OfflineInternalEdited(v); });
    Field("product id", prdidInput, [this](const std::string& v) { PrdidEdited(v); });
    Field(
        "client version", versionInput, [this](const std::string& v) { VersionEdited(v); },
        ImGuiInputTextFlags_CharsDecimal);
    Field("country", countryInput, [this](const std::string& v) { CountryEdited(v); });
    if (bool on = debugToggle; ImGui::Checkbox("debug login", &on)) DebugToggled(on);
    if (bool on = newAccountToggle; ImGui::Checkbox("new account", &on)) NewAccountToggled(on);
    if (int index = languagesDropdown;
        ImGui::Combo("language", &index, kLanguageNames.data(), static_cast<int>(kLanguageNames.size())))
        LanguageChosen(index);
    for (const Operation& op : Operations())
        if (ImGui::Button(op.name)) (this->*op.run)();
    for (const std::int32_t index : {0, 1, kWithdrawPageIndex})
        if (ImGui::Button(fmt::format("Withdraw {}", index).c_str())) Withdraw(index);
    ImGui::End();
}

}  // namespace game
