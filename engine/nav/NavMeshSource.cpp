/*
 * Hands the component's area number to a field visitor by name.
 */
#include "engine/nav/NavMeshSource.h"

#include "engine/core/FieldVisitor.h"

namespace engine {

void NavMeshSource::Fields(FieldVisitor& v) {
    v.Field("area", area);
}

}  // namespace engine
