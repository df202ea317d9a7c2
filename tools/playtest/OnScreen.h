#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Math.h"

// What a player would see of the running game, worked out from the scene without drawing it.

namespace qa {

class HudFold;
class Node;

struct ShownButton {
    std::string path;
    Vec2 pixel{0};
    bool enabled = false; ///< It is interactable, and nothing covers it.
};

/// An active node, not faded out, whose path ends with `path`. Of several, one that a finger can reach comes first.
Node* FindShown(std::string_view path);
/// The folded HUD column that keeps a shown button of that path out of sight, if one does: its "More" reaches it.
HudFold* FoldHolding(std::string_view path);
/// Where a widget's middle or a world node is on the screen. None when it is off it.
std::optional<Vec2> PixelOf(const Node& node);
/// The widget is interactable, on the screen, and nothing covers it.
bool CanBePressed(const Node& node);
/// The widgets on the screen that listen to the pointer, in the order of the tree.
std::vector<ShownButton> ShownButtons();
/// The labels on the screen, without their tags.
std::vector<std::string> ShownTexts();

} // namespace qa
