#pragma once
// The widgets of a dialogue window, set in the scene: the speaker's head,
// the default option's button and text, and the texts of the other options.
// The window does nothing with them yet.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Corvane {

class UIDialog : public engine::Component {
    ENGINE_COMPONENT(UIDialog)
public:
    engine::Handle<engine::Image> mHead;
    engine::Handle<engine::Button> mDefulatClick;
    engine::Handle<engine::Text> mDefulatTx;
    std::vector<engine::Handle<engine::Text>> mSelectTx;

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace Corvane
