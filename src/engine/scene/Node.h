#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/object/Math.h"
#include "engine/scene/Component.h"

namespace qa {

class NodePoolBase;
class Scene;

/// Which copy was made of each node and component of a tree.
using CopyMap = std::unordered_map<const Object*, Object*>;

/// Whether a search goes into nodes that are switched off. The node it starts from is always searched.
enum class Inactive { Skip, Include };

/// What a node keeps when it gets another parent.
enum class Keep { World, Local };

/// One object of the scene: a place in an ordered tree, a transform and components. It owns its children and
/// components.
class Node final : public Object {
public:
    Node(Scene& scene, std::string name);
    ~Node() override;

    Scene& GetScene() const { return *_scene; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down to this node, with "/" between them.
    std::string Path() const;
    /// Whether the path ends with these whole names.
    bool PathEndsWith(std::string_view tail) const;
    /// 0 to 31; rays choose colliders by it.
    int Layer() const { return _layer; }

    // The tree.

    /// Null for the scene's root and for the root of a prototype.
    Node* Parent() const { return _parent; }
    /// The list itself: do not add, move or destroy children while walking it.
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws for an index out of range.
    Node& Child(int index) const { return *_children.at(index); }
    Node& AddChild(std::string name);
    /// Makes it the last child of `parent` (null: the scene's root), unless it is its child already.
    /// Throws for a parent that is destroyed or below this node.
    void SetParent(Node* parent, Keep keep = Keep::World);
    int SiblingIndex() const;
    /// Moves it among its siblings to that place (clamped), which puts it in front of those before it.
    void SetSiblingIndex(int index);
    /// Whether `ancestor` is this node or one above it.
    bool IsWithin(const Node& ancestor) const;
    /// The nearest node below this one whose path ends with `path`, active or not: "Title", "Header/Title".
    /// "." is this node, and each leading ".." starts one node higher.
    Node* Find(std::string_view path);

    /// A copy of this node and all below it as the last child of `parent` (null: beside this one), with the same local
    /// transform. Authored fields are copied as they stand now; links inside the tree point into the copy.
    Node& Copy(Node* parent = nullptr, std::optional<bool> active = std::nullopt);

    /// Takes effect at once for handles, events and searches; the memory lasts to the end of the frame.
    /// Pooled objects in the tree go back to their pools instead.
    void Destroy();
    /// After that many seconds of game time; for 0, at the end of this frame.
    void DestroyLater(float seconds = 0);

    // Activity.

    bool IsActiveSelf() const { return _activeSelf; }
    /// It and all its parents are active.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    // The transform.

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    /// Exact unless a parent is stretched along other axes than this node's.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 Forward() const { return Rotation() * AxisForward; }
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    /// Zero while the node is squashed flat.
    Vec3 ToLocal(Vec3 worldPoint) const;

    const Mat4& WorldMatrix() const {
        if (_worldStale) {
            UpdateWorld();
        }
        return _world;
    }

    /// Changes when the world matrix may have: compare it with the last one seen to keep a cache fresh.
    std::uint32_t WorldVersion() const {
        WorldMatrix();
        return _worldVersion;
    }

    // Components. A search finds derived classes too, depth first in the order of the tree.

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }

    template <class T>
    T* Get() const {
        for (const std::unique_ptr<Component>& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// On this node or below it.
    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) const {
        T* match = Get<T>();
        for (auto child = _children.begin(); match == nullptr && child != _children.end(); ++child) {
            match = (*child)->IsSearched(inactive) ? (*child)->FindInChildren<T>(inactive) : nullptr;
        }
        return match;
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> matches;
        Collect(matches, inactive);
        return matches;
    }

    /// On this node or above it, nearest first.
    template <class T>
    T* FindInParents(Inactive inactive = Inactive::Skip) const {
        T* match = Get<T>();
        for (const Node* node = _parent; match == nullptr && node != nullptr; node = node->_parent) {
            match = inactive == Inactive::Include || node->_active ? node->Get<T>() : nullptr;
        }
        return match;
    }

    /// Declares the attributes of a `<node>`.
    void Describe(Fields& fields);

private:
    friend class NodePoolBase;
    friend class Scene;
    friend class Templates;

    bool IsSearched(Inactive inactive) const { return _activeSelf || inactive == Inactive::Include; }

    template <class T>
    void Collect(std::vector<T*>& matches, Inactive inactive) const {
        for (const std::unique_ptr<Component>& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                matches.push_back(match);
            }
        }
        for (const std::unique_ptr<Node>& child : _children) {
            if (child->IsSearched(inactive)) {
                child->Collect(matches, inactive);
            }
        }
    }

    Component& Attach(std::unique_ptr<Component> component);
    /// Adds a tree that was built apart, and wakes it if this node is in the scene.
    Node& Adopt(std::unique_ptr<Node> tree);
    std::unique_ptr<Node> Detach();
    std::unique_ptr<Node> CopyShape(CopyMap& copies) const;
    void CopyFields(Node& original, const CopyMap& copies);
    std::vector<Component*> AllComponents() const { return FindAllInChildren<Component>(Inactive::Include); }
    void CollectNodes(std::vector<Node*>& nodes);
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& changed);
    void Notify(void (Component::*callback)());
    void ReturnPooledBelow();
    void EndTree();
    void MarkWorldStale();
    void UpdateWorld() const;

    Scene* _scene;
    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Handle<NodePoolBase> _pool;

    Vec3 _localPosition{0};
    Quat _localRotation = NoRotation;
    Vec3 _localScale{1};
    mutable Mat4 _world{1};
    mutable Quat _worldRotation = NoRotation;
    mutable std::uint32_t _worldVersion = 0;
    mutable bool _worldStale = true;

    int _layer = 0;
    bool _activeSelf = true;
    bool _active = false;
    bool _inScene = false;
    bool _dying = false;
};

} // namespace qa
