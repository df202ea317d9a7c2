/*
 * Indexes the components on the root of each spawnable template by class, then answers lookups and
 * makes copies from that index. `Initialize` has to run first, since until then each class looks
 * as if it had no template.
 */
#include "game/data/Prefabs.h"

#include "engine/content/ContentLibrary.h"
#include "engine/object/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

namespace qa {

void Prefabs::Initialize() {
    _byClass.clear();
    for (const std::string& id : _content->Ids(ContentLibrary::TemplateKind)) {
        if (!id.starts_with(IdPrefix)) {
            continue;
        }
        // The key is the component's own class, not a base of it; that exact match is what lets
        // `LoadPrefab` use a `static_cast`.
        for (const std::unique_ptr<Component>& owned : _templates->Prototype(id).Components()) {
            Component& component = *owned;
            _byClass[typeid(component)].push_back(&component);
        }
    }
}

void Prefabs::ThrowMissing(const std::type_info& type) {
    throw std::runtime_error("No template under Prefabs/ has a " + TypeName(type) + " on its root");
}

std::span<Component* const> Prefabs::OfClass(const std::type_info& type) const {
    const auto found = _byClass.find(type);
    return found != _byClass.end() ? found->second : std::span<Component* const>();
}

Node& Prefabs::Copy(Node& prefab, Node* parent, std::string_view name, bool activate) const {
    Node& copy = prefab.Copy(parent != nullptr ? parent : &_scene->Root(), activate);
    // An empty name leaves the copy with the one it already has.
    if (!name.empty()) {
        copy.SetName(std::string(name));
    }
    return copy;
}

} // namespace qa
