#pragma once

#include <string_view>

#include "engine/content/ContentError.h"

namespace qa {

class Mistakes;

/// The texts, sprites and sounds that the code, the resources and the balance ask for by name.
void CheckResources(Mistakes& mistakes);

// For any check: each notes a mistake at `where` when there is no such thing.

void RequireToken(std::string_view token, SourceLocation where, Mistakes& mistakes);
void RequireSprite(std::string_view name, SourceLocation where, Mistakes& mistakes);

} // namespace qa
