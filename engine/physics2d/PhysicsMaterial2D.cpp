/*
 * Reads a material's friction and bounciness from JSON, giving null only when the file cannot be
 * opened or holds no JSON object.
 */
#include "engine/physics2d/PhysicsMaterial2D.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/AssetLoaders.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {

std::shared_ptr<PhysicsMaterial2D> PhysicsMaterial2D::Load(const std::string& path) {
    std::filesystem::path file = Paths::AssetsRoot() / path;
    // The suffix is appended, not swapped: "ice" becomes "ice.json".
    if (!std::filesystem::exists(file)) file += ".json";
    std::ifstream in(file);
    if (!in) {
        Log::Errorf("PhysicsMaterial2D: cannot open \"{}\"", path);
        return nullptr;
    }
    // With exceptions turned off, malformed text yields a discarded value, which the object check
    // below rejects.
    const auto j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) {
        Log::Errorf("PhysicsMaterial2D: \"{}\" is not a JSON object", path);
        return nullptr;
    }
    auto m = std::make_shared<PhysicsMaterial2D>();
    // A missing key silently keeps the default; a bad value logs an error and keeps it too.
    auto read = [&](const char* key, float& out) {
        if (!j.contains(key)) return;
        if (!j[key].is_number() || !std::isfinite(j[key].get<double>()))
            Log::Errorf("PhysicsMaterial2D: \"{}\" has a bad \"{}\"", path, key);
        else
            out = j[key].get<float>();
    };
    read("friction", m->friction);
    read("bounciness", m->bounciness);
    m->SetPath(path);
    m->SetName(std::filesystem::path(path).stem().string());
    return m;
}

}  // namespace engine
