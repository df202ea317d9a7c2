/*
 * Lends out copies of one prototype that wait under a shared group node. A copy moves between the
 * queue `_free` and its taker: TakeNode renews its pieces and then activates it, ReturnNode
 * deactivates it, shelves the pieces and queues it at the back. `_pieces` keeps an entry for each
 * copy, waiting or taken.
 */
#include "engine/scene/NodePool.h"

#include <stdexcept>

#include "engine/scene/Scene.h"

namespace qa {

namespace {

Node& ChildNamed(Node& parent, std::string_view name) {
    for (const std::unique_ptr<Node>& child : parent.Children()) {
        if (child->Name() == name) {
            return *child;
        }
    }
    return parent.AddChild(std::string(name));
}

} // namespace

NodePoolBase::NodePoolBase(Node& prototype, int initialSize, std::string_view groupName)
    : _prototype(&prototype), _group(&ChildNamed(ChildNamed(prototype.GetScene().Root(), "Pools"), groupName)) {
    for (int i = 0; i < initialSize; ++i) {
        Grow();
    }
}

Node& NodePoolBase::TakeNode() {
    if (_free.empty()) {
        Grow();
    }
    Node& node = *_free.front();
    _free.pop_front();
    for (Object* piece : _pieces.at(&node)) {
        if (piece != nullptr) {
            Lifetime::Renew(*piece);
        }
    }
    node.SetActive(true);
    return node;
}

void NodePoolBase::ReturnNode(Node& node) {
    if (node._pool != this) {
        throw std::logic_error(node.Path() + " is not from this pool");
    }
    node.SetActive(false);
    node.SetParent(_group, Keep::Local);
    // A copy that is shelved already stops here; queued twice, it could go to two takers at once.
    if (!node.IsAlive()) {
        return;
    }
    for (Object* piece : _pieces.at(&node)) {
        if (piece != nullptr) {
            Lifetime::Shelve(*piece);
        }
    }
    _free.emplace_back(&node);
}

void NodePoolBase::Grow() {
    Node& copy = _prototype->Copy(_group, false);
    // `_pool` and `_pieces` must be set before ReturnNode, which checks the one and looks the copy
    // up in the other with `at`.
    copy._pool = this;
    std::vector<Node*> nodes;
    copy.CollectNodes(nodes);
    std::vector<Link<Object>>& pieces = _pieces[&copy];
    pieces.assign(nodes.begin(), nodes.end());
    for (Component* component : copy.AllComponents()) {
        pieces.emplace_back(component);
    }
    ReturnNode(copy);
}

} // namespace qa
