#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/object/Inject.h"
#include "engine/render/Mesh.h"

namespace qa {

class ContentLibrary;

/// Builds each distinct model of a game once.
class Meshes {
public:
    /// The `<model>` with its default parameters. Throws `BadValue` for an unknown id, `ContentError` for a mistake.
    Mesh Get(std::string_view modelId);
    /// Null when the shapes have no surface.
    std::shared_ptr<const Geometry> Build(Body shapes);

private:
    Inject<ContentLibrary> _content;
    std::unordered_map<std::uint64_t, std::shared_ptr<const Geometry>> _byHash;
};

} // namespace qa
