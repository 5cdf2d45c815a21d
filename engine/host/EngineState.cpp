/*
 * Resets the engine's process-wide registries in one function, which a static initialiser hooks
 * into the Runtime's reset.
 */
#include "engine/host/EngineState.h"

#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/render/SortingLayer.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/FontFaces.h"

namespace engine {
namespace {
// The constant exists for its initialiser, which registers the hook during static initialisation.
const bool registered = Runtime::AddResetHook(&ResetRegistries, ResetStage::Engine);
}  // namespace

void ResetRegistries() {
    PlayerPrefs::Close();
    FontFaces::CloseAll();
    Resources::ClearCache();
    LayerMask::ResetNames();
    SortingLayer::ResetForTests();
    Haptics::ResetForTests();
}

}  // namespace engine
