#pragma once
// A tree node with a value, a parent and ordered children. Nodes are shared
// (make them with std::make_shared); a node holds its parent weakly.

#include <memory>
#include <vector>

namespace Corvane {

template <class T>
class TreeStruct : public std::enable_shared_from_this<TreeStruct<T>> {
public:
    using Node = std::shared_ptr<TreeStruct<T>>;

    TreeStruct() = default;
    explicit TreeStruct(T value) : mValue(std::move(value)) {}
    virtual ~TreeStruct() = default;

    const T& Value() const { return mValue; }
    void SetValue(T value) { mValue = std::move(value); }
    Node Parent() const { return mParent.lock(); }
    void SetParent(const Node& parent) { mParent = parent; }
    const std::vector<Node>& Children() const { return mChildren; }

    // Sets the node's parent to this node and appends it (an earlier
    // parent keeps it among its children).
    virtual void AddChild(const Node& node) {
        node->mParent = this->weak_from_this();
        mChildren.push_back(node);
    }
    bool IsChildrenNull() const { return mChildren.empty(); }

private:
    T mValue{};
    std::weak_ptr<TreeStruct<T>> mParent;
    std::vector<Node> mChildren;
};

}  // namespace Corvane
