/*
 * Finds the widget under a point of the screen, and the point of a widget. `WidgetAt` tries the
 * canvases from front to back and walks each tree with children before their parent and the last
 * child first, stopping at the first hit. Both functions flush the layout queue before they read
 * any rectangle, so that pending layout is taken into account.
 */
#include "engine/ui/input/HitTest.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/input/PointerHandlers.h"
#include "engine/ui/layout/LayoutQueue.h"

namespace qa {

namespace {

// False without a `RectTransform`, so such a node is never hit itself, though its children may be.
bool IsUnder(const Node& node, const Ray& ray) {
    const auto* rect = node.Get<RectTransform>();
    const std::optional<Vec2> point = rect != nullptr ? rect->LocalPointOn(ray) : std::nullopt;
    return point && rect->LocalRect().Contains(*point);
}

bool TakesTouches(const std::unique_ptr<Component>& component) {
    if (!component->IsEnabled()) {
        return false;
    }
    // For a graphic the raycast flag alone decides, even if the same component also handles
    // pointers.
    if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
        return graphic->IsRaycastTarget();
    }
    return dynamic_cast<const IPointerHandler*>(component.get()) != nullptr ||
           dynamic_cast<const IDragHandler*>(component.get()) != nullptr;
}

Node* FrontmostIn(Node& node, const Ray& ray) {
    if (!node.IsActiveSelf()) {
        return nullptr;
    }
    // A group that lets touches pass removes its whole subtree from the search.
    if (const auto* group = node.Get<CanvasGroup>();
        group != nullptr && group->IsEnabled() && !group->BlocksTouches()) {
        return nullptr;
    }
    const bool under = IsUnder(node, ray);
    // Children may stick out of their parent, so missing the parent rules them out only where an
    // enabled `Clip` cuts them off.
    if (const auto* clip = node.Get<Clip>(); clip != nullptr && clip->IsEnabled() && !under) {
        return nullptr;
    }
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
        if (Node* hit = FrontmostIn(node.Child(i), ray)) {
            return hit;
        }
    }
    // A node that is under the finger but takes no touches yields null, and the search goes on
    // behind it.
    return under && std::ranges::any_of(node.Components(), TakesTouches) ? &node : nullptr;
}

} // namespace

Node* WidgetAt(Vec2 point) {
    Resolve<LayoutQueue>().Flush();
    const Camera* camera = Camera::Main();
    const std::vector<Canvas*>& canvases = Resolve<Canvases>().BackToFront();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const bool inWorld = (*canvas)->IsWorld();
        if (inWorld && camera == nullptr) {
            continue;
        }
        // A screen canvas shares the point's coordinates; one in the world needs a ray from the
        // camera.
        const Ray ray = inWorld ? camera->ScreenPointToRay(point) : Ray{Vec3(point, 0)};
        if (Node* hit = FrontmostIn((*canvas)->GetNode(), ray)) {
            return hit;
        }
    }
    return nullptr;
}

std::optional<Vec2> ScreenPointOf(const Node& widget) {
    const auto* canvas = widget.FindInParents<Canvas>(Inactive::Include);
    const Camera* camera = Camera::Main();
    if (canvas == nullptr || (canvas->IsWorld() && camera == nullptr)) {
        return std::nullopt;
    }
    Resolve<LayoutQueue>().Flush();
    const auto* rect = widget.Get<RectTransform>();
    // A node without a rectangle counts as a point at its own origin.
    const Vec3 middle = widget.ToWorld(Vec3(rect != nullptr ? rect->LocalRect().Center() : Vec2(0), 0));
    return canvas->IsWorld() ? camera->WorldToScreenPoint(middle) : Vec2(middle);
}

} // namespace qa
