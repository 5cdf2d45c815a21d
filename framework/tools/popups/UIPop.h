#pragma once
// The popup screen: every UIPopTextArgs event raised while it is enabled
// queues a message, and the queue is shown one message at most every 0.4 s
// (real time), each on a pooled UIPopText node, unless loading is showing.

#include <any>
#include <memory>
#include <optional>
#include <queue>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/core/base/BaseEventArgs.h"
#include "framework/core/text/FloatTimeCounter.h"
#include "framework/core/ui/BaseUI.h"
#include "framework/tools/popups/PopText.h"

namespace engine {
class Canvas;
}

namespace Corvane {

class UIPopText;

class UIPop : public BaseUI {
    ENGINE_COMPONENT(UIPop)
public:
    static constexpr float kSpacing = 0.4f;  // seconds between two messages
    static constexpr int kSortingOrder = 8000;

    void Fields(engine::FieldVisitor& v) override;
    bool OnInit(std::any arg) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Queues the event's message and brings the screen to the front.
    void Show(std::shared_ptr<UIPopTextArgs> args);
    void OnLoadingShow(bool state) { isShowLoading = state; }
    // Hides the node and keeps it for the next message.
    static void ReuseNode(UIPopText* node);

    engine::Handle<UIPopText> mNode;  // template
    std::queue<PopText> mQueue;
    std::optional<FloatTimeCounter> mTimeCounter;
    engine::Handle<engine::Canvas> layerControl;
    bool isShowLoading = false;
    // Idle nodes of every popup screen.
    static inline std::vector<engine::Handle<UIPopText>> mNodeList;

private:
    UIPopText* TakeNode();
};

}  // namespace Corvane
