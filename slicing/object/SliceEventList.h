#pragma once
// The ordered listeners of one event. Adding and removing replace the list
// as a whole, so a raise keeps working on the list it read at its start.

#include <memory>
#include <string_view>
#include <vector>

namespace slicing {

namespace detail {
void LogNullListener(std::string_view event);
}

template <class Listener>
class SliceEventList {
public:
    using List = std::vector<Listener>;

    explicit SliceEventList(std::string_view name) : name_(name) {}

    // The same listener may be added more than once; an empty one is refused.
    void Add(const Listener& listener) {
        if (!listener) {
            detail::LogNullListener(name_);
            return;
        }
        auto next = std::make_shared<List>(*list_);
        next->push_back(listener);
        list_ = std::move(next);
    }
    // Takes out the last occurrence; a listener that is not there changes nothing.
    void Remove(const Listener& listener) {
        for (auto i = list_->size(); i-- > 0;) {
            if ((*list_)[i] == listener) {
                auto next = std::make_shared<List>(*list_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                list_ = std::move(next);
                return;
            }
        }
    }
    void Clear() { list_ = std::make_shared<const List>(); }

    bool HasListeners() const { return !list_->empty(); }
    std::size_t Count() const { return list_->size(); }
    // The list as it stands now; later changes make a new one.
    std::shared_ptr<const List> Snapshot() const { return list_; }

private:
    std::string_view name_;
    std::shared_ptr<const List> list_ = std::make_shared<const List>();
};

}  // namespace slicing
