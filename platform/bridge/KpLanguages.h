#pragma once
// The reward layer's text table: texts by key in twelve languages.

#include "platform/bridge/KpLanguagesData.h"
#include "platform/bridge/KpTable.h"

namespace Halvard {

using KpLanguages = KpTable<KpLanguagesData>;
extern template struct KpTable<KpLanguagesData>;

}  // namespace Halvard
