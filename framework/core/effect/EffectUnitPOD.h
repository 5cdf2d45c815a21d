#pragma once
// The configuration of an effect unit (reserved: no settings yet).

namespace Corvane {

struct EffectUnitPOD {};

}  // namespace Corvane
