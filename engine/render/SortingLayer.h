#pragma once
// Named sorting layers in draw order; "Default" is always there (id 0).

#include <string>
#include <vector>

namespace engine {

class SortingLayer {
public:
    // Replaces the layer list (ids follow the order given, "Default" kept).
    static void SetLayers(const std::vector<std::string>& namesInOrder);
    static int NameToID(const std::string& name);  // 0 for unknown names
    static std::string IDToName(int id);
    // Draw rank of a layer id.
    static int GetLayerValueFromID(int id);
    static std::vector<std::string> layers();
    static void ResetForTests();
};

}  // namespace engine
