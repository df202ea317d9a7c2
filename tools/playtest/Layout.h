#pragma once

#include <string>
#include <vector>

// Whether what a window shows can be read and used: checked on the scene as it stands, without drawing it.

namespace qa {

class Node;

/// The smallest text a player can read, in pixels of its font size, on the smallest screen we support.
constexpr float SmallestTextPixels = 10;

/// What is wrong with the layout of the shown widgets under `root`, one line each, naming the nodes:
/// - a text that does not fit its box, even shrunk as far as it may be, or that the screen's edge or a frame that
///   does not scroll cuts off;
/// - a text drawn smaller than `SmallestTextPixels`;
/// - two texts, two buttons, or a text and a button, that overlap;
/// - a text that shows a raw token: a slot or a tag left as typed, or a token of the texts instead of its text;
/// - a button that answers no tap: nothing listens to it (the shade of a window that cannot be closed may be still);
/// - nothing at all to see under `root`: no text and no picture.
/// Allowed: a shade that covers the whole screen (tapped to close a window or to go on), a node over one of its own
/// ancestors (a label on its button, a button on its card), whatever stands in a
/// badge or a padlock (a node named "Badge…", "…Lock…" or "Padlock…", or below one), and what a scrolling list has
/// moved out of its frame.
std::vector<std::string> LayoutFlaws(const Node& root);

} // namespace qa
