#pragma once
// A marker component, without members or behaviour; nothing reads it.

#include "engine/core/Component.h"

namespace Corvane {

class MonoAutoQuote : public engine::Component {
    ENGINE_COMPONENT(MonoAutoQuote)
};

}  // namespace Corvane
