/*
 * Holds the game server connection in a static slot filled on first use; its disconnect report
 * logs one line in place of the base's.
 */
#include "framework/core/net/Connection_GS.h"

#include "framework/core/tools/debug/QvDebug.h"

namespace Corvane {
namespace {

NetWorkPtr<Connection_GS>& Slot() {
    static NetWorkPtr<Connection_GS> instance;
    return instance;
}

}  // namespace

Connection_GS& Connection_GS::Instance() {
    if (!Slot()) Slot() = MakeNetWork<Connection_GS>();
    return *Slot();
}

void Connection_GS::ResetForTests() {
    Slot().reset();
}

void Connection_GS::OnDisconnected(Connector&) {
    QvDebug::Log("Connection_GS 断开链接");
}

}  // namespace Corvane
