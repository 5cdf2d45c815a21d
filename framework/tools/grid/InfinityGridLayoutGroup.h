#pragma once
// Shows a long list of data items in a scroll view with the fixed set of
// cells the content object starts with. It sits on the content, beside a
// grid layout and a content-size fitter: once the grid has laid the cells
// out it switches both off and, as the view scrolls, moves the row (or
// column) of cells that has left the view to the other end and asks the
// owner (onUpdateBack) to fill them. A fixed column count makes a vertical
// list; any other constraint a horizontal one.

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"

namespace engine {
class ContentSizeFitter;
class GameObject;
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Corvane::UI {

class InfinityGridLayoutGroup : public engine::Component {
    ENGINE_COMPONENT(InfinityGridLayoutGroup)
public:
    using UpdateChildrenCallbackDelegate = std::function<void(int index, engine::GameObject* cell)>;

    void Fields(engine::FieldVisitor& v) override;

    // Sets the item count and, when the content is active, lays the cells
    // out again from item 0 on the next frame.
    void Init(int count);
    // One scroll step: recycles at most one row (or column).
    void UpdateChildren();
    // For owners that wire the scroll view's event themselves.
    void ScrollCallback(engine::Vector2 data);

    int minAmount = 0;                            // fewer children: no recycling
    UpdateChildrenCallbackDelegate onUpdateBack;  // fills a cell with an item
    int amount = 0;                               // data items

    engine::Handle<engine::RectTransform> rectTransform;
    engine::Handle<engine::GridLayoutGroup> layoutGroup;
    engine::Handle<engine::ContentSizeFitter> contentSizeFitter;
    engine::Handle<engine::ScrollRect> scrollRect;

    std::vector<engine::Handle<engine::RectTransform>> children;  // sibling order
    engine::Vector2 startPosition{0.0f};                          // content position at the last step
    int realIndex = -1;                                           // item of the last cell; runs past the end
    bool hasInit = false;

    engine::Vector2 gridLayoutPos{0.0f};
    engine::Vector2 gridLayoutSize{0.0f};
    // Per cell (by instance id), recorded at the first initialisation.
    std::unordered_map<std::uint64_t, engine::Vector2> childsAnchoredPos;
    std::unordered_map<std::uint64_t, int> childsSiblingIndex;

private:
    engine::Routine InitChildren();
    bool FirstInit();
    void RestoreLayout();
    void ReadChildren();
    void VerticalStep(const engine::Vector2& p);
    void HorizontalStep(const engine::Vector2& p);
    // Fills the cell with realIndex or switches it off past the last item.
    void FillNext(engine::RectTransform* cell);
};

}  // namespace Corvane::UI
