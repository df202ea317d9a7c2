#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/layout/IMeasurable.h"

namespace qa {

class RectTransform;

/// Gives the active child widgets their places and sizes, whatever their anchors say.
class Layout : public Component, public IMeasurable {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    float PreferredWidth() const final;
    float PreferredHeight(float width) const final;
    /// Places the children within `rect`, the widget's own.
    void Arrange(const Rect& rect) const;

protected:
    /// A child, and what it asks for.
    class Item {
    public:
        explicit Item(RectTransform& rect) : _rect(&rect) {}

        /// Its own size where it has one, else that of its content.
        float Width() const;
        float Height(float width) const;
        bool HasOwnSize(int axis) const;
        /// Whether it takes all the room that it is offered across the direction of the layout.
        bool Fills(int axis) const;
        float Flex() const;
        void Place(Vec2 corner, Vec2 size) const;

    private:
        RectTransform* _rect;
    };
    using Items = std::vector<Item>;

    explicit Layout(Vec2 alignment) : _alignment{alignment} {}

    // These three know nothing of the padding, and are given at least one item.
    virtual float WidthOf(const Items& items) const = 0;
    virtual float HeightOf(const Items& items, float width) const = 0;
    virtual void Place(const Items& items, const Rect& room) const = 0;

    Vec2 Spacing() const { return _spacing; }
    /// All the spacing between so many items.
    float Gaps(int axis, std::size_t count) const { return _spacing[axis] * static_cast<float>(count - 1); }
    /// Where something of that size lies in the room.
    Rect Aligned(Vec2 size, const Rect& room) const;

    void Awake() override { OnChildrenChanged(); }
    void OnChildrenChanged() override;

private:
    Items CollectItems() const;

    Insets _padding;
    Vec2 _spacing{0};
    Alignment _alignment;
};

} // namespace qa
