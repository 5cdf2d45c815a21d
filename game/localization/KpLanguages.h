#pragma once
// The reward layer's text table: texts by key in twelve languages.

#include "game/localization/KpLanguagesData.h"
#include "game/localization/KpTable.h"

namespace game {

using KpLanguages = KpTable<KpLanguagesData>;
extern template struct KpTable<KpLanguagesData>;

}  // namespace game
