#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Element.h"
#include "engine/object/Inject.h"
#include "engine/scene/Node.h"

namespace qa {

class ContentLibrary;

/// Builds the `<node>` and `<widget>` trees of the content folder. A widget is a node with a `RectTransform`, whose
/// fields stand among the widget's own attributes. A mistake in a template throws `ContentError`, an unknown id
/// `BadValue`.
class Templates {
public:
    bool Has(std::string_view id) const;
    /// Builds the template as the last child of `parent`, or of the scene's root for null.
    Node& Instantiate(std::string_view id, Node* parent = nullptr);
    /// The template built once and kept outside the scene, asleep: to be read and copied, never changed.
    Node& Prototype(std::string_view id);
    /// Builds the template outside the scene, asleep, for the caller to keep.
    std::unique_ptr<Node> Build(std::string_view id);
    /// The same for an expanded `<node>` that stands inside another definition.
    std::unique_ptr<Node> Build(const Element& element);

private:
    /// A node or a component whose fields are loaded once the whole tree stands, so that links can point anywhere.
    struct Unloaded {
        const Element* element;
        Node* node;
        Component* component;
    };

    std::unique_ptr<Node> BuildShape(const Element& element, std::vector<Unloaded>& unloaded);
    static Component& AddComponent(Node& node, std::string_view type, SourceLocation where);
    static void Load(const Unloaded& item);

    Inject<ContentLibrary> _content;
    Inject<Scene> _scene;
    std::map<std::string, std::unique_ptr<Node>, std::less<>> _prototypes;
};

} // namespace qa
