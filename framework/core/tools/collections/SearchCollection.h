#pragma once
// Filters items by numbered conditions, each checked by a registered filter.

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/base/ItemFun.h"

namespace Corvane {

template <class T>
class SearchCollection {
public:
    using Condition = std::map<std::int32_t, std::any>;

    void Init() { mExpressionDic.clear(); }

    // std::invalid_argument when the id is already registered.
    void AddFilter(std::int32_t id, std::shared_ptr<ItemFun<T>> filter) {
        if (!mExpressionDic.emplace(id, std::move(filter)).second)
            throw std::invalid_argument("a filter is already registered under " + std::to_string(id));
    }

    // The items that suit every entry of the condition, in order.
    // std::out_of_range for a condition id without a filter.
    std::vector<T> Get(const Condition& condition, const std::vector<T>& items) const {
        std::vector<const ItemFun<T>*> filters;
        for (const auto& [id, argument] : condition) {
            auto it = mExpressionDic.find(id);
            if (it == mExpressionDic.end())
                throw std::out_of_range("no filter registered under " + std::to_string(id));
            filters.push_back(it->second.get());
        }
        std::vector<T> out;
        for (const T& item : items) {
            bool suits = true;
            std::size_t i = 0;
            for (const auto& entry : condition) {
                if (!filters[i++]->IsSuit(item, entry.second)) {
                    suits = false;
                    break;
                }
            }
            if (suits) out.push_back(item);
        }
        return out;
    }

    std::map<std::int32_t, std::shared_ptr<ItemFun<T>>> mExpressionDic;
};

}  // namespace Corvane
