#pragma once

#include <concepts>
#include <span>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/object/Inject.h"
#include "engine/scene/Node.h"

namespace qa {

class ContentLibrary;
class Scene;
class Templates;

/// The templates that the game spawns from, found by the exact class of a component on their root. They are the ones
/// whose id starts with "Prefabs/", in the order of the content folder. Read and copy them; never change them.
class Prefabs {
public:
    static constexpr std::string_view IdPrefix = "Prefabs/";

    /// Builds them all. Throws `ContentError`.
    void Initialize();

    /// The first template of `T`; null when there is none.
    template <class T>
    T* LoadPrefab() const {
        return LoadPrefab<T>([](const T& /*prefab*/) { return true; });
    }

    template <class T, std::predicate<T&> Predicate>
    T* LoadPrefab(Predicate predicate) const {
        for (Component* prefab : OfClass(typeid(T))) {
            if (predicate(static_cast<T&>(*prefab))) {
                return static_cast<T*>(prefab);
            }
        }
        return nullptr;
    }

    /// The first template of `T`; throws when there is none.
    template <class T>
    T& Require() const {
        T* prefab = LoadPrefab<T>();
        if (prefab == nullptr) {
            ThrowMissing(typeid(T));
        }
        return *prefab;
    }

    template <class T>
    std::vector<T*> LoadAllPrefabs() const {
        std::vector<T*> prefabs;
        for (Component* prefab : OfClass(typeid(T))) {
            prefabs.push_back(static_cast<T*>(prefab));
        }
        return prefabs;
    }

    /// A copy of the first template of `T` under `parent`, or at the top of the scene; null when there is none.
    template <class T>
    T* CopyPrefab(Node* parent = nullptr, std::string_view name = {}, bool activate = true) const {
        T* prefab = LoadPrefab<T>();
        return prefab != nullptr ? Copy(prefab->GetNode(), parent, name, activate).template Get<T>() : nullptr;
    }

private:
    [[noreturn]] static void ThrowMissing(const std::type_info& type);
    std::span<Component* const> OfClass(const std::type_info& type) const;
    Node& Copy(Node& prefab, Node* parent, std::string_view name, bool activate) const;

    Inject<ContentLibrary> _content;
    Inject<Scene> _scene;
    Inject<Templates> _templates;
    std::unordered_map<std::type_index, std::vector<Component*>> _byClass;
};

} // namespace qa
