#include "framework/core/text/FloatTimeCounter.h"

#include "engine/core/Time.h"

namespace Corvane {

void FloatTimeCounter::ResetCounter() {
    time = engine::Time::realtimeSinceStartup();
}

float FloatTimeCounter::GetPassTime() const {
    return engine::Time::realtimeSinceStartup() - time;
}

}  // namespace Corvane
