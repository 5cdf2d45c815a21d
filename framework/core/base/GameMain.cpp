/*
 * Tells the bus that the game has started, setting isInit first so handlers find it true.
 */
#include "framework/core/base/GameMain.h"

#include "engine/core/ComponentRegistry.h"
#include "framework/core/base/BaseEventArgs.h"
#include "framework/core/base/EventMa.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(GameMain);

void GameMain::Start() {
    isInit = true;
    EventMa::Notify(GameInitArgs::EventId);
}

}  // namespace Corvane
