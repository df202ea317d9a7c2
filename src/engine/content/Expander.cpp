/*
 * Copies a definition into a plain tree, working out parameters, conditions, repeats and uses on
 * the way. `ExpandDefinition` binds the parameters and hands over to `ExpandElement`, which
 * substitutes the attributes, lays the overrides over them and expands the children. If the result
 * has a `use`, `ExpandUse` expands that definition in the same way and applies the user's children
 * to it as changes. `_openDefinitions` is the stack of definitions being expanded: its top
 * identifies the current root, and the whole of it reveals cycles.
 */
#include "engine/content/Expander.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/content/ContentLibrary.h"
#include "engine/content/Expression.h"
#include "engine/object/Numbers.h"
#include "engine/object/Strings.h"

namespace qa {

namespace {

constexpr int MostRepeats = 10000;

// `Substitute` does not know where its text was written, so its `BadValue` gets the location here.
std::string SubstituteAt(SourceLocation where, std::string_view text, const NameScope& scope) {
    try {
        return Substitute(text, scope);
    } catch (const BadValue& error) {
        throw ContentError(where, fmt::format("in \"{}\": {}", text, error.what()));
    }
}

std::string ValueIn(const Attribute& attribute, const NameScope& scope) {
    return SubstituteAt(attribute.where, attribute.value, scope);
}

// Tries the direct children first, and the first one that fits the leading name decides the
// result. Only when none fits is the whole path tried inside each child, depth first. So
// "arm/hand" finds an arm at any depth, then a hand below that arm.
Element* FindByPath(Element& from, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (Element& child : from.children) {
        if (child.Value("name") == path.substr(0, slash)) {
            return slash == std::string_view::npos ? &child : FindByPath(child, path.substr(slash + 1));
        }
    }
    for (Element& child : from.children) {
        if (Element* found = FindByPath(child, path)) {
            return found;
        }
    }
    return nullptr;
}

void SetAll(Element& target, std::vector<Attribute> attributes) {
    for (Attribute& attribute : attributes) {
        target.Set(std::move(attribute));
    }
}

/// `inherited` is how many of the target's children came from the definition: only those can be overridden.
void OverrideComponent(Element& target, std::size_t inherited, Element change) {
    const bool replaces = change.Find("replaces") != nullptr;
    const std::string tag = replaces ? std::string(change.Value("replaces")) : change.tag;
    const auto end = target.children.begin() + static_cast<std::ptrdiff_t>(inherited);
    const auto old = std::find_if(target.children.begin(), end, [&](const Element& child) { return child.tag == tag; });
    if (old == end) {
        if (replaces) {
            throw ContentError(change.where, fmt::format("there is no {} to replace", tag));
        }
        target.children.push_back(std::move(change));
        return;
    }
    change.Remove("replaces");
    old->tag = change.tag;
    old->where = change.where;
    // Attributes are merged: a change that sets only `size` leaves an inherited `color` alone.
    // Children are not merged; if the change has any, they replace all the old ones.
    SetAll(*old, std::move(change.attributes));
    if (!change.children.empty()) {
        old->children = std::move(change.children);
    }
}

void OverrideChildren(Element& target, std::vector<Element> changes) {
    // Counted before the loop, so that components added by it are not taken for inherited ones:
    // two new components with the same tag both stay.
    const std::size_t inherited = target.children.size();
    for (Element& change : changes) {
        if (change.tag == "in") {
            // The pointer is used up within this round, because a later change may grow `children`
            // and move its elements.
            Element* inner = FindByPath(target, change.Value("path"));
            if (inner == nullptr) {
                throw ContentError(change.where, fmt::format("nothing is at the path \"{}\"", change.Value("path")));
            }
            // Removed so that the path does not end up as an attribute of the element it leads to.
            change.Remove("path");
            SetAll(*inner, std::move(change.attributes));
            OverrideChildren(*inner, std::move(change.children));
        } else if (IsComponentTag(change.tag)) {
            OverrideComponent(target, inherited, std::move(change));
        } else {
            target.children.push_back(std::move(change));
        }
    }
}

void CheckRepeatAttributes(const Element& repeat) {
    for (const Attribute& attribute : repeat.attributes) {
        const std::string& name = attribute.name;
        if (name != "count" && name != "over" && name != "as" && name != "index" && name != "if") {
            throw ContentError(attribute.where, fmt::format("<repeat> has no field \"{}\"", name));
        }
    }
    // Equal answers mean that both are present or neither is.
    if ((repeat.Find("count") == nullptr) == (repeat.Find("over") == nullptr)) {
        throw ContentError(repeat.where, "<repeat> needs either count or over");
    }
}

/// One row of words for each round of a repeat.
std::vector<std::string> RoundsOf(const Element& repeat, const NameScope& scope) {
    CheckRepeatAttributes(repeat);
    if (const Attribute* over = repeat.Find("over")) {
        const std::string text = ValueIn(*over, scope);
        const std::vector<std::string_view> rows = SplitList(text, ';');
        // The rows are views into `text`, which ends with this block, so they are copied into
        // strings.
        return {rows.begin(), rows.end()};
    }
    const Attribute& count = *repeat.Find("count");
    const std::string text = ValueIn(count, scope);
    // Text that gives no number becomes -1 and fails the same range check.
    const int rounds = ParseInt(text).value_or(-1);
    if (rounds < 0 || rounds > MostRepeats) {
        throw ContentError(count.where, fmt::format("\"{}\" is not a count from 0 to {}", text, MostRepeats));
    }
    // Counted rounds have empty rows. They fit an absent `as`, which is read as empty text too.
    return std::vector<std::string>(rounds);
}

} // namespace

Element Expander::ExpandDefinition(const Element& definition, std::vector<Attribute> given) {
    const auto isName = [](const Attribute& attribute) { return attribute.name == "name"; };
    // A template with no name, neither its own nor a given one, is named after the last part of
    // its id: "ui/button" becomes "button".
    if (KindOfTag(definition.tag) == ContentLibrary::TemplateKind && definition.Find("name") == nullptr &&
        std::none_of(given.begin(), given.end(), isName)) {
        given.push_back({"name", std::string(Split(definition.Value("id"), '/').back()), definition.where});
    }
    // This scope starts empty, so a definition does not see the names of its user; values reach it
    // through `given`.
    NameScope scope;
    // Must come before `given` is passed on: it takes the parameters out, and what is left are the
    // overrides.
    BindParameters(definition, given, scope);
    _openDefinitions.push_back(&definition);
    Element result = ExpandElement(definition, scope, std::move(given));
    _openDefinitions.pop_back();
    return result;
}

void Expander::BindParameters(const Element& definition, std::vector<Attribute>& given, NameScope& scope) {
    const Attribute* parameters = definition.Find("params");
    if (parameters == nullptr) {
        return;
    }
    // Parameters are bound from left to right, so a default can use those before it: for "w=4;
    // h=$(w*2)" with w given as 5, h becomes 10.
    for (const std::string_view parameter : SplitList(parameters->value, ';')) {
        const std::size_t equals = parameter.find('=');
        if (equals == std::string_view::npos) {
            throw ContentError(parameters->where, fmt::format("the parameter \"{}\" needs a default", parameter));
        }
        const std::string_view name = Trim(parameter.substr(0, equals));
        const auto value = std::find_if(given.begin(), given.end(), [&](const Attribute& a) { return a.name == name; });
        if (value != given.end()) {
            // A given value is taken as it stands; `ExpandElement` has already substituted it in
            // the scope of the user.
            scope.Define(name, std::move(value->value));
            given.erase(value);
        } else {
            scope.Define(name, SubstituteAt(parameters->where, Trim(parameter.substr(equals + 1)), scope));
        }
    }
}

Element Expander::ExpandElement(const Element& source, const NameScope& scope, std::vector<Attribute> overrides) {
    // The root of a definition is known by its address. It loses `id` and `params`; any other
    // element loses `if`, which `ExpandChildren` has tested by then.
    const bool isDefinition = &source == _openDefinitions.back();
    Element result{source.tag, source.where};
    result.attributes.reserve(source.attributes.size());
    for (const Attribute& attribute : source.attributes) {
        const bool consumed =
            isDefinition ? attribute.name == "id" || attribute.name == "params" : attribute.name == "if";
        if (!consumed) {
            result.attributes.push_back({attribute.name, ValueIn(attribute, scope), attribute.where});
        }
    }
    // The overrides go in before `use` is looked at. When a definition itself uses another, they
    // are thus passed on and can bind the parameters of that one too.
    SetAll(result, std::move(overrides));
    ExpandChildren(source, scope, result.children);
    return result.Find("use") != nullptr ? ExpandUse(std::move(result)) : std::move(result);
}

void Expander::ExpandChildren(const Element& source, const NameScope& outer, std::vector<Element>& children) {
    // One scope for each list of children: a `let` is seen by the siblings after it and by all
    // they contain, and ends with the list.
    NameScope scope(&outer);
    for (const Element& child : source.children) {
        const Attribute* condition = child.Find("if");
        // Tested before the rest of the child is worked out, so a child that is left out may hold
        // names that are unknown here.
        if (condition != nullptr && !IsTrue(ValueIn(*condition, scope))) {
            continue;
        }
        if (child.tag == "let") {
            for (const Attribute& attribute : child.attributes) {
                scope.Define(attribute.name, ValueIn(attribute, scope));
            }
        } else if (child.tag == "repeat") {
            // The rounds add straight to the same list, so a repeat leaves no element of its own.
            ExpandRepeat(child, scope, children);
        } else {
            children.push_back(ExpandElement(child, scope, {}));
        }
    }
}

void Expander::ExpandRepeat(const Element& repeat, const NameScope& outer, std::vector<Element>& children) {
    const std::vector<std::string_view> names = SplitWords(repeat.Value("as"));
    const std::string_view indexName = repeat.Find("index") != nullptr ? repeat.Value("index") : "i";
    int index = 0;
    for (const std::string& row : RoundsOf(repeat, outer)) {
        const std::vector<std::string_view> words = SplitWords(row);
        // Each row needs one word for each name: as="x y" does not fit a row of three words.
        if (words.size() != names.size()) {
            throw ContentError(repeat.where,
                               fmt::format(R"(the row "{}" does not fit as="{}")", row, repeat.Value("as")));
        }
        // A new scope for each round, so nothing defined in one round is seen in the next.
        NameScope scope(&outer);
        scope.Define(indexName, std::to_string(index++));
        for (std::size_t i = 0; i < names.size(); ++i) {
            scope.Define(names[i], std::string(words[i]));
        }
        ExpandChildren(repeat, scope, children);
    }
}

Element Expander::ExpandUse(Element user) {
    // Must run before `use` is removed, since it reads that attribute.
    const Element& definition = FindUsed(user);
    user.Remove("use");
    Element result = ExpandDefinition(definition, std::move(user.attributes));
    // The result takes the tag of its user, so a node that uses a model stays a node. A widget
    // keeps its own tag whoever uses it.
    if (result.tag != "widget") {
        result.tag = user.tag;
    }
    result.where = user.where;
    OverrideChildren(result, std::move(user.children));
    return result;
}

const Element& Expander::FindUsed(const Element& user) const {
    const Attribute& use = *user.Find("use");
    // A layer looks among the sprites and other tags among their own kind. A kind without
    // definitions gives way to `model`, which lets tags that are no kind of their own use models;
    // templates never give way.
    std::string_view kind = user.tag == "layer" ? "sprite" : KindOfTag(user.tag);
    if (kind != ContentLibrary::TemplateKind && !_library.HasKind(kind)) {
        kind = "model";
    }
    const Element* definition = _library.Find(kind, use.value);
    if (definition == nullptr) {
        throw ContentError(use.where, fmt::format("unknown {} \"{}\"", kind, use.value));
    }
    // Catches cycles before the recursion starts: if a uses b and b uses a, then a is still on the
    // stack. Addresses can be compared because `Find` returns the stored definition, not a copy.
    if (std::find(_openDefinitions.begin(), _openDefinitions.end(), definition) != _openDefinitions.end()) {
        throw ContentError(use.where, fmt::format("the {} \"{}\" uses itself", kind, use.value));
    }
    return *definition;
}

std::string_view KindOfTag(std::string_view tag) {
    return tag == "node" || tag == "widget" ? ContentLibrary::TemplateKind : tag;
}

bool IsComponentTag(std::string_view tag) {
    // The tag must not be empty. Only the letters A to Z count as capitals.
    return tag.front() >= 'A' && tag.front() <= 'Z';
}

} // namespace qa
