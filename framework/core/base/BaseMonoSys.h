#pragma once
// An empty base of the component family.

namespace Corvane {

class BaseMonoSys {};

}  // namespace Corvane
