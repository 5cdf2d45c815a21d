/*
 * Appends pieces while keeping the vertex total in step.
 */
#include "slicing/visuals/MeshPieceList.h"

namespace slicing {

void MeshPieceList::Add(MeshArrays m) {
    // Count first: the move below may empty m.
    verticesCount += static_cast<std::int32_t>(m.vertices.size());
    pieces.push_back(std::move(m));
}

}  // namespace slicing
