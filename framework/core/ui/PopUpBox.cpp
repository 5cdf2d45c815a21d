/*
 * Writes both kinds of message to the log unchanged; nothing is shown on screen.
 */
#include "framework/core/ui/PopUpBox.h"

#include "engine/core/Log.h"

namespace Corvane {

void PopUpBox::Box(const std::string& msg) {
    engine::Log::Info(msg);
}

void PopUpBox::PopBox(const std::string& msg) {
    engine::Log::Info(msg);
}

}  // namespace Corvane
