#pragma once
// A prefab: the JSON of an object tree under assets/, instantiated on demand.

#include <nlohmann/json.hpp>

#include "engine/core/Asset.h"

namespace engine {

class GameObject;
class Transform;

class Prefab : public Asset {
public:
    static constexpr const char* kAssetType = "Prefab";
    explicit Prefab(nlohmann::json doc) : doc_(std::move(doc)) {}
    const nlohmann::json& json() const { return doc_; }
    // Builds a new object tree from the prefab; null (logged) on failure.
    GameObject* Instantiate(Transform* parent = nullptr) const;

protected:
    void ReleaseData() override { doc_ = nlohmann::json(); }

private:
    nlohmann::json doc_;
};

}  // namespace engine
