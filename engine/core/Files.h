#pragma once
// Whole-file reads for the engine's loaders.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// False when the file cannot be opened.
bool ReadFile(const std::filesystem::path& file, std::string& out);
// False when the file cannot be read or is not JSON (`out` is then discarded).
bool ReadJsonFile(const std::filesystem::path& file, nlohmann::json& out);

}  // namespace engine
