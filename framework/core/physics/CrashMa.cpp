#include "framework/core/physics/CrashMa.h"

namespace Corvane {

void CrashMa::OnCrash(const std::vector<engine::GameObject*>& /*objects*/) {}

void CrashMa::GetCrashParameter(ECrashType /*typeA*/, ECrashType /*typeB*/, engine::GameObject* /*a*/,
                                engine::GameObject* /*b*/) {}

}  // namespace Corvane
