/*
 * Loads scenes in a coroutine framed by a start and an end event, and translates between six fixed
 * scene names and their levels. LoadScene polls the active scene's name to learn that a load is
 * done; GetCurLevel feeds the same name to the level lookup. LevelMaMono listens for the end
 * event.
 */
#include "framework/core/base/SceneMa.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/core/base/BaseEventArgs.h"
#include "framework/core/base/EventMa.h"
#include "framework/core/text/DefineChar.h"

namespace Corvane {
namespace {

// A name's position is its level, so reordering changes GetLevel and GetSceneName together;
// scenes_system, the last, is level 5.
constexpr std::array<const char*, 6> kSceneNames = {DefineChar::scenes_01, DefineChar::scenes_02,
                                                    DefineChar::scenes_03, DefineChar::scenes_04,
                                                    DefineChar::scenes_05, DefineChar::scenes_system};

std::string ActiveSceneName() {
    return engine::Runtime::Get().scenes().GetActiveScene()->name();
}

}  // namespace

// The name is taken by value so that the coroutine owns it across the frames it waits.
engine::Routine SceneMa::LoadScene(std::string sceneName) {
    EventMa::Notify(StartLoadSceneArgs::EventId, sceneName);
    // A scene that is already active is not reloaded, yet listeners still get both events.
    if (ActiveSceneName() == sceneName) {
        EventMa::Notify(EndLoadEndSceneArgs::EventId, sceneName);
        co_return;
    }
    // Replaces the loaded scenes; a name that is no scene ends here, without the end event.
    if (!engine::Runtime::Get().scenes().LoadScene(sceneName, engine::LoadSceneMode::Single)) co_return;
    // Loads complete asynchronously: the end comes in a later frame.
    do {
        co_await engine::NextFrame{};
    } while (ActiveSceneName() != sceneName);
    EventMa::Notify(EndLoadEndSceneArgs::EventId, sceneName);
}

std::int32_t SceneMa::GetLevel(const std::string& sceneName) const {
    for (std::size_t i = 0; i < kSceneNames.size(); ++i)
        if (sceneName == kSceneNames[i]) return static_cast<std::int32_t>(i);
    engine::Log::Error("传入场景等级错误");
    // 0 is also the level of scenes_01, so only the error line tells an unknown name apart.
    return 0;
}

std::string SceneMa::GetSceneName(std::int32_t level) const {
    if (level < 0 || level >= static_cast<std::int32_t>(kSceneNames.size())) {
        engine::Log::Error("传入场景错误");
        return {};
    }
    return kSceneNames[static_cast<std::size_t>(level)];
}

// An active scene outside the table logs the error and counts as level 0.
std::int32_t SceneMa::GetCurLevel() const {
    return GetLevel(ActiveSceneName());
}

bool SceneMa::HasScene(const std::string& sceneName) {
    for (engine::Scene* s : engine::Runtime::Get().scenes().loadedScenes())
        if (s->name() == sceneName) return true;
    return false;
}

}  // namespace Corvane
