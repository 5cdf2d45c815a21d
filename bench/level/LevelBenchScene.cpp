/*
 * Sets up the engine and scene that the level benchmarks share and holds their measuring tools.
 * StartEngine comes first, since StartGameScene makes its objects in the running engine; AddShape
 * then copies the crate and the hexagon kept in the GameScene that StartGameScene returns. TimeOf
 * and ReportGoal serve the timed runs, Counted and PrintState the counted runs that BenchMain
 * picks, and Frame serves both. The folder of asset links is made once per process and outlives
 * each engine, while the raw pointers in a GameScene own nothing and belong to one engine start.
 */
#include "bench/level/LevelBenchScene.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include <time.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include "bench/support/BenchRun.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TrailRenderer.h"
#include "framework/core/resources/ResourcesMa.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelInfo.h"
#include "game/flow/LevelManager.h"
#include "game/flow/MouseSlice.h"
#include "game/flow/TrackPoly.h"
#include "game/scene/GameLinks.h"
#include "slicing/object/Dezera2R.h"

namespace level_bench {

namespace {

constexpr const char* kCrateName = "Crate";
// Shared by the camera and the knife, so both start on the same plane; the shapes lie at z = 0.
constexpr float kCameraDepth = -10.0f;
// The benchmarks' own level 2 holds the hexagon, 2 units across at scale 1.
constexpr const char* kHexagonLevel = "levels/Level2";
constexpr const char* kHexagonPath = "Hexagon";
constexpr float kHexagonAcross = 2.0f;

// The game's assets with the benchmarks' own levels in place of the game's,
// so new or changed levels never change what is measured: a folder of links
// to the game's asset folders, `levels` linked to bench/level/levels. Removed
// when the process ends.
class BenchAssets {
public:
    BenchAssets() {
        const std::filesystem::path game = std::filesystem::path(SLICE_SOURCE_DIR) / "assets";
        std::random_device rd;
        // The process id keeps benchmarks running side by side apart; the random number covers an
        // id that is used again while an old folder is still there.
        root_ = std::filesystem::temp_directory_path() /
                ("slice-bench-assets-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        std::error_code ec;
        // With an error code the call reports instead of throwing. A failure is logged and
        // construction goes on, so the links below then fail and are logged one by one.
        if (std::filesystem::create_directories(root_, ec); ec)
            engine::Log::Errorf("no folder for the benchmarks' assets at {}: {}", root_.string(),
                                ec.message());
        // Each failure named: a later link that works must not hide it.
        const auto link = [this](const std::filesystem::path& target, const std::filesystem::path& name) {
            std::error_code linkError;
            std::filesystem::create_directory_symlink(target, root_ / name, linkError);
            if (linkError)
                engine::Log::Errorf("the benchmarks' assets lack {}: {}", name.string(), linkError.message());
        };
        // `levels` is left out because its name is needed for the last link: creating a link over
        // an existing name fails. If the folder cannot be opened, the iterator starts at its end,
        // the loop body never runs and `ec` holds the reason.
        for (const auto& entry : std::filesystem::directory_iterator(game, ec))
            if (entry.path().filename() != "levels") link(entry.path(), entry.path().filename());
        if (ec)
            engine::Log::Errorf("the game's assets at {} cannot be listed: {}", game.string(), ec.message());
        link(std::filesystem::path(SLICE_SOURCE_DIR) / "bench/level/levels", "levels");
    }
    ~BenchAssets() {
        std::error_code ec;
        // remove_all deletes symbolic links without following them, so the game's own asset
        // folders stay untouched. The error code keeps the destructor from throwing.
        std::filesystem::remove_all(root_, ec);
    }
    // A copy would delete the folder in its destructor while the first object still served it.
    BenchAssets(const BenchAssets&) = delete;
    BenchAssets& operator=(const BenchAssets&) = delete;
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

const std::filesystem::path& BenchAssetsRoot() {
    // Built on the first call and kept until the process exits normally, so the many engine starts
    // of one run share one folder.
    static const BenchAssets assets;
    return assets.root();
}

// The JSON of level 2's hexagon as a prefab of its own; null (logged) when
// level 2 has none.
std::shared_ptr<engine::Prefab> HexagonPrefab() {
    // Looks two levels deep: the children of the level, then the children of its shapes container.
    // A missing key falls back to an empty array or name, so an unexpected layout ends in the
    // error below, as does a level that did not load.
    const auto level = engine::Resources::Load<engine::Prefab>(kHexagonLevel);
    if (level)
        for (const nlohmann::json& child : level->json().value("children", nlohmann::json::array()))
            if (child.value("name", "") == game::LevelInfo::kShapesName)
                for (const nlohmann::json& shape : child.value("children", nlohmann::json::array()))
                    if (shape.value("name", "") == kHexagonPath)
                        return std::make_shared<engine::Prefab>(shape);
    engine::Log::Errorf("{} has no {}", kHexagonLevel, kHexagonPath);
    return nullptr;
}

// The track beside the grinder: the level templates have none yet.
void AddTrack(engine::GameObject& level) {
    engine::GameObject* track = engine::GameObject::Create("Track");
    track->transform()->SetParent(level.transform(), false);
    track->transform()->SetPosition({3.2f, -4.4f, 0.0f});
    track->AddComponent<engine::BoxCollider2D>()->SetSize({3.0f, 0.3f});
    track->AddComponent<game::TrackPoly>();
}

}  // namespace

std::unique_ptr<engine::Host> StartEngine() {
    engine::Paths::SetAssetsRoot(BenchAssetsRoot());
    engine::HostOptions options;
    options.headless = true;
    // Warnings and errors only: the engine's information lines would bury
    // the results. The engine's reset drops the listener.
    engine::Log::SetConsoleOutput(false);
    // Added anew on each start because the reset drops it. Writing to stderr keeps these lines out
    // of the state lines that PrintState sends to stdout.
    engine::Log::AddListener([](engine::LogType type, const std::string& text) {
        if (type != engine::LogType::Info) std::fprintf(stderr, "%s\n", text.c_str());
    });
    auto host = std::make_unique<engine::Host>(options);
    if (!host->Init()) {
        engine::Log::Error("the engine did not start");
        return nullptr;
    }
    return host;
}

GameScene StartGameScene() {
    GameScene scene;
    // The game's sounds (the grinder's among them) load as the game loads them.
    Corvane::ResourcesMa::loadType = Corvane::ELoadType::Resource;
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0.0f, 0.0f, kCameraDepth});
    camera->AddComponent<engine::Camera>();
    engine::GameObject::Create(game::LevelManager::kLevelRootName);

    scene.controller = engine::GameObject::Create("GameController")->AddComponent<game::GameController>();
    engine::GameObject* knife = engine::GameObject::Create("Knife");
    knife->transform()->SetPosition({0.0f, 0.0f, kCameraDepth});
    knife->AddComponent<engine::TrailRenderer>();
    scene.knife = knife->AddComponent<game::MouseSlice>();
    // Both components must exist by now, and the level starts only after they are linked.
    game::LinkKnifeAndController();

    game::LevelManager& levels = game::LevelManager::I();
    levels.guideShown = true;  // no guide screen in these scenes
    levels.StartLevel(1);
    // The list can hold an empty handle, so its first entry is tested as well as its size.
    if (levels.levelObjects.empty() || !levels.levelObjects.front()) {
        engine::Log::Error("level 1 was not placed");
        return scene;
    }
    scene.level = levels.levelObjects.front().get();
    scene.shapes = scene.level->transform()->Find(game::LevelInfo::kShapesName);
    if (engine::Transform* crate = scene.shapes ? scene.shapes->Find(kCrateName) : nullptr)
        scene.crate = crate->gameObject();
    scene.hexagon = HexagonPrefab();
    if (!scene.crate || !scene.hexagon) {
        engine::Log::Error("level 1 has no crate, or level 2 no hexagon");
        // Callers test only `level`, so clearing it marks the whole scene as failed even though
        // the level itself was placed.
        scene.level = nullptr;
        return scene;
    }
    AddTrack(*scene.level);
    return scene;
}

// Needs a scene whose `level` is set, as the crate and hexagon are used without a check. Position,
// scale and angle are set after the copy is made, replacing whatever the copy brought along;
// `degrees` turns it about z. Gives null when no copy was made.
engine::GameObject* AddShape(const GameScene& scene, ShapeKind kind, const engine::Vector2& at, float size,
                             float degrees) {
    engine::GameObject* shape = nullptr;
    float scale = size;
    if (kind == ShapeKind::Crate) {
        shape = engine::GameObject::Instantiate(scene.crate, scene.shapes);
    } else {
        shape = scene.hexagon->Instantiate(scene.shapes);
        // The crate takes `size` as its scale directly, but the hexagon is 2 units across at scale
        // 1: a size of 0.9 gives a scale of 0.45.
        scale = size / kHexagonAcross;
    }
    if (!shape) return nullptr;
    shape->transform()->SetPosition({at.x, at.y, 0.0f});
    shape->transform()->SetLocalScale({scale, scale, 1.0f});
    shape->transform()->SetEulerAngles({0.0f, 0.0f, degrees});
    return shape;
}

engine::Vector2 ToScreen(const engine::Vector2& world) {
    const engine::Camera* camera = engine::Camera::main();
    // Without a main camera the world point comes back unchanged.
    if (!camera) return world;
    const engine::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
    return {screen.x, screen.y};
}

Seconds TimeOf(const std::function<void()>& work) {
    const auto cpuNow = [] {
        timespec t{};
        // Counts the calling thread only: work done on other threads shows in the wall time but
        // not here.
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
    };
    const double cpu = cpuNow();
    const auto wall = std::chrono::steady_clock::now();
    work();
    // Braces evaluate left to right, so the wall clock is read before the CPU clock. With the
    // opposite order at the start, the wall span lies inside the CPU span and leaves out the cost
    // of the CPU clock calls.
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count(), cpuNow() - cpu};
}

void Frame(bool draw) {
    engine::Runtime::Get().Step(kFrame);
    // Must follow the step, which records the frame whose pixels are drawn here.
    if (draw) engine::Runtime::Get().GetSystem<engine::RenderSystem>().device()->Rasterize();
}

void ReportGoal(benchmark::State& state, const std::string& name, const Seconds& total, double goalSeconds) {
    // No iterations means no counters, which also avoids dividing by zero.
    if (state.iterations() == 0) return;
    const double n = static_cast<double>(state.iterations());
    // 40 iterations taking 0.12 s in all have a mean of 0.003 s; over a goal of 0.004 s the
    // counter is 0.75.
    state.counters[name + "/goal"] = total.wall / n / goalSeconds;
    state.counters[name + "/goal cpu"] = total.cpu / n / goalSeconds;
}

int BenchMain(int argc, char** argv, const std::function<int()>& countOnce) {
    for (int i = 1; i < argc; ++i) {
        // The flag may stand anywhere among the arguments; once found, the others after it are
        // ignored and no benchmark runs.
        if (std::strcmp(argv[i], "--count-once") != 0) continue;
        if (!RUNNING_ON_VALGRIND)
            engine::Log::Warning("--count-once outside valgrind: the work runs, nothing is counted");
        return countOnce();
    }
    return bench::RunBenchmarks(argc, argv);
}

void Counted(const char* dump, const std::function<void()>& work) {
    // Zeroing first drops anything counted earlier, and stopping before the dump limits the
    // figures to `work`. Two calls in a row thus give two separate dumps.
    CALLGRIND_ZERO_STATS;
    CALLGRIND_START_INSTRUMENTATION;
    work();
    CALLGRIND_STOP_INSTRUMENTATION;
    CALLGRIND_DUMP_STATS_AT(dump);
}

void PrintState(const char* label) {
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    auto add = [&hash](const void* data, std::size_t bytes) {
        for (std::size_t i = 0; i < bytes; ++i) {
            hash ^= static_cast<const unsigned char*>(data)[i];
            hash *= 1099511628211ull;
        }
    };
    int pieces = 0;
    // Pieces are hashed in list order, so the same poses in another order give another hash. Raw
    // bytes go in without rounding, so even a difference in the last bit of a float counts.
    for (const auto& handle : slicing::Dezera2R::GetList()) {
        const slicing::Dezera2R* piece = slicing::Dezera2R::Live(handle);
        // Handles without a live piece are neither counted nor hashed.
        if (!piece) continue;
        ++pieces;
        const engine::Vector3 at = piece->transform()->position();
        const engine::Quaternion turn = piece->transform()->rotation();
        const int layer = piece->gameObject()->layer();
        add(&at, sizeof at);
        add(&turn, sizeof turn);
        add(&layer, sizeof layer);
    }
    std::printf("%s: %d pieces, state %016llx\n", label, pieces, static_cast<unsigned long long>(hash));
}

// Only picks the path and hands it to the engine's paths; the folder is not created here. Make
// this object before the engine starts, and let it outlive the host, as the benchmarks do by
// declaring it first.
TempUserData::TempUserData() {
    std::random_device rd;
    dir_ = (std::filesystem::temp_directory_path() /
            ("slice-bench-" + std::to_string(::getpid()) + "-" + std::to_string(rd())))
               .string();
    engine::Paths::SetUserDataDir(dir_);
}

TempUserData::~TempUserData() {
    // The path is taken back before the folder goes, so it no longer points at a deleted place.
    engine::Paths::SetUserDataDir({});
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

}  // namespace level_bench
