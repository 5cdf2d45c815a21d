/*
 * Holds one process-wide list of layer names in which the index is both id and draw rank, so an id
 * kept across SetLayers may come to name another layer.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}
}  // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const auto& n : names)
        if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
    // A list that names "Default" keeps it where it stands; otherwise it goes first, so {"Back"}
    // becomes Default 0, Back 1.
    if (std::find(out.begin(), out.end(), "Default") == out.end()) out.insert(out.begin(), "Default");
    Layers() = out;
}

int SortingLayer::NameToID(const std::string& name) {
    auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it != l.end()) return static_cast<int>(it - l.begin());
    // An empty name falls back to Default without the warning.
    if (!name.empty()) Log::Warningf("unknown sorting layer \"{}\"; using Default", name);
    return static_cast<int>(std::find(l.begin(), l.end(), "Default") - l.begin());
}

std::string SortingLayer::IDToName(int id) {
    auto& l = Layers();
    return id >= 0 && id < static_cast<int>(l.size()) ? l[static_cast<size_t>(id)] : std::string("Default");
}

int SortingLayer::GetLayerValueFromID(int id) {
    return id;
}

std::vector<std::string> SortingLayer::layers() {
    return Layers();
}

void SortingLayer::ResetForTests() {
    Layers() = {"Default"};
}

}  // namespace engine
