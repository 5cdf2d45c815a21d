#pragma once
// Loads engine scenes by name, announcing the start and the end of each
// load (StartLoadSceneArgs, EndLoadEndSceneArgs; one argument, the scene
// name), and maps six scene names to level numbers.

#include <cstdint>
#include <string>

#include "engine/core/Routine.h"
#include "framework/core/base/Singleton.h"

namespace Corvane {

class SceneMa : public Singleton<SceneMa> {
    friend class Singleton<SceneMa>;
    SceneMa() = default;

public:
    // Start it on a host, e.g. CoroutineTool::I()->StartCoroutine(SceneMa::I().LoadScene("scenes_02")).
    engine::Routine LoadScene(std::string sceneName);
    // The level of a table name; 0 with the error line "传入场景等级错误" otherwise.
    std::int32_t GetLevel(const std::string& sceneName) const;
    // The table's name for levels 0 to 5; empty with the error line "传入场景错误" otherwise.
    std::string GetSceneName(std::int32_t level) const;
    std::int32_t GetCurLevel() const;
    // Whether a loaded scene bears the name.
    static bool HasScene(const std::string& sceneName);
};

}  // namespace Corvane
