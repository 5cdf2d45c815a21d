#pragma once
// Built-in meshes.

#include <array>
#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

// A cube of side `size` centred on the origin: four vertices per face, in
// the order +x, -x, +y, -y, +z, -z, each face in its own colour, front
// faces outwards.
std::shared_ptr<Mesh> MakeCube(float size = 1.0f, const std::array<Color, 6>& faceColors = {
                                                      Color::White(), Color::White(), Color::White(),
                                                      Color::White(), Color::White(), Color::White()});

}  // namespace engine
