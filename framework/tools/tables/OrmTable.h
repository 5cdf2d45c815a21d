#pragma once
// The loader's view of a row class and of the caller's dictionary, so that
// the parsing itself is written once for every row class.

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/reflection/TypeNameTool.h"
#include "framework/tools/tables/BaseOrm.h"
#include "framework/tools/tables/OrmField.h"

namespace Corvane {

template <class T>
using ConfigDic = std::map<int32_t, std::shared_ptr<T>>;

struct OrmRowClass {
    std::string name;
    std::function<std::shared_ptr<BaseOrm>()> make;
    // The declared fields, in declaration order.
    std::vector<OrmField> fields;
    // Visits a row's declared fields (a row this class made).
    std::function<void(BaseOrm&, engine::FieldVisitor&)> visit;
    // The public 32-bit `id` of a row; empty when the class has none.
    std::function<int32_t(const BaseOrm&)> id;

    template <class T>
    requires std::derived_from<T, BaseOrm> && std::default_initializable<T> &&
        requires(T& row, engine::FieldVisitor& v) {
        row.Fields(v);
    }
    static OrmRowClass Of() {
        OrmRowClass c;
        c.name = TypeNameTool::ShortName(typeid(T));
        c.make = [] { return std::make_shared<T>(); };
        c.visit = [](BaseOrm& row, engine::FieldVisitor& v) { static_cast<T&>(row).Fields(v); };
        T sample;
        OrmFieldLister lister;
        sample.Fields(lister);
        c.fields = std::move(lister.fields);
        if constexpr (requires { requires std::same_as<decltype(T::id), int32_t>; })
            c.id = [](const BaseOrm& row) { return static_cast<const T&>(row).id; };
        return c;
    }
};

struct OrmTable {
    std::function<void()> clear;
    std::function<bool(int32_t)> contains;
    // Adds the row or replaces the one under the key.
    std::function<void(int32_t, std::shared_ptr<BaseOrm>)> put;

    template <class T>
    static OrmTable Of(ConfigDic<T>& dic) {
        return {[&dic] { dic.clear(); }, [&dic](int32_t key) { return dic.count(key) != 0; },
                [&dic](int32_t key, std::shared_ptr<BaseOrm> row) {
                    dic[key] = std::static_pointer_cast<T>(std::move(row));
                }};
    }
};

}  // namespace Corvane
