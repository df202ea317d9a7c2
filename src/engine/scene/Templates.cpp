/*
 * Turns template elements into node trees in two passes. BuildShape creates the nodes and
 * components and notes each with its element; Load then fills in their fields, and after that each
 * component validates itself. Instantiate hands a finished tree to a parent, while Prototype keeps
 * one for each id. The noted pointers refer to the elements, which therefore have to outlive the
 * build.
 */
#include "engine/scene/Templates.h"

#include <fmt/core.h>

#include "engine/content/ContentLibrary.h"
#include "engine/content/Expander.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace qa {

namespace {

constexpr std::string_view WidgetComponent = "RectTransform";
constexpr int LayerCount = 32;

} // namespace

bool Templates::Has(std::string_view id) const {
    return _content->Find(ContentLibrary::TemplateKind, id) != nullptr;
}

Node& Templates::Instantiate(std::string_view id, Node* parent) {
    // The tree is complete before Adopt is called, so a template that throws adds nothing to the
    // parent.
    return (parent != nullptr ? *parent : _scene->Root()).Adopt(Build(id));
}

Node& Templates::Prototype(std::string_view id) {
    auto prototype = _prototypes.find(id);
    if (prototype == _prototypes.end()) {
        // Nothing is stored if Build throws, so the next request tries again. The map owns the
        // node through a pointer, and references to it stay valid as more prototypes are added.
        prototype = _prototypes.emplace(id, Build(id)).first;
    }
    return *prototype->second;
}

std::unique_ptr<Node> Templates::Build(std::string_view id) {
    return Build(_content->Expand(ContentLibrary::TemplateKind, id));
}

std::unique_ptr<Node> Templates::Build(const Element& element) {
    std::vector<Unloaded> unloaded;
    std::unique_ptr<Node> tree = BuildShape(element, unloaded);
    for (const Unloaded& item : unloaded) {
        Load(item);
    }
    // Only now are the fields of the whole tree loaded, so a component may check what it links to.
    for (const Component* component : tree->AllComponents()) {
        component->Validate();
    }
    return tree;
}

std::unique_ptr<Node> Templates::BuildShape(const Element& element, std::vector<Unloaded>& unloaded) {
    auto node = std::make_unique<Node>(*_scene, std::string(element.Value("name")));
    // The rectangle goes on before any child is read. It shares the widget's entry in `unloaded`,
    // because its fields come from the same element.
    Component* rectangle = element.tag == "widget" ? &AddComponent(*node, WidgetComponent, element.where) : nullptr;
    unloaded.push_back({&element, node.get(), rectangle});
    for (const Element& child : element.children) {
        if (IsComponentTag(child.tag)) {
            unloaded.push_back({&child, node.get(), &AddComponent(*node, child.tag, child.where)});
        } else if (KindOfTag(child.tag) == ContentLibrary::TemplateKind) {
            node->Adopt(BuildShape(child, unloaded));
        } else {
            throw ContentError(child.where, fmt::format("<{}> cannot hold a <{}>", element.tag, child.tag));
        }
    }
    return node;
}

Component& Templates::AddComponent(Node& node, std::string_view type, SourceLocation where) {
    std::unique_ptr<Component> component = ComponentTypes::Create(type);
    if (!component) {
        throw ContentError(where, fmt::format("unknown component <{}>", type));
    }
    // Remembers where in the content the component was declared.
    component->_source = where;
    return node.Attach(std::move(component));
}

void Templates::Load(const Unloaded& item) {
    const Element& element = *item.element;
    Fields fields;
    if (item.component != nullptr) {
        // For a widget, the rectangle's fields and the node's own are gathered in one `Fields` and
        // loaded together from its attributes.
        item.component->Describe(fields);
    }
    if (IsComponentTag(element.tag)) {
        fields("enabled", item.component->_enabled);
        fields.Load(element, item.node);
        return;
    }
    item.node->Describe(fields);
    // The children are left out of the element passed here, as each has its own entry in
    // `unloaded`.
    fields.Load({element.tag, element.where, element.attributes}, item.node);
    // Physics keeps 32 layers and looks one up by this number, so 31 is the last that works there.
    if (item.node->Layer() < 0 || item.node->Layer() >= LayerCount) {
        throw ContentError(element.Find("layer")->where, fmt::format("a layer is 0 to {}", LayerCount - 1));
    }
}

} // namespace qa
