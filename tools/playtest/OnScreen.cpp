/*
 * Answers what can be seen and touched by walking the scene tree from its root and leaving out
 * hidden branches. Positions are worked out as screen points and handed out as pixels, and reach
 * is tested by asking which widget lies under a node's middle. The searches by path, the button
 * list and the text list all rest on these few checks, so a change to one of them shifts what
 * every caller sees.
 */
#include "playtest/OnScreen.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "engine/ui/input/HitTest.h"
#include "engine/ui/text/Text.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/hud/HudFold.h"

namespace qa {

namespace {

// Looks at the node's own state only. Hidden parents are covered by `ForEachShown`, which does not
// go down into a hidden node.
bool IsHidden(const Node& node) {
    const auto* group = node.Get<CanvasGroup>();
    return !node.IsActiveSelf() || (group != nullptr && group->IsEnabled() && group->Opacity() <= 0);
}

// Visits a parent before its children, and never the node that it is given.
template <class Visit>
void ForEachShown(const Node& parent, const Visit& visit) {
    for (const std::unique_ptr<Node>& child : parent.Children()) {
        if (!IsHidden(*child)) {
            visit(*child);
            ForEachShown(*child, visit);
        }
    }
}

/// Whether a finger on the node's middle touches it or a part of it.
bool IsWithinReach(const Node& node) {
    const std::optional<Vec2> pixel = PixelOf(node);
    const Node* touched = pixel ? WidgetAt(Resolve<Screen>().ToCanvas(*pixel)) : nullptr;
    // The topmost widget may be a label or picture inside the node, so a touched descendant counts
    // as well.
    return touched != nullptr && touched->IsWithin(node);
}

} // namespace

Node* FindShown(std::string_view path) {
    Node* found = nullptr;
    ForEachShown(Resolve<Scene>().Root(), [&](Node& node) {
        // The first match in the tree is kept, and gives way only if it is out of reach and a
        // later one is not. With no match in reach, the first is still returned.
        if (node.PathEndsWith(path) && (found == nullptr || (!IsWithinReach(*found) && IsWithinReach(node)))) {
            found = &node;
        }
    });
    return found;
}

HudFold* FoldHolding(std::string_view path) {
    for (HudFold* fold : Resolve<Scene>().Root().FindAllInChildren<HudFold>()) {
        const Node* folded = fold->GetNode().Find(path);
        // Only the node's own active flag is asked for, because the closed fold is what hides it.
        // The toggle must be active in the scene, or there would be no way to open the column.
        if (folded != nullptr && folded->IsActiveSelf() && fold->Holds(*folded) && !fold->IsOpen() &&
            fold->Toggle().GetNode().IsActive()) {
            return fold;
        }
    }
    return nullptr;
}

std::optional<Vec2> PixelOf(const Node& node) {
    std::optional<Vec2> point = ScreenPointOf(node);
    // A node without a screen point of its own is taken for one in the world and projected through
    // the main camera; with no camera it has no pixel.
    if (const Camera* camera = Camera::Main(); !point && camera != nullptr) {
        point = camera->WorldToScreenPoint(node.Position());
    }
    const Screen& screen = Resolve<Screen>();
    return point && Rect{.max = screen.Size()}.Contains(*point) ? std::optional(screen.ToPixels(*point)) : std::nullopt;
}

bool CanBePressed(const Node& node) {
    const auto* button = node.Get<Button>();
    // A node without a `Button` has no state to ask about and is judged by reach alone.
    return (button == nullptr || (button->IsEnabled() && button->IsInteractable())) && IsWithinReach(node);
}

std::vector<ShownButton> ShownButtons() {
    std::vector<ShownButton> buttons;
    ForEachShown(Resolve<Scene>().Root(), [&buttons](const Node& node) {
        // Covered and disabled widgets are listed too, with `enabled` false, so callers must
        // filter them.
        const std::optional<Vec2> pixel = node.Get<IPointerHandler>() != nullptr ? PixelOf(node) : std::nullopt;
        if (pixel) {
            buttons.push_back({node.Path(), *pixel, CanBePressed(node)});
        }
    });
    return buttons;
}

std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    ForEachShown(Resolve<Scene>().Root(), [&texts](const Node& node) {
        const auto* text = node.Get<Text>();
        if (text != nullptr && text->IsEnabled() && !text->GetText().empty() && PixelOf(node)) {
            texts.push_back(text->PlainText());
        }
    });
    return texts;
}

} // namespace qa
