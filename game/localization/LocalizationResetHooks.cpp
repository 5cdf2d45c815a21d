// Puts the game's text table and language state back at their start when
// the engine resets.

#include "engine/core/Runtime.h"
#include "game/localization/CsvTable.h"
#include "game/localization/Localization.h"
#include "game/localization/langs.h"

namespace game {
namespace {

void ResetLocalization() {
    CsvTable::ResetForTests();
    langs::ResetForTests();
    Localization::ResetForTests();
}

const bool registered = engine::Runtime::AddResetHook(&ResetLocalization);

}  // namespace
}  // namespace game
