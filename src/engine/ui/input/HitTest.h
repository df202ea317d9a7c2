#pragma once

#include <optional>

#include "engine/object/Math.h"

namespace qa {

class Node;

/// The widget that a finger at this point of the screen touches: the frontmost that has a graphic which is a raycast
/// target, or a pointer or drag handler. Null when the touch goes through to the world.
Node* WidgetAt(Vec2 point);

/// Where the middle of a widget is on the screen, whichever canvas it is on. None for a node that is on no canvas.
std::optional<Vec2> ScreenPointOf(const Node& widget);

} // namespace qa
