#pragma once
// List and attribute-row helpers for UI objects.

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class ScrollRect;
class Transform;
}  // namespace engine

namespace Corvane {

class UITool {
public:
    using RowRefresh = std::function<void(engine::GameObject* row, int index)>;

    // Makes `parent` hold at least `dataCount` rows: children are reused in
    // order, missing rows are copies of `row` (the first child when none).
    // Rows below `dataCount` are active, the others inactive; `refresh` is
    // called for every row. Surplus children stay.
    static void RefreshChild(int dataCount, engine::Transform* parent, const RowRefresh& refresh,
                             engine::GameObject* row = nullptr);
    // Fills the attribute row `index` of `propertyList` (children "Origin",
    // "Up", "ArrowImgUp", "ArrowImgDown") with a value and the next value
    // as percentages; `isMax` shows "满级" instead of the next value.
    static void RefreshProperty(const std::vector<engine::GameObject*>& propertyList, int index,
                                const std::string& attrName, float value, float nextValue, bool isMax);
    // Parents `ui` under `parent` at zero world position, identity world
    // rotation and unit local scale; nothing when it is already a direct child.
    static void AddChild(engine::GameObject* parent, engine::GameObject* ui);
    // Scrolls `scroll` horizontally so that child `index` of its content is
    // in the middle of the view, as far as the content's edges allow.
    static void DoCenterChild(engine::ScrollRect* scroll, int index);
};

}  // namespace Corvane
