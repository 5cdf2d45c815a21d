#pragma once
// The sandbox's gesture picker: number keys 1..9 and 0 choose the first ten
// gesture kinds of a slicing controller, Shift with 1..5 the last five, Tab
// the next one; the chosen kind's name is shown in a text.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "slicing/gestures/Dezera2RController.h"
#include "slicing/gestures/SliceTypeTable.h"

namespace engine {
class Text;
}

namespace game_app {

class GestureSwitcher : public engine::Component {
    ENGINE_COMPONENT(GestureSwitcher)
public:
    engine::Handle<slicing::Dezera2RController> controller;
    engine::Handle<engine::Text> label;

    static constexpr int kindCount = static_cast<int>(slicing::sliceTypeTable.size());
    // The kind a number key (0..9) picks, with or without Shift; -1 for none.
    static int KindForKey(int digit, bool shift);

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void Select(int kind);

private:
    void ShowName();
};

}  // namespace game_app
