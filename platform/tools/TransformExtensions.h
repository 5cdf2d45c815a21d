#pragma once
// Small operations on transforms, graphics, lists and texts shared by the
// reward views. Each changes only what its name says.

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class GameObject;
class Graphic;
class Transform;
}  // namespace engine

namespace Torvik::Bramble::Platform::TransformExtensions {

void SetX(engine::Transform& transform, float x);
void SetY(engine::Transform& transform, float y);
void SetZ(engine::Transform& transform, float z);
void SetLocalX(engine::Transform& transform, float x);
void SetLocalY(engine::Transform& transform, float y);
void SetLocalZ(engine::Transform& transform, float z);
void SetLocalScaleX(engine::Transform& transform, float x);
void SetLocalScaleY(engine::Transform& transform, float y);
void SetLocalScaleZ(engine::Transform& transform, float z);
void MoveLocalX(engine::Transform& transform, float delta);
void MoveLocalY(engine::Transform& transform, float delta);
void MoveLocalZ(engine::Transform& transform, float delta);
void MoveLocalXYZ(engine::Transform& transform, float deltaX, float deltaY, float deltaZ);
// World x and y of the target; z kept.
void SetPosition2D(engine::Transform& transform, engine::Vector2 target);
// Turns about the depth axis to face the target, `angle` degrees added.
void LookAt2D(engine::Transform& transform, engine::Vector2 target, float angle = 0);
void LookAt2D(engine::Transform& transform, const engine::Transform& target, float angle = 0);
void SetColorAlpha(engine::Graphic& graphic, float a);
// Adds `act` to the button of the child at `name`; a warning when there is none.
void OnClick(engine::Transform* trans, const std::string& name, std::function<void()> act);
void OnClick(engine::GameObject* obj, const std::string& name, std::function<void()> act);

float Delta(float number, float delta);
float DeltaPercent(float number, float percent);
void Times(int count, const std::function<void()>& action);

// Fisher-Yates from the back; the same seed gives the same order.
template <class T>
void Shuffle(std::vector<T>& list, std::optional<std::uint32_t> seed = std::nullopt) {
    std::mt19937 random(seed.value_or(std::mt19937::default_seed));
    for (size_t n = list.size(); n >= 2; --n) {
        const size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(random);
        std::swap(list[k], list[n - 1]);
    }
}

// One information line: the values joined, an absent one as "null".
void Log2(const std::vector<std::optional<std::string>>& v);

// A text bag: entries of a prefix, the key, a joiner and the value, each
// ending where the next ';' begins.
std::string AddVal(const std::string& str, const std::string& key, const std::string& val);
std::optional<std::string> GetVal(const std::string& str, const std::string& key);

}  // namespace Torvik::Bramble::Platform::TransformExtensions
