/*
 * Reads whole files in binary mode, so bytes arrive untranslated, and parses JSON from that text.
 */
#include "engine/core/Files.h"

#include <fstream>
#include <sstream>

namespace engine {

bool ReadFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

bool ReadJsonFile(const std::filesystem::path& file, nlohmann::json& out) {
    std::string text;
    if (!ReadFile(file, text)) return false;
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw.
    out = nlohmann::json::parse(text, nullptr, false);
    return !out.is_discarded();
}

}  // namespace engine
