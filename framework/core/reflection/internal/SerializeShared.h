#pragma once
// What the binary and the XML serializers share: the nesting limit and the
// list and map steps that turn a container's refusal into a SerializeError.

#include <cstddef>
#include <string>

#include "framework/core/reflection/FieldRef.h"

namespace Corvane::serialize_detail {

constexpr int kMaxDepth = 512;

// A list resized to n elements; an array only keeps its own length.
void Resize(const FieldRef& list, std::size_t n);

// The map's value for the key's text, added if missing.
FieldRef Insert(const FieldRef& map, const std::string& key);

}  // namespace Corvane::serialize_detail
