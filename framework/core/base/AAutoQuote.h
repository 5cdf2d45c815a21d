#pragma once
// A marker for classes, without members or behaviour; nothing reads it.

namespace Corvane {

struct AAutoQuote {};

}  // namespace Corvane
