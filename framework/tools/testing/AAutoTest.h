#pragma once
// Marks test code for the automated UI tester; it has no members.

namespace Corvane {

struct AAutoTest {};

}  // namespace Corvane
