/*
 * Turns shapes into geometry that equal shapes share, found again by a hash over their tags,
 * attributes and children.
 */
#include "engine/render/Meshes.h"

#include "engine/content/ContentLibrary.h"
#include "engine/object/Rng.h"
#include "engine/render/model/ModelBuilder.h"

namespace qa {

namespace {

// Each step feeds on the hash so far, so the order of the texts counts.
void Mix(std::uint64_t& hash, std::string_view text) {
    hash = Rng(hash ^ std::hash<std::string_view>()(text)).Next();
}

void Mix(std::uint64_t& hash, const Element& element) {
    Mix(hash, element.tag);
    for (const Attribute& attribute : element.attributes) {
        Mix(hash, attribute.name);
        Mix(hash, attribute.value);
    }
    for (const Element& child : element.children) {
        Mix(hash, child);
    }
    // Closes the element, so that nesting counts: b inside a is mixed as a b / /, b after a as a /
    // b /.
    Mix(hash, "/");
}

} // namespace

Mesh Meshes::Get(std::string_view modelId) {
    return LoadRecord<Mesh>(_content->Expand("model", modelId));
}

std::shared_ptr<const Geometry> Meshes::Build(Body shapes) {
    std::uint64_t hash = 0;
    for (const Element* shape : shapes) {
        Mix(hash, *shape);
    }
    if (const auto known = _byHash.find(hash); known != _byHash.end()) {
        return known->second;
    }
    Geometry geometry = BuildGeometry(shapes);
    // Null is stored as well, so shapes without faces are not built again.
    return _byHash[hash] = geometry.faces.empty() ? nullptr : std::make_shared<const Geometry>(std::move(geometry));
}

} // namespace qa
