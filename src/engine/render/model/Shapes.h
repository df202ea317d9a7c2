#pragma once

#include <memory>
#include <string_view>

#include "engine/object/Axis.h"
#include "engine/render/model/Surface.h"

namespace qa {

class Fields;

/// One of the primitives that models are made of. docs/content.md lists them.
class Shape {
public:
    /// The shape that `tag` names. Throws `BadValue` for any other tag.
    static std::unique_ptr<Shape> Create(std::string_view tag);

    virtual ~Shape() = default;

    virtual void Describe(Fields& fields) = 0;
    /// Standing on the origin. Throws `BadValue` for measures that make no shape.
    virtual Surface Build() const = 0;
    /// A flat shape is paint on something else, and casts no shadow.
    virtual bool IsFlat() const { return false; }
};

} // namespace qa
