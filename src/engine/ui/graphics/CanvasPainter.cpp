/*
 * Fills the draw list from the shown canvases, back to front, walking each tree with a node's own
 * graphics before its children. Each node's matrix is taken on into pixels. Opacity and greyscale
 * pass down through the list's current scope, which is changed for a subtree and put back after
 * it.
 */
#include "engine/ui/graphics/CanvasPainter.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/graphics/DrawList.h"
#include "engine/ui/graphics/Image.h"

namespace qa {

namespace {

template <class T>
const T* Enabled(const Node& node) {
    const T* component = node.Get<T>();
    return component != nullptr && component->IsEnabled() ? component : nullptr;
}

/// Draws the node's own graphics. False when its clip leaves nothing of its children.
bool PaintWidget(DrawList& list, const Node& node, const Mat4& worldToPixels) {
    const auto* widget = node.Get<RectTransform>();
    const Rect rect = widget != nullptr ? widget->LocalRect() : Rect();
    list.SetSpace(worldToPixels * node.WorldMatrix());
    for (const std::unique_ptr<Component>& component : node.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic != nullptr && graphic->IsEnabled()) {
            graphic->Draw(list, rect);
        }
    }
    // The clip is set after the node's own graphics are drawn, so it bears on the children alone,
    // and a node without children skips it.
    if (node.ChildCount() == 0 || Enabled<Clip>(node) == nullptr) {
        return true;
    }
    const auto* shape = node.Get<Image>();
    // An Image on the same node lends the clip its corner radii, even while disabled; otherwise
    // they are zero.
    return list.ClipTo(rect.Center(), rect.Size(), shape != nullptr ? shape->Radii() : Vec4(0));
}

void PaintTree(DrawList& list, const Node& node, const Mat4& worldToPixels) {
    DrawList::Scope& scope = list.CurrentScope();
    // A copy, while scope is a reference into the list. Writing it back at the end keeps one
    // subtree's changes from its siblings.
    const DrawList::Scope outer = scope;
    if (const auto* group = Enabled<CanvasGroup>(node)) {
        // Nested groups multiply their opacity, so 0.5 inside 0.5 gives 0.25, but only the
        // strongest greyscale counts.
        scope.opacity *= group->Opacity();
        scope.greyscale = std::max(scope.greyscale, group->Greyscale());
    }
    // At zero opacity the whole subtree is skipped, as no group further down could bring it back.
    if (scope.opacity > 0 && PaintWidget(list, node, worldToPixels)) {
        for (const std::unique_ptr<Node>& child : node.Children()) {
            // The node's own flag is enough, since the walk has already passed over inactive
            // ancestors below the canvas.
            if (child->IsActiveSelf()) {
                PaintTree(list, *child, worldToPixels);
            }
        }
    }
    scope = outer;
}

} // namespace

void PaintCanvases(DrawList& list, Vec2 screenPixels, const Mat4* worldToClip) {
    list.Begin(screenPixels);
    // Clip space runs from -1 to 1, so at 1000 pixels wide -1 maps to 0, 0 to 500 and 1 to 1000.
    const Mat4 clipToPixels = ComposeMatrix(Vec3(screenPixels / 2.0F, 0), NoRotation, Vec3(screenPixels / 2.0F, 1));
    const Mat4 canvasToPixels = ComposeMatrix(Vec3(0), NoRotation, Vec3(screenPixels / Resolve<Screen>().Size(), 1));
    for (const Canvas* canvas : Resolve<Canvases>().BackToFront()) {
        if (!canvas->IsWorld()) {
            PaintTree(list, canvas->GetNode(), canvasToPixels);
        } else if (worldToClip != nullptr) {
            PaintTree(list, canvas->GetNode(), clipToPixels * *worldToClip);
        }
    }
}

} // namespace qa
