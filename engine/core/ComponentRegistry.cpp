/*
 * Keeps one factory per component type name and creates components from it on request. Names that
 * were registered again are collected in a separate list, so a clash can be inspected after
 * start-up as well as read in the log.
 */
#include "engine/core/ComponentRegistry.h"

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::map<std::string, ComponentRegistry::Factory>& Factories() {
    // A function-local static, ready even when registrations run during static initialization.
    static std::map<std::string, ComponentRegistry::Factory> m;
    return m;
}
std::vector<std::string>& ClashList() {
    static std::vector<std::string> names;
    return names;
}
}  // namespace

void ComponentRegistry::Register(const std::string& typeName, Factory factory) {
    // try_emplace leaves an existing entry alone, and its second value is true only for a new
    // name.
    if (Factories().try_emplace(typeName, std::move(factory)).second) return;
    // Two types under one name: data naming it would get either one,
    // depending on which library loaded last.
    ClashList().push_back(typeName);
    Log::Errorf("component name \"{}\" is registered twice; the first registration stands", typeName);
}

const std::vector<std::string>& ComponentRegistry::Clashes() {
    return ClashList();
}

std::shared_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
    auto it = Factories().find(typeName);
    // An unknown name gives null without a log line.
    if (it == Factories().end()) return nullptr;
    return it->second();
}

bool ComponentRegistry::Has(const std::string& typeName) {
    return Factories().count(typeName) > 0;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    // The map is ordered, so the names come out sorted.
    for (auto& [k, v] : Factories()) out.push_back(k);
    return out;
}

}  // namespace engine
