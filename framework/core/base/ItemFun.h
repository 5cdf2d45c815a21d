#pragma once
// A filter of a search collection: whether an item suits a condition's
// argument.

#include <any>

namespace Corvane {

template <class T>
class ItemFun {
public:
    virtual ~ItemFun() = default;
    virtual bool IsSuit(const T& item, const std::any& argument) const = 0;
};

}  // namespace Corvane
