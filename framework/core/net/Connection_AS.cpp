/*
 * Keeps the one account server connection in a function-local static, and logs each connection
 * report before the base handler logs it too.
 */
#include "framework/core/net/Connection_AS.h"

#include "framework/core/tools/debug/QvDebug.h"

namespace Corvane {
namespace {

NetWorkPtr<Connection_AS>& Slot() {
    static NetWorkPtr<Connection_AS> instance;
    return instance;
}

}  // namespace

Connection_AS& Connection_AS::Instance() {
    if (!Slot()) Slot() = MakeNetWork<Connection_AS>();
    return *Slot();
}

// Destroying the instance stops it through NetWorkDeleter; references from Instance dangle
// afterwards, and the next Instance call makes a new one.
void Connection_AS::ResetForTests() {
    Slot().reset();
}

void Connection_AS::OnConnected(Connector& sender) {
    QvDebug::Log("连接账号服务器成功");
    NetWork::OnConnected(sender);
}

void Connection_AS::OnConnectFailed(Connector& sender) {
    QvDebug::Log("连接账号服务器失败");
    NetWork::OnConnectFailed(sender);
}

void Connection_AS::OnDisconnected(Connector& sender) {
    QvDebug::Log("断开账号服务器");
    NetWork::OnDisconnected(sender);
}

}  // namespace Corvane
