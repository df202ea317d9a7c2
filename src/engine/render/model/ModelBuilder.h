#pragma once

#include "engine/render/Mesh.h"

namespace qa {

/// Turns the shapes and groups of a model into faces. Throws `ContentError`.
Geometry BuildGeometry(Body shapes);

} // namespace qa
