#pragma once

#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Node.h"

namespace qa {

/// What every `NodePool` does, whatever it holds.
class NodePoolBase : public Object {
public:
    int TakenCount() const { return static_cast<int>(_pieces.size() - _free.size()); }

protected:
    NodePoolBase(Node& prototype, int initialSize, std::string_view groupName);

    Node& TakeNode();
    void ReturnNode(Node& node);

private:
    friend class Node;

    void Grow();

    Link<Node> _prototype;
    Link<Node> _group;
    /// The nodes and components that each copy was made with. What was hung on it later is not the pool's.
    std::unordered_map<const Node*, std::vector<Link<Object>>> _pieces;
    std::deque<Link<Node>> _free;
};

/// Reusable copies of a template whose root carries a `T`. They wait, inactive, under "Pools/<groupName>".
///
/// A return empties every handle to the copy and to its pieces, and so ends their tweens, routines, delayed calls and
/// subscriptions. Links between the pieces hold, and other fields stay as they were left.
template <class T>
class NodePool : public NodePoolBase {
public:
    NodePool(T& prototype, int initialSize, std::string_view groupName)
        : NodePoolBase(prototype.GetNode(), initialSize, groupName) {}

    /// Active, and still under the pool's group. The pool grows when it is empty.
    T& Take() { return *TakeNode().template Get<T>(); }
    /// Returning one that is in the pool already does nothing.
    void Return(T& object) { ReturnNode(object.GetNode()); }
};

} // namespace qa
