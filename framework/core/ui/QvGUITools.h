#pragma once
// The on-screen debug overlay: a process-wide table of labels, text fields
// and buttons, drawn with the engine's immediate-mode GUI each frame while
// a QvGUITools component is in the scene. The owner of a button reads
// whether it was pressed with GetParameter.

#include <any>
#include <cstdint>
#include <map>

#include "engine/core/Component.h"

namespace Corvane {

enum class GUIType : std::int32_t { TextField = 0, Label = 1, Button = 2 };

class QvGUITools : public engine::Component {
    ENGINE_COMPONENT(QvGUITools)
public:
    struct GUIUIBase {
        GUIType type = GUIType::Label;
        // A text, a number, a vector, a bool, or none.
        std::any parameter;
    };

    // Adds the item, or replaces the type and value of the one under id.
    static void ShowUI(std::int32_t id, GUIType type, std::any o);
    // A label.
    static void ShowUI(std::int32_t id, std::any o) { ShowUI(id, GUIType::Label, std::move(o)); }
    // Adds 1 to Count and stores the item under it.
    static std::int32_t AddUI(GUIType type, std::any o);
    // Returns Count, then adds 1 to it.
    static std::int32_t GetId() { return Count++; }
    static void RemoveUI(std::int32_t id) { dic.erase(id); }
    // The item's value (with reset, none is left in its place); an id not
    // in the table throws std::out_of_range.
    static std::any GetParameter(std::int32_t id, bool reset = false);
    static void SetParameter(std::int32_t id, std::any o);

    // The text a label shows for a value.
    static std::string Text(const std::any& value);

    void OnEnable() override;
    void OnDisable() override;

    static inline std::map<std::int32_t, GUIUIBase> dic;
    static inline std::int32_t Count = 0;

private:
    static void Draw();
    int callbackId_ = 0;
};

}  // namespace Corvane
