/*
 * Keeps a static table of items and draws it as one undecorated, transparent window in the
 * top-left corner. Callers fill the table through the static methods; while a component is
 * enabled, Draw runs as a GUI callback, reads each item's parameter and writes the widget's result
 * back into it. Items appear in ascending id order, because the table is an ordered map. Disabling
 * the component stops the drawing but leaves the table as it is.
 */
#include "framework/core/ui/QvGUITools.h"

#include <array>
#include <cstring>
#include <string>

#include <fmt/format.h>
#include <imgui.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/imgui/ImGuiSystem.h"
#include "engine/math/Math.h"
#include "framework/core/reflection/TypeNameTool.h"

namespace Corvane {
namespace {

// Whether the value is a plain value (a number, vector or bool), not a text.
bool IsPlain(const std::any& v) {
    // The stored type must match exactly: a short or an unsigned long does not count as plain.
    const auto& t = v.type();
    return t == typeid(int) || t == typeid(float) || t == typeid(double) || t == typeid(bool) ||
           t == typeid(long) || t == typeid(long long) || t == typeid(unsigned) ||
           t == typeid(engine::Vector2) || t == typeid(engine::Vector3);
}

}  // namespace

ENGINE_REGISTER_COMPONENT(QvGUITools);

void QvGUITools::ShowUI(std::int32_t id, GUIType type, std::any o) {
    // Indexing creates the item when the id is new.
    GUIUIBase& item = dic[id];
    item.type = type;
    item.parameter = std::move(o);
}

std::int32_t QvGUITools::AddUI(GUIType type, std::any o) {
    // Counting up before storing makes 1 the first id when Count starts at 0.
    ++Count;
    dic[Count] = GUIUIBase{type, std::move(o)};
    return Count;
}

std::any QvGUITools::GetParameter(std::int32_t id, bool reset) {
    GUIUIBase& item = dic.at(id);
    // Copied before the reset, so the caller still receives the value.
    std::any value = item.parameter;
    if (reset) item.parameter.reset();
    return value;
}

void QvGUITools::SetParameter(std::int32_t id, std::any o) {
    // Unlike ShowUI, this throws std::out_of_range for an unknown id instead of adding an item.
    dic.at(id).parameter = std::move(o);
}

std::string QvGUITools::Text(const std::any& v) {
    if (!v.has_value()) return {};
    // The pointer form of any_cast gives null on another type instead of throwing, so the tests
    // can run in turn until one fits. A float 1.5 becomes "1.5", a Vector2 of 1 and 2 becomes
    // "(1.00, 2.00)", and a type not listed falls through to its short name.
    if (const auto* s = std::any_cast<std::string>(&v)) return *s;
    if (const auto* s = std::any_cast<const char*>(&v)) return *s ? *s : "";
    if (const auto* x = std::any_cast<int>(&v)) return std::to_string(*x);
    if (const auto* x = std::any_cast<long>(&v)) return std::to_string(*x);
    if (const auto* x = std::any_cast<long long>(&v)) return std::to_string(*x);
    if (const auto* x = std::any_cast<unsigned>(&v)) return std::to_string(*x);
    if (const auto* x = std::any_cast<float>(&v)) return fmt::format("{}", *x);
    if (const auto* x = std::any_cast<double>(&v)) return fmt::format("{}", *x);
    if (const auto* x = std::any_cast<bool>(&v)) return *x ? "True" : "False";
    if (const auto* x = std::any_cast<engine::Vector2>(&v))
        return fmt::format("({:.2f}, {:.2f})", x->x, x->y);
    if (const auto* x = std::any_cast<engine::Vector3>(&v))
        return fmt::format("({:.2f}, {:.2f}, {:.2f})", x->x, x->y, x->z);
    return TypeNameTool::ShortName(v.type());
}

void QvGUITools::OnEnable() {
    callbackId_ = engine::Runtime::Get().GetSystem<engine::ImGuiSystem>().AddGuiCallback(&QvGUITools::Draw);
}

void QvGUITools::OnDisable() {
    // The lookup may find no GUI system, in which case there is nothing to unregister.
    if (auto* gui = engine::Runtime::Get().FindSystem<engine::ImGuiSystem>())
        gui->RemoveGuiCallback(callbackId_);
    callbackId_ = 0;
}

void QvGUITools::Draw() {
    // Leaves before Begin, so an empty table opens no window and needs no End.
    if (dic.empty()) return;
    ImGui::SetNextWindowPos(ImVec2(0, 0), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.0f);
    ImGui::Begin(
        "QvGUITools", nullptr,
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings);
    for (auto& [id, item] : dic) {
        // Every text field uses the label "##field"; the item id on the stack is what tells them
        // apart for focus and editing.
        ImGui::PushID(id);
        switch (item.type) {
            case GUIType::TextField: {
                std::array<char, 256> buffer{};
                const std::string text = Text(item.parameter);
                // Copies at most 255 bytes; the zeroed buffer supplies the terminator that strncpy
                // omits for longer texts.
                std::strncpy(buffer.data(), text.c_str(), buffer.size() - 1);
                ImGui::SetNextItemWidth(200.0f);
                ImGui::InputText("##field", buffer.data(), buffer.size());
                // From the first draw on the value is a std::string, so a field set to the int 5
                // reads back as the text "5".
                item.parameter = std::string(buffer.data());
                break;
            }
            case GUIType::Label:
                // With a 13-pixel font the scale is 20 / 13, about 1.54, which gives 20-pixel
                // text.
                if (IsPlain(item.parameter)) {
                    // A larger black label for plain values.
                    ImGui::SetWindowFontScale(20.0f / ImGui::GetFontSize());
                    ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(0, 0, 0, 255));
                    ImGui::TextUnformatted(Text(item.parameter).c_str());
                    ImGui::PopStyleColor();
                    // The scale belongs to the window, so without this the items after it would be
                    // enlarged too.
                    ImGui::SetWindowFontScale(1.0f);
                } else {
                    ImGui::TextUnformatted(Text(item.parameter).c_str());
                }
                break;
            case GUIType::Button: {
                const bool pressed = ImGui::Button(Text(item.parameter).c_str());
                item.parameter = pressed;
                break;
            }
        }
        ImGui::PopID();
    }
    ImGui::End();
}

}  // namespace Corvane
