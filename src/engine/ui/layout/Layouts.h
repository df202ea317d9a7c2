#pragma once

#include "engine/ui/layout/Layout.h"

namespace qa {

/// Children from left to right. Those with `flex` share the width that is left; when there is too little, those that
/// take their width from their content give way.
class Row : public Layout {
public:
    Row() : Layout({0.5F, 0.5F}) {}

protected:
    float WidthOf(const Items& items) const override;
    float HeightOf(const Items& items, float width) const override;
    void Place(const Items& items, const Rect& room) const override;

private:
    std::vector<float> ShareWidth(const Items& items, float width) const;
};

/// Children from top to bottom. Those with `flex` share the height that is left.
class Column : public Layout {
public:
    Column() : Layout({0.5F, 1}) {}

protected:
    float WidthOf(const Items& items) const override;
    float HeightOf(const Items& items, float width) const override;
    void Place(const Items& items, const Rect& room) const override;

private:
    static float WidthIn(const Item& item, float width);
};

/// Children in cells of one size, row by row. A `cell` of no width shares the grid's; one of no height is as tall as
/// the tallest child.
class Grid : public Layout {
public:
    Grid() : Layout({0, 1}) {}

    void Describe(Fields& fields) override;
    void Validate() const override;

protected:
    float WidthOf(const Items& items) const override;
    float HeightOf(const Items& items, float width) const override;
    void Place(const Items& items, const Rect& room) const override;

private:
    Vec2 CellSize(const Items& items, float width) const;
    float Span(int axis, float cellSize, std::size_t count) const;

    int _columns = 1;
    Vec2 _cell{0};
};

} // namespace qa
