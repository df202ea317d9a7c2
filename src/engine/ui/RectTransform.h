#pragma once

#include <optional>

#include "engine/object/Enum.h"
#include "engine/object/Inject.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace qa {

class LayoutQueue;

/// The axes along which a widget takes the size of its content.
QA_ENUM(Fit, None, Width, Height, Both);

/// The rectangle of a widget. Its node stands at the pivot, about which it is scaled and turned.
/// The anchored position and the node's position are two views of one place: either may be set.
class RectTransform final : public Component {
public:
    /// The rectangle of the widget that carries `component`. Throws `ContentError` when its node is no widget.
    static RectTransform& Require(const Component& component);

    void Describe(Fields& fields) override;

    /// Null when the parent node is no widget.
    RectTransform* Parent() const;

    Vec2 Size() const { return _placed ? _size : ComputeSize(); }
    /// In the node's own space.
    Rect LocalRect() const { return {-_pivot * Size(), (1.0F - _pivot) * Size()}; }
    /// The upright box around it in the world: on the screen canvas, where it is on screen.
    Rect WorldRect() const;
    /// Where the line of the ray crosses the widget's plane, in the node's own space. None while it is squashed flat.
    std::optional<Vec2> LocalPointOn(const Ray& ray) const;

    /// How far it stands from where its anchors and margins put it.
    /// In a row, column or grid: its pivot, seen from the parent's top left corner.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// The size; along an axis where it stretches, what is added to the stretched size.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 size);
    /// These set one axis of the size delta and leave the other to whatever decides it.
    void SetWidth(float width) { SetSizeDelta({width, _sizeDelta.y}); }
    void SetHeight(float height) { SetSizeDelta({_sizeDelta.x, height}); }

    const Anchors& GetAnchors() const { return _anchors; }
    void SetAnchors(const Anchors& anchors);
    const Insets& Margin() const { return _margin; }
    void SetMargin(const Insets& margin);
    Vec2 Pivot() const { return _pivot; }

    /// Its content has changed: it, and whatever takes its size from it, is laid out at the end of the step.
    void InvalidateLayout();
    /// Brings it and all below it up to date at once, shown or not, for code that reads sizes right after a change.
    void LayOutNow();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnParentChanged() override;

private:
    friend class Layout;
    friend class LayoutQueue;

    /// What its content last answered.
    struct Measures {
        std::optional<float> width;
        std::optional<float> height;
        float heightAtWidth = 0;
    };

    bool Stretches(int axis) const { return _anchors.min[axis] != _anchors.max[axis]; }
    Rect AnchorBox() const;
    Vec2 ComputeSize() const;
    Vec2 ComputeOrigin() const;
    /// Recomputes the size and the node's position, here and as far down as they change.
    void Place();
    /// Takes over a position that someone gave to the node.
    void FollowNode();
    void MoveNode();

    bool Fits(int axis) const { return _fit == Fit::Both || _fit == (axis == 0 ? Fit::Width : Fit::Height); }
    float ContentWidth() const;
    float ContentHeight(float width) const;
    bool TakesPartInLayout() const;
    /// The parent, when it has a layout that places this widget.
    RectTransform* ArrangingParent() const;
    /// `corner` is the bottom left one, in the parent's space.
    void PlaceInSlot(Vec2 corner, Vec2 size);
    void RequestArrange();
    void ArrangeIfNeeded();
    void ArrangeParents() const;
    void ArrangeTree();

    Inject<LayoutQueue> _queue;

    Anchors _anchors;
    Insets _margin;
    Vec2 _pivot{0.5F};
    Vec2 _anchoredPosition{0};
    Vec2 _sizeDelta{0};
    Fit _fit = Fit::None;
    float _flex = 0;
    bool _ignoreLayout = false;

    bool _placed = false;
    Vec2 _size{0};
    Vec2 _origin{0};   ///< The node's local position when the anchored position is zero.
    Vec2 _placedAt{0}; ///< The local position last given to the node; any other was set by someone else.
    Vec2 _fittedSize{0};
    std::optional<Vec2> _slotSize; ///< Set while the parent's layout decides size and place.
    mutable Measures _measures;
    bool _needsArrange = true;
};

} // namespace qa
