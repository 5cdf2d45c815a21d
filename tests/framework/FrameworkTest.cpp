/*
 * Puts the event, debug, encryption and language registries back to their start state in one call
 * for the tests.
 */
#include "FrameworkTest.h"

#include "framework/core/EncryptionUtil.h"
#include "framework/core/EventMa.h"
#include "framework/core/Language.h"
#include "framework/core/QvDebug.h"

namespace Corvane::test {

void ResetFramework() {
    EventMa::ResetForTests();
    QvDebug::ResetForTests();
    EncryptionUtil::ResetForTests();
    Language::ResetForTests();
}

}  // namespace Corvane::test
