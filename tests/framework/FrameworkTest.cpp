#include "FrameworkTest.h"

#include "framework/core/EncryptionUtil.h"
#include "framework/core/EventMa.h"
#include "framework/core/QvDebug.h"

namespace Corvane::test {

void ResetFramework() {
    EventMa::ResetForTests();
    QvDebug::ResetForTests();
    EncryptionUtil::ResetForTests();
}

}  // namespace Corvane::test
