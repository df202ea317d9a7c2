/*
 * Keeps the scene's tree, the activity of its nodes and the callbacks of their components in step.
 * A tree is built silently apart from the scene; Adopt then joins it, wakes its components and
 * enables those on active nodes. SetActive, SetParent and Destroy go through RefreshActivity,
 * which finds the nodes whose activity changed and calls SyncEnabled on their components.
 * Callbacks may change the tree again, so flags are set and lists gathered before they run.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/object/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/NodePool.h"
#include "engine/scene/Scene.h"

namespace qa {

Node::Node(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {
    ++_scene->_nodeCount;
}

// The count thus includes prototypes, and destroyed nodes until their memory is freed.
Node::~Node() {
    --_scene->_nodeCount;
}

void Node::Describe(Fields& fields) {
    fields("name", _name);
    fields("pos", _localPosition);
    fields("rot", _localRotation);
    fields("scale", _localScale);
    fields("active", _activeSelf);
    fields("layer", _layer);
}

// The scene root's own name is left out: B under A under the root gives "A/B". A prototype's path
// starts at its own root, which has no parent.
std::string Node::Path() const {
    return _parent == nullptr || _parent == &_scene->Root() ? _name : _parent->Path() + "/" + _name;
}

// Compares from the end upwards: for "Header/Title" this node must be named Title and its parent
// must match "Header". A node named BigTitle does not match "Title".
bool Node::PathEndsWith(std::string_view tail) const {
    const std::size_t slash = tail.rfind('/');
    if (slash == std::string_view::npos) {
        return _name == tail;
    }
    return _name == tail.substr(slash + 1) && _parent != nullptr && _parent->PathEndsWith(tail.substr(0, slash));
}

Node* Node::Find(std::string_view path) {
    if (path == ".") {
        return this;
    }
    if (path == "..") {
        return _parent;
    }
    if (path.starts_with("../")) {
        return _parent != nullptr ? _parent->Find(path.substr(3)) : nullptr;
    }
    // Searches level by level, so a nearer match wins over a deeper one. The queue grows while it
    // is walked, hence the index. A match may use names from this node upwards: "Header/Title"
    // sought from Header itself finds its child Title.
    std::vector<const Node*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const std::unique_ptr<Node>& child : queue[i]->_children) {
            if (child->PathEndsWith(path)) {
                return child.get();
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

Node& Node::AddChild(std::string name) {
    return Adopt(std::make_unique<Node>(*_scene, std::move(name)));
}

void Node::SetParent(Node* parent, Keep keep) {
    Node& target = parent != nullptr ? *parent : _scene->Root();
    if (&target == _parent || IsDestroyed()) {
        return;
    }
    // A root has no parent to leave, a node cannot pass between a prototype and the scene, and
    // putting it below itself would cut a loop off from the tree.
    if (_parent == nullptr || target._inScene != _inScene || target.IsWithin(*this)) {
        throw std::logic_error(fmt::format("{} cannot be put under {}", Path(), target.Path()));
    }
    // Read before the move, since the world values come from the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // Kept because Detach clears _parent, and the old parent is still to be notified.
    Node& oldParent = *_parent;
    target._children.push_back(Detach());
    _parent = &target;
    MarkWorldStale();
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = target.WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent scaled by 2 gives a local 3. On an axis where the
            // parent's scale is 0 no local value could restore it, so the old one stays.
            _localScale[axis] = parentScale[axis] != 0 ? scale[axis] / parentScale[axis] : _localScale[axis];
        }
        MarkWorldStale();
    }

    Notify(&Component::OnParentChanged);
    oldParent.Notify(&Component::OnChildrenChanged);
    target.Notify(&Component::OnChildrenChanged);
    // Comes last, so components hear of the new parent before they are enabled or disabled by it.
    RefreshActivity();
}

void Node::SetSiblingIndex(int index) {
    if (_parent == nullptr) {
        return;
    }
    auto& siblings = _parent->_children;
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) {
        return;
    }
    const auto first = siblings.begin();
    // Only the nodes between the two places shift by one. In A B C D, moving A to 2 gives B C A D,
    // and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else {
        std::rotate(first + to, first + from, first + from + 1);
    }
    _parent->Notify(&Component::OnChildrenChanged);
}

int Node::SiblingIndex() const {
    if (_parent == nullptr) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    const auto isThis = [this](const std::unique_ptr<Node>& sibling) { return sibling.get() == this; };
    return static_cast<int>(std::find_if(siblings.begin(), siblings.end(), isThis) - siblings.begin());
}

Node& Node::Copy(Node* parent, std::optional<bool> active) {
    CopyMap copies;
    // Two passes: the shape comes first, so that copies is complete and a link can lead to a node
    // that stands later in the tree.
    std::unique_ptr<Node> copy = CopyShape(copies);
    copy->CopyFields(*this, copies);
    // Has to follow CopyFields, which copies the "active" field too. Adopt comes after both, so
    // Awake sees the final values and links.
    copy->_activeSelf = active.value_or(_activeSelf);
    if (parent == nullptr) {
        parent = _parent != nullptr ? _parent : &_scene->Root();
    }
    return parent->Adopt(std::move(copy));
}

std::unique_ptr<Node> Node::CopyShape(CopyMap& copies) const {
    auto copy = std::make_unique<Node>(*_scene, _name);
    copies[this] = copy.get();
    for (const std::unique_ptr<Component>& original : _components) {
        // Nothing wakes here, as the copy is not in the scene yet.
        Component& component = copy->Attach(ComponentTypes::CreateLike(*original));
        component._enabled = original->_enabled;
        component._source = original->_source;
        copies[original.get()] = &component;
    }
    for (const std::unique_ptr<Node>& child : _children) {
        copy->Adopt(child->CopyShape(copies));
    }
    return copy;
}

void Node::CopyFields(Node& original, const CopyMap& copies) {
    Fields::Of(*this).CopyFrom(Fields::Of(original), copies);
    // The indices match because CopyShape adds components and children in the order of the
    // original.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Fields::Of(*_components[i]).CopyFrom(Fields::Of(*original._components[i]), copies);
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        _children[i]->CopyFields(*original._children[i], copies);
    }
}

void Node::Destroy() {
    if (_dying || IsDestroyed()) {
        return;
    }
    if (_pool) {
        _pool->ReturnNode(*this);
        return;
    }
    if (_parent == nullptr) {
        throw std::logic_error("Neither the scene's root nor a prototype can be destroyed");
    }

    // The callbacks below may change the tree in any way, so it is walked afresh after them.
    ReturnPooledBelow();
    // Makes PropagateActivity count this node as inactive whatever _activeSelf says, and turns a
    // Destroy called from one of the callbacks below into a no-op.
    _dying = true;
    LogFailureOf([this] { RefreshActivity(); });
    for (Component* component : AllComponents()) {
        // Clearing the flag gives each component at most one OnDestroy, skips those that never
        // woke, and keeps Notify from calling them afterwards.
        if (std::exchange(component->_awake, false)) {
            LogFailureOf([component] { component->OnDestroy(); });
        }
    }
    ReturnPooledBelow();

    // Handles end only now, after OnDestroy, and before the parent hears of the change.
    EndTree();
    Node& parent = *_parent;
    Lifetime::Bury(Detach());
    parent.Notify(&Component::OnChildrenChanged);
}

void Node::DestroyLater(float seconds) {
    _scene->Doom(*this, seconds);
}

void Node::ReturnPooledBelow() {
    // Gathered first, since returning a node may change the child lists that the walk goes
    // through.
    std::vector<Node*> nodes;
    CollectNodes(nodes);
    for (Node* node : nodes) {
        if (node->_pool) {
            node->_pool->ReturnNode(*node);
        }
    }
}

void Node::EndTree() {
    _inScene = false;
    Lifetime::End(*this);
    for (const std::unique_ptr<Component>& component : _components) {
        Lifetime::End(*component);
    }
    for (const std::unique_ptr<Node>& child : _children) {
        child->EndTree();
    }
}

// Under an inactive parent only _activeSelf changes: no component is enabled or disabled, but the
// parent's components are still notified.
void Node::SetActive(bool active) {
    if (active == std::exchange(_activeSelf, active)) {
        return;
    }
    RefreshActivity();
    if (_parent != nullptr) {
        _parent->Notify(&Component::OnChildrenChanged);
    }
}

/// The whole tree has its new state before any component hears of it.
void Node::RefreshActivity() {
    std::vector<Component*> changed;
    PropagateActivity(changed);
    for (Component* component : changed) {
        component->SyncEnabled();
    }
}

void Node::PropagateActivity(std::vector<Component*>& changed) {
    // Relies on the parent's _active being up to date, so the walk goes from the top down.
    const bool active = _inScene && _activeSelf && !_dying && (_parent == nullptr || _parent->_active);
    if (active == std::exchange(_active, active)) {
        // Nodes below depend on the ones above only through _active, so where it stays the same
        // the whole branch can be skipped. A child that is switched off itself stops the walk in
        // the same way when its parent becomes active.
        return;
    }
    for (const std::unique_ptr<Component>& component : _components) {
        changed.push_back(component.get());
    }
    for (const std::unique_ptr<Node>& child : _children) {
        child->PropagateActivity(changed);
    }
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._node = this;
    // On a node outside the scene this is left to Adopt.
    if (_inScene) {
        attached.Wake();
        attached.SyncEnabled();
    }
    return attached;
}

Node& Node::Adopt(std::unique_ptr<Node> tree) {
    Node& child = *_children.emplace_back(std::move(tree));
    child._parent = this;
    child.MarkWorldStale();
    if (!_inScene) {
        return child;
    }

    std::vector<Node*> nodes;
    child.CollectNodes(nodes);
    // The whole tree is marked before any callback, because PropagateActivity needs the flag and a
    // component added during Awake is woken by Attach only when it is set.
    for (Node* node : nodes) {
        node->_inScene = true;
    }
    std::vector<Component*> activated;
    child.PropagateActivity(activated);
    // Every component is woken, on inactive nodes too, before the first OnEnable of the tree, so
    // OnEnable can count on its neighbours having had their Awake. If an Awake already switched
    // something, SyncEnabled finds no difference and does nothing.
    for (Component* component : child.AllComponents()) {
        component->Wake();
    }
    for (Component* component : activated) {
        component->SyncEnabled();
    }
    Notify(&Component::OnChildrenChanged);
    return child;
}

// Needs a parent. The caller takes ownership, and dropping the result would free the whole tree.
std::unique_ptr<Node> Node::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    _parent->_children.erase(place);
    _parent = nullptr;
    return self;
}

void Node::CollectNodes(std::vector<Node*>& nodes) {
    nodes.push_back(this);
    for (const std::unique_ptr<Node>& child : _children) {
        child->CollectNodes(nodes);
    }
}

void Node::Notify(void (Component::*callback)()) {
    // By position, since a callback may add a component.
    for (std::size_t i = 0; i < _components.size(); ++i) { // NOLINT(modernize-loop-convert)
        if (Component& component = *_components[i]; component._awake) {
            (component.*callback)();
        }
    }
}

} // namespace qa
