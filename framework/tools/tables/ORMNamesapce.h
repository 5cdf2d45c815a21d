#pragma once
// The marker of the configuration-table tools' namespace; it has no members.

namespace Corvane {

class ORMNamesapce {};

}  // namespace Corvane
